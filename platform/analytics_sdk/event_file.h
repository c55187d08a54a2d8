#pragma once
// The analytics SDK's events file: one JSON line per event received, in the
// data folder, so a person can read what the game measured.
#include "platform/analytics_sdk/analytics_event.h"

namespace engine::detail {

class EventFile {
 public:
  // Appends the event's line to the file named by "analytics.events_file"
  // (a name in the data folder, or an absolute path; empty writes nothing).
  // Callers serialise calls.
  void Append(const AnalyticsEvent& event);
  void Reset() { warned_ = false; }

 private:
  bool warned_ = false;  // one warning per run, not one per event
};

}  // namespace engine::detail
