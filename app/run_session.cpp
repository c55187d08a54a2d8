#include "app/run_session.h"

#include <chrono>
#include <ostream>
#include <thread>
#include "app/game_types.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/settings.h"
#include "platform/device/application.h"
#include "platform/engine/run_clock.h"
#include "platform/device/utc_clock.h"
#include "platform/engine/world.h"
#include "platform/headless/script.h"
#include "platform/prefs/player_prefs.h"
#include "platform/shutdown.h"

namespace game {

namespace {
std::string ReadScript(const std::string& path, engine::Script& script) {
  auto text = engine::ReadFile(path);
  if (!text) return "cannot read the script " + path;
  try {
    script = engine::ParseScript(*text, path);
  } catch (const engine::ScriptError& e) {
    return e.what();
  }
  return {};
}
}  // namespace

int RunSession(const RunOptions& o, std::ostream& out) {
  using namespace engine;
  if (!o.contentDir.empty()) ContentFolder::SetPath(o.contentDir);
  Settings::Clear();
  Settings::LoadFile(ContentFolder::File("settings.json"));
  for (const auto& [k, v] : o.settings) Settings::Set(k, v);

  Script script;
  if (!o.scriptPath.empty()) {
    std::string problem = ReadScript(o.scriptPath, script);
    if (!problem.empty()) {
      Log::Error(problem);
      return 2;
    }
  }

  if (!o.dataDir.empty()) DataFolder::SetPath(o.dataDir);
  if (!DataFolder::Ensure()) {
    Log::Error("cannot create the data folder " + DataFolder::Path());
    return 1;
  }
  PlayerPrefs::Open(DataFolder::File("prefs.json"));

  const int fps = o.framesPerSecond > 0 ? o.framesPerSecond
                                        : static_cast<int>(Settings::GetDouble("engine.frame_rate", 60));
  const double frameSeconds = 1.0 / fps;
  // Made before the first scene loads, so that what it logs is the run's too.
  ScriptRunner runner(out, frameSeconds);
  runner.KeepLogFor(script);

  World::Reset();
  ResetPlatformState();
  // SDK latencies pass with the run's frames, or on the wall clock when frames are paced by it.
  RunClock::UseWallClock(o.realtime);
  RegisterGameTypes();
  World& world = World::Get();
  // A run that cannot start still ends its world here, not in static destruction.
  auto failStart = [](int code) {
    ShutdownPlatform();
    World::Reset();
    return code;
  };
  // Dates and timestamps run on the run's clock, from the time the run starts.
  world.System<UtcClock>().Set(UtcClock::SystemUnixMilliseconds());
  world.SetAsyncLoadSeconds(Settings::GetDouble("engine.scene_load_seconds", 0.3));
  try {
    world.LoadBuildList(ContentFolder::File("build.json"));
  } catch (const std::exception& e) {
    Log::Error(e.what());
    return failStart(1);
  }
  if (!o.scene.empty() && world.BuildIndexOf(world.ResolveSceneName(o.scene)) < 0) {
    std::string scenes;
    for (const std::string& name : world.BuildList()) scenes += (scenes.empty() ? "" : ", ") + name;
    Log::Error("no scene '" + o.scene + "' in the build list (" + scenes + ")");
    return failStart(2);
  }
  const std::string first = !o.scene.empty() ? o.scene : world.BuildList().empty() ? "" : world.BuildList().front();
  if (first.empty() || !world.LoadSceneNow(first)) {
    Log::Error("the first scene could not be loaded");
    return failStart(1);
  }

  long long frames = 0;
  auto nextFrameAt = std::chrono::steady_clock::now();
  auto stepFrame = [&] {
    if (o.realtime) {
      nextFrameAt += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
          std::chrono::duration<double>(frameSeconds));
      std::this_thread::sleep_until(nextFrameAt);
    }
    // At full speed the run's clock races ahead of the SDK threads' wall clock:
    // let their work land between frames, the same frames every run (also
    // what a script step asked of them just now).
    if (!o.realtime) SettleWorkers();
    world.Step(frameSeconds);
    if (!o.realtime) SettleWorkers();
    ++frames;
  };
  auto stop = [&] {
    if (o.interrupted && o.interrupted->load()) return true;
    if (Application::QuitRequested()) return true;
    if (o.frames >= 0 && frames >= o.frames) return true;
    if (o.seconds >= 0 && frames * frameSeconds >= o.seconds - 1e-9) return true;
    return false;
  };

  int failures = 0;
  bool quit = false;
  if (!o.scriptPath.empty()) {
    runner.stepFrame = [&] {
      if (!stop()) stepFrame();
    };
    failures = runner.Run(script);
    quit = runner.QuitRequested();
  }
  const bool bounded = o.frames >= 0 || o.seconds >= 0;
  if (!quit && (bounded || o.scriptPath.empty())) {
    if (!bounded) Log::Info("running until the game quits (Ctrl+C stops it)");
    while (!stop()) stepFrame();
  }

  // An orderly quit: the game hears of it, then what it stored reaches the disk.
  world.SendApplicationQuit();
  ShutdownPlatform();
  World::Reset();
  PlayerPrefs::Save();
  return failures == 0 ? 0 : 1;
}

}  // namespace game
