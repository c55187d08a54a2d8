/*
 * Reads the game's UTC clock and formats a millisecond count as calendar text, with both text
 * forms sharing one split into fields.
 */
#include "platform/analytics_sdk/date_time.h"

#include <chrono>
#include <cstdio>
#include "platform/device/utc_clock.h"

namespace engine {
namespace {

struct CalendarFields {
  int year;
  unsigned month, day, hour, minute, second, millisecond;
};

// Calendar arithmetic through <chrono>: no gmtime, so any thread may call it.
CalendarFields Split(int64_t ms) {
  using namespace std::chrono;
  const sys_time<milliseconds> t{milliseconds(ms)};
  // floor rounds towards the past, so times before 1970 also split properly: -1 ms falls on
  // 1969-12-31 with 23:59:59.999 left as the time of day, where truncation would give a negative
  // clock.
  const sys_days day = floor<days>(t);
  const year_month_day ymd{day};
  const hh_mm_ss<milliseconds> clock{t - day};
  return {static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
          static_cast<unsigned>(clock.hours().count()), static_cast<unsigned>(clock.minutes().count()),
          static_cast<unsigned>(clock.seconds().count()), static_cast<unsigned>(clock.subseconds().count())};
}

}  // namespace

DateTime DateTime::Now() { return DateTime(UtcClock::NowUnixMilliseconds()); }

// Milliseconds are cut off, not rounded: 1999 ms prints as 1970-01-01 00:00:01.
std::string DateTime::ToString() const {
  const CalendarFields p = Split(ms_);
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u %02u:%02u:%02u", p.year, p.month, p.day, p.hour, p.minute,
                p.second);
  return buffer;
}

std::string DateTime::ToIsoString() const {
  const CalendarFields p = Split(ms_);
  char buffer[48];
  // Zero padding keeps the fields at fixed width, so 1500 ms gives 1970-01-01T00:00:01.500Z.
  std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02u:%02u:%02u.%03uZ", p.year, p.month, p.day, p.hour, p.minute,
                p.second, p.millisecond);
  return buffer;
}

}  // namespace engine
