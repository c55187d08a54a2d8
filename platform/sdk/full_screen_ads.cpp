#include "platform/sdk/full_screen_ads.h"

#include <atomic>

#include "platform/device/application.h"
#include "platform/engine/world.h"
#include "platform/sdk/sdk_host.h"

namespace engine::FullScreenAds {
namespace {

std::atomic<bool>& Covered() {
  static std::atomic<bool>* covered = [] {
    auto* c = new std::atomic<bool>(false);  // never destroyed: read from worker threads
    // A stand-in shut down while its ad is up never sends the close: the
    // app must not stay covered.
    SdkHost::AddReset([c] {
      if (c->exchange(false)) World::Get().SetSuspended(false);
    });
    return c;
  }();
  return *covered;
}

}  // namespace

bool Begin() {
  bool expected = false;
  if (!Covered().compare_exchange_strong(expected, true)) return false;
  World::Get().SetSuspended(true);
  return true;
}

void End(MainThread::Channel channel) {
  MainThread::PostLifecycle(channel, [] {
    if (!Covered().exchange(false)) return;
    World::Get().SetSuspended(false);
    // The one place the app hears of the ad: it went to the background and came back.
    Application::Pause(true);
    Application::Pause(false);
  });
}

bool Showing() { return Covered().load(); }

}  // namespace engine::FullScreenAds
