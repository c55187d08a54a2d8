#include "app/run_session.h"

#include <chrono>
#include <cmath>
#include <cstring>
#include <optional>
#include <ostream>
#include <thread>
#include "app/game_types.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/number_text.h"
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

// At the end of the run, when every part of the game that reads a setting has had its chance.
void WarnAboutUnknownSettings(const RunOptions& o) {
  for (const auto& [key, value] : o.settings) {
    if (!engine::Settings::IsKnown(key)) {
      engine::Log::Warning("--set " + key + ": no such setting (the settings file has none, and nothing in this run "
                           "read it)");
    }
  }
}

// Files a killed save left in the data folder go before anything is written there.
void RemoveLeftovers() {
  for (const std::string& name : engine::RemoveStaleTemporaryFiles(engine::DataFolder::Path())) {
    engine::Log::Warning("removed " + engine::DataFolder::File(name) + ", left by a save that did not finish");
  }
}

std::string SignalName(int signal) {
  if (const char* abbrev = sigabbrev_np(signal)) return std::string("SIG") + abbrev;
  return "signal " + std::to_string(signal);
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
    try {
      script = ReadScriptFile(o.scriptPath);
    } catch (const ScriptError& e) {
      Log::Error(e.what());
      return kExitRefused;
    }
  }

  if (!o.dataDir.empty()) DataFolder::SetPath(o.dataDir);
  if (!DataFolder::Ensure()) {
    Log::Error("cannot create the data folder " + DataFolder::Path());
    return kExitFailed;
  }
  RemoveLeftovers();
  PlayerPrefs::Open(DataFolder::File("prefs.json"));

  const int fps = o.framesPerSecond > 0
                      ? o.framesPerSecond
                      : static_cast<int>(std::lround(Settings::GetDouble("engine.frame_rate", 60, 1, 1000)));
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
    EndRun();
    return code;
  };
  // Dates and timestamps run on the run's clock, from the time the run starts.
  world.System<UtcClock>().Set(UtcClock::SystemUnixMilliseconds());
  world.SetAsyncLoadSeconds(Settings::GetDouble("engine.scene_load_seconds", 0.3, 0, 3600));
  try {
    world.LoadBuildList(ContentFolder::File("build.json"));
  } catch (const std::exception& e) {
    Log::Error(e.what());
    return failStart(kExitFailed);
  }
  if (!o.scene.empty() && world.BuildIndexOf(world.ResolveSceneName(o.scene)) < 0) {
    std::string scenes;
    for (const std::string& name : world.BuildList()) scenes += (scenes.empty() ? "" : ", ") + name;
    Log::Error("no scene '" + o.scene + "' in the build list (" + scenes + ")");
    return failStart(kExitRefused);
  }
  const std::string first = !o.scene.empty() ? o.scene : world.BuildList().empty() ? "" : world.BuildList().front();
  if (first.empty() || !world.LoadSceneNow(first)) {
    Log::Error("the first scene could not be loaded");
    return failStart(kExitFailed);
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
  auto signalled = [&] { return o.stopSignal ? o.stopSignal->load() : 0; };
  auto limitReached = [&] {
    return (o.frames >= 0 && frames >= o.frames) || (o.seconds >= 0 && frames * frameSeconds >= o.seconds - 1e-9);
  };
  auto stop = [&] { return signalled() != 0 || Application::QuitRequested() || limitReached(); };

  int failures = 0;
  bool quit = false;
  std::optional<ScriptStep> cutAt;  // the step a limit or a signal ended or kept from running
  if (!o.scriptPath.empty()) {
    runner.stepFrame = stepFrame;
    runner.stopRequested = [&] { return signalled() != 0 || limitReached(); };
    failures = runner.Run(script);
    quit = runner.QuitRequested();
    if (const ScriptStep* at = runner.StoppedAt()) cutAt = *at;
  }
  const bool bounded = o.frames >= 0 || o.seconds >= 0;
  if (!quit && !cutAt && (bounded || o.scriptPath.empty())) {
    if (!bounded) Log::Info("running until the game quits (Ctrl+C stops it)");
    while (!stop()) stepFrame();
  }

  int code = failures == 0 ? kExitOk : kExitFailed;
  const std::string rest =
      cutAt ? " at line " + std::to_string(cutAt->line) + " (" + cutAt->text + "); the rest of the script was not run"
            : std::string();
  if (const int signal = signalled()) {
    Log::Warning("the run was stopped by " + SignalName(signal) + " after " + std::to_string(frames) + " frames" +
                 rest);
    code = kExitSignalBase + signal;
  } else if (cutAt) {
    Log::Warning(std::string("the run reached its limit (") +
                 (o.frames >= 0 && frames >= o.frames ? "--frames " + std::to_string(o.frames)
                                                      : "--seconds " + ShortestText(o.seconds)) +
                 ")" + rest);
    code = kExitLimitReached;
  }

  // An orderly quit: the game hears of it, then what it stored reaches the disk.
  world.SendApplicationQuit();
  EndRun();
  WarnAboutUnknownSettings(o);
  if (!PlayerPrefs::Save()) {
    Log::Error("the stored progress was not saved (" + PlayerPrefs::Store().LastSaveError() +
               "); what this run changed in it is lost");
    return kExitNotSaved;
  }
  return code;
}

}  // namespace game
