#pragma once
// One run of the game: settings, data folder, preference store, the first
// scene, then the script or the frame loop, then an orderly quit.
#include <atomic>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

namespace game {

struct RunOptions {
  std::string scriptPath;
  double seconds = -1;  // < 0: unbounded
  long long frames = -1;
  std::string dataDir;
  std::string contentDir;
  std::string scene;  // the scene to start at; empty: the first of the build list
  std::vector<std::pair<std::string, std::string>> settings;
  int framesPerSecond = 0;  // 0: the setting "engine.frame_rate" (60)
  bool realtime = false;
  const std::atomic<bool>* interrupted = nullptr;
};

// Returns the process exit code: 0, 1 when a step or the start failed, 2 for
// a malformed script or a start scene that the build list does not hold.
int RunSession(const RunOptions& options, std::ostream& out);

}  // namespace game
