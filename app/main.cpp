// citygame: starts the first scene of the build list (or --scene) and runs it headless,
// driven by a script (--script) the way a player would.
#include <CLI/CLI.hpp>
#include <atomic>
#include <csignal>
#include <iostream>
#include "app/run_session.h"
#include "platform/core/log.h"
#include "platform/headless/script_numbers.h"

namespace {
// Written by OnSignal and read by RunSession through opts.stopSignal; 0 means that no signal has
// come. Being static, it outlives the run that holds a pointer to it.
std::atomic<int> stopSignal{0};
// An atomic built on a lock could hang if the signal interrupted the thread that held it.
static_assert(std::atomic<int>::is_always_lock_free, "set from a signal handler");

void OnSignal(int signal) { stopSignal = signal; }

// The first Ctrl+C or SIGTERM asks the run to stop and save; a second one
// ends the process at once, as usual.
void CatchStopSignals() {
  struct sigaction action {};
  action.sa_handler = OnSignal;
  // The kernel restores the default action as the handler is entered, which is why a repeat ends
  // the process. This works per signal: a Ctrl+C followed by a SIGTERM runs the handler twice and
  // leaves 15 in stopSignal.
  action.sa_flags = SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

// The options' numbers go through the script's number reader: finite, whole
// where they count, and within a sensible run.
bool ReadNumbers(const std::string& seconds, const std::string& frames, const std::string& fps,
                 game::RunOptions& opts) {
  namespace num = engine::script_numbers;
  std::string why;
  // Empty text stands for an option that was not given, and the default in RunOptions then stays,
  // such as -1 for an unbounded number of seconds.
  if (!fps.empty()) {
    // The lower bound keeps out 0, which RunOptions reserves for "use the setting", and the upper
    // one makes the cast to int lossless.
    const std::optional<long long> f = num::WholeNumberIn(fps, 1, 1000, &why);
    if (!f) {
      std::cerr << "citygame: --fps takes a whole number from 1 to 1000: " << why << "\n";
      return false;
    }
    opts.framesPerSecond = static_cast<int>(*f);
  }
  if (!seconds.empty()) {
    const std::optional<double> s = num::NumberIn(seconds, 0, num::kMaxSeconds, &why);
    if (!s) {
      std::cerr << "citygame: --seconds takes a number from 0 to " << num::BoundText(num::kMaxSeconds) << ": " << why << "\n";
      return false;
    }
    opts.seconds = *s;
  }
  if (!frames.empty()) {
    // 0 is accepted and differs from leaving the option out: without a script, the limit is
    // already reached before the first frame.
    const std::optional<long long> f = num::WholeNumberIn(frames, 0, num::kMaxFrames, &why);
    if (!f) {
      std::cerr << "citygame: --frames takes a whole number from 0 to " << num::kMaxFrames << ": " << why << "\n";
      return false;
    }
    opts.frames = *f;
  }
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"citygame: an open-world action game (headless)"};
  game::RunOptions opts;
  std::string logLevel = "info";
  // Taken as text so that ReadNumbers, not CLI11, does the parsing and words the refusal.
  std::string seconds, frames, fps;
  std::vector<std::string> sets;
  // Already true without the flag; only an explicit --headless=false leads to the refusal below.
  bool headless = true;
  cli.add_flag("--headless", headless, "Run without a window (the only mode for now)");
  cli.add_option("--script", opts.scriptPath, "Drive the run with this script")->check(CLI::ExistingFile);
  cli.add_option("--seconds", seconds, "Stop after this many seconds of the run's clock");
  cli.add_option("--frames", frames, "Stop after this many frames");
  cli.add_option("--data-dir", opts.dataDir, "Folder for stored progress and files (default: the XDG data folder)");
  cli.add_option("--content", opts.contentDir, "Folder of the game's content (default: the built-in one)");
  cli.add_option("--scene", opts.scene, "Start at this scene of the build list instead of the first");
  cli.add_option("--log-level", logLevel, "info, warning, error or none")
      ->check(CLI::IsMember({"info", "warning", "error", "none"}));
  cli.add_option("--set", sets, "Override a setting: KEY=VALUE (repeatable)");
  cli.add_option("--fps", fps, "Frames per second of the run's clock (1 to 1000)");
  cli.add_flag("--realtime", opts.realtime, "Pace frames by the wall clock instead of running as fast as possible");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::Success& e) {
    return cli.exit(e);  // --help
  } catch (const CLI::ParseError& e) {
    // Called for the message it prints; its own code is dropped so that a bad option ends the
    // process with kExitRefused.
    cli.exit(e);
    return game::kExitRefused;
  }
  if (!headless) {
    std::cerr << "citygame: only headless runs exist so far\n";
    return game::kExitRefused;
  }
  if (!ReadNumbers(seconds, frames, fps, opts)) return game::kExitRefused;
  engine::LogLevel level;
  // The result is not tested because the IsMember check has already limited the word to the four
  // levels.
  engine::Log::ParseLevel(logLevel, level);
  engine::Log::SetStderrLevel(level);
  for (const std::string& kv : sets) {
    // The split is at the first equals sign, so "a=b=c" sets a to "b=c". "a=" sets an empty value,
    // while "=b" is refused for having no key.
    const auto eq = kv.find('=');
    if (eq == std::string::npos || eq == 0) {
      std::cerr << "citygame: --set takes KEY=VALUE, not '" << kv << "'\n";
      return game::kExitRefused;
    }
    opts.settings.emplace_back(kv.substr(0, eq), kv.substr(eq + 1));
  }
  // Installed only once the options are accepted; until here a Ctrl+C ends the process in the
  // default way.
  CatchStopSignals();
  opts.stopSignal = &stopSignal;
  return game::RunSession(opts, std::cout);
}
