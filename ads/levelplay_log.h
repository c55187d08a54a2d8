#pragma once
// The mediation manager's log lines, each behind its prefix.
#include <string>
#include "platform/engine/debug.h"
#include "platform/levelplay_sdk/levelplay_ad.h"

namespace game::LevelPlayLog {

inline constexpr const char* kPrefix = "[LevelPlaySample] ";

inline void Info(const std::string& text) { engine::Debug::Log(kPrefix + text); }
inline void Warning(const std::string& text) { engine::Debug::LogWarning(kPrefix + text); }
inline void Error(const std::string& text) { engine::Debug::LogError(kPrefix + text); }

// Whether `ad` has been destroyed (the manager was disabled); then the call
// `what` is not made and a warning says so.
inline bool Destroyed(const engine::levelplay::Ad* ad, const char* format, const char* what) {
  if (!ad->IsDestroyed()) return false;
  Warning(std::string(format) + " ad was destroyed; " + what + " ignored");
  return true;
}

}  // namespace game::LevelPlayLog
