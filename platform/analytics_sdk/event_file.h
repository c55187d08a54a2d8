#pragma once
// The analytics SDK's events file: one JSON line per event received, in the
// data folder, so a person can read what the game measured.
#include <string>

#include "platform/analytics_sdk/analytics_event.h"

namespace engine::detail {

class EventFile {
 public:
  // Appends the event's line, whole or not at all, to the file named by
  // "analytics.events_file": a name inside the data folder (one leading out
  // of it is refused with a warning, and the default name used); empty
  // writes nothing. Callers serialise calls.
  void Append(const AnalyticsEvent& event);
  void Reset() {
    warned_ = false;
    refusedName_.clear();
  }

 private:
  std::string Path();
  bool warned_ = false;      // one warning per run, not one per event
  std::string refusedName_;  // the setting last warned about
};

}  // namespace engine::detail
