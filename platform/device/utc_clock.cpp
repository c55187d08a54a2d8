/*
 * Provides the game's UTC time as one atomic number that any thread may read. Set stores a
 * starting time and the run's clock at that moment; Run then publishes the start plus the time run
 * since, once a frame. While the number holds kUnset, readers get the system clock instead.
 * ParseIso is independent of that state.
 */
#include "platform/device/utc_clock.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include "platform/engine/time.h"

namespace engine {

namespace {
constexpr int64_t kUnset = std::numeric_limits<int64_t>::min();
// What the set clock reads, published once a frame for every thread; kUnset: the system clock.
std::atomic<int64_t> published{kUnset};

// Reads `count` digits at `pos` into `out`; false when they are not all digits.
bool Digits(std::string_view text, size_t pos, size_t count, int& out) {
  if (pos + count > text.size()) return false;
  out = 0;
  for (size_t i = pos; i < pos + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    out = out * 10 + (text[i] - '0');
  }
  return true;
}
}  // namespace

// The published time outlives the object, so it is cleared here for the next world.
UtcClock::~UtcClock() { published.store(kUnset); }

void UtcClock::Set(int64_t unixMilliseconds) {
  setTo_ = unixMilliseconds;
  runSecondsWhenSet_ = Time::unscaledTimeAsDouble();
  published.store(setTo_);
}

void UtcClock::Run(FrameSlot) {
  if (published.load() == kUnset) return;
  // Measured from the moment of Set rather than added up frame by frame, so rounding does not
  // build up: set to 1000, after 2.5 seconds it reads 3500.
  const double ran = Time::unscaledTimeAsDouble() - runSecondsWhenSet_;
  published.store(setTo_ + static_cast<int64_t>(std::llround(ran * 1000)));
}

int64_t UtcClock::SystemUnixMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t UtcClock::NowUnixMilliseconds() {
  // Loaded once, so the test and the returned value agree even if another thread stores in
  // between.
  const int64_t set = published.load();
  return set == kUnset ? SystemUnixMilliseconds() : set;
}

std::optional<int64_t> UtcClock::ParseIso(std::string_view text) {
  // YYYY-MM-DDTHH:MM:SS[.f[f[f]]]Z
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  // Twenty characters is the shortest valid form; testing that first keeps the fixed positions
  // below, up to text[19], in range.
  if (text.size() < 20 || !Digits(text, 0, 4, year) || text[4] != '-' || !Digits(text, 5, 2, month) ||
      text[7] != '-' || !Digits(text, 8, 2, day) || text[10] != 'T' || !Digits(text, 11, 2, hour) ||
      text[13] != ':' || !Digits(text, 14, 2, minute) || text[16] != ':' || !Digits(text, 17, 2, second))
    return std::nullopt;
  int millisecond = 0;
  size_t pos = 19;
  if (text[pos] == '.') {
    size_t digits = 0;
    for (++pos; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos, ++digits) {
      if (digits == 3) return std::nullopt;
      millisecond = millisecond * 10 + (text[pos] - '0');
    }
    if (digits == 0) return std::nullopt;
    // Scales a short fraction to milliseconds: ".25" is read as 25 with two digits, then becomes
    // 250.
    for (; digits < 3; ++digits) millisecond *= 10;
  }
  if (pos + 1 != text.size() || text[pos] != 'Z') return std::nullopt;
  using namespace std::chrono;
  const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                            std::chrono::day(static_cast<unsigned>(day))};
  // ok() refuses days the month does not have, such as February 30.
  if (year < 1970 || !date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  const auto at = sys_days(date) + hours(hour) + minutes(minute) + seconds(second) + milliseconds(millisecond);
  return duration_cast<milliseconds>(at.time_since_epoch()).count();
}

}  // namespace engine
