#pragma once
// A point in time as the analytics SDK reports it (fetch times, event times), in UTC.
#include <cstdint>
#include <string>

namespace engine {

class DateTime {
 public:
  DateTime() = default;  // the Unix epoch: what the SDK reports before anything happened
  static DateTime Now();  // the game's UTC clock (platform/device/utc_clock.h)
  static DateTime FromUnixMilliseconds(int64_t ms) { return DateTime(ms); }
  int64_t UnixMilliseconds() const { return ms_; }
  // The default text form: "2024-05-01 12:30:05".
  std::string ToString() const;
  // "2024-05-01T12:30:05.123Z", for files.
  std::string ToIsoString() const;
  friend bool operator==(const DateTime&, const DateTime&) = default;

 private:
  explicit DateTime(int64_t ms) : ms_(ms) {}
  int64_t ms_ = 0;
};

}  // namespace engine
