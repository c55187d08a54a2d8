#pragma once
// What a full-screen ad's load hands back, on the main thread: nothing once
// whoever asked is gone; a failed load (or one that brought no ad) logged as
// "[ADMOB_DEBUG] Failed to load <kind> ad! ID: <id>, Error: <error>", the
// ad held before staying; otherwise the ad, to `loaded`.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include "ads/admob_main_thread.h"
#include "platform/admob_sdk/ad_types.h"
#include "platform/engine/debug.h"

namespace game {

// `find` gives whoever asked, or null; `loaded(asker, ad)`.
template <class Ad, class Find, class Loaded>
auto DeliverAdmobLoad(std::string kind, std::string id, Find find, Loaded loaded) {
  using engine::admob::AdError;
  return AdmobMainThread::Deliver<std::shared_ptr<Ad>, std::optional<AdError>>(
      [kind = std::move(kind), id = std::move(id), find = std::move(find), loaded = std::move(loaded)](
          const std::shared_ptr<Ad>& ad, const std::optional<AdError>& error) {
        auto* asker = find();
        if (!asker) return;
        if (error || !ad) {
          engine::Debug::LogError("[ADMOB_DEBUG] Failed to load " + kind + " ad! ID: " + id +
                                  ", Error: " + (error ? error->ToString() : std::string("no ad")));
          return;
        }
        loaded(*asker, ad);
      });
}

}  // namespace game
