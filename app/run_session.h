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
  // The number of a signal that asked the run to stop (SIGINT, SIGTERM); 0 for none.
  const std::atomic<int>* stopSignal = nullptr;
};

// What RunSession returns, from the most to the least serious.
enum ExitCode : int {
  kExitOk = 0,
  kExitFailed = 1,          // a step could not be done, or the game could not start
  kExitRefused = 2,         // the script, an option or the start scene is refused: nothing ran
  kExitNotSaved = 3,        // the stored progress could not be saved at the end
  kExitLimitReached = 124,  // --frames or --seconds ended the script before its end
  kExitSignalBase = 128,    // plus the signal's number: a signal stopped the run (130, 143)
};

// Returns the process exit code (see ExitCode).
int RunSession(const RunOptions& options, std::ostream& out);

}  // namespace game
