#pragma once
// The UTC clock the game reads for dates and timestamps (event times, fetch
// times, validity windows). Until it is set it reads the system clock. Once
// set, it reads the given time and runs on the run's clock from there (the
// frames' unscaled time: deterministic in headless runs, paced by the wall
// clock with --realtime); a headless run sets it to the system time as it
// starts, and a script's "set clock" sets it anew. It belongs to the world:
// a fresh world reads the system clock again.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>
#include "platform/engine/world.h"

namespace engine {

class UtcClock final : public EngineSystem {
 public:
  static std::vector<FrameSlot> Slots() { return {FrameSlot::BeginFrame}; }
  static int Order() { return -1; }  // before anything of the frame reads it

  ~UtcClock() override;
  void Run(FrameSlot slot) override;

  // Main thread: from now on the clock reads `unixMilliseconds` and runs on the run's clock.
  void Set(int64_t unixMilliseconds);

  // Milliseconds since the Unix epoch. Any thread.
  static int64_t NowUnixMilliseconds();
  // The system clock's reading, whatever the game's clock says.
  static int64_t SystemUnixMilliseconds();
  // "2027-01-01T12:00:00Z", with up to three digits of a fraction of a second
  // ("...:00.250Z"), from the year 1970 to 9999; nullopt for anything else.
  static std::optional<int64_t> ParseIso(std::string_view text);

 private:
  int64_t setTo_ = 0;
  double runSecondsWhenSet_ = 0;
};

}  // namespace engine
