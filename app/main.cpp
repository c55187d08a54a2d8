// citygame: starts the first scene of the build list (or --scene) and runs it headless,
// driven by a script (--script) the way a player would.
#include <CLI/CLI.hpp>
#include <atomic>
#include <csignal>
#include <iostream>
#include "app/run_session.h"
#include "platform/core/log.h"

namespace {
std::atomic<bool> interrupted{false};
void OnSignal(int) { interrupted = true; }
}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"citygame: an open-world action game (headless)"};
  game::RunOptions opts;
  std::string logLevel = "info";
  std::vector<std::string> sets;
  bool headless = true;
  cli.add_flag("--headless", headless, "Run without a window (the only mode for now)");
  cli.add_option("--script", opts.scriptPath, "Drive the run with this script")->check(CLI::ExistingFile);
  cli.add_option("--seconds", opts.seconds, "Stop after this many seconds of the run's clock")->check(CLI::NonNegativeNumber);
  cli.add_option("--frames", opts.frames, "Stop after this many frames")->check(CLI::NonNegativeNumber);
  cli.add_option("--data-dir", opts.dataDir, "Folder for stored progress and files (default: the XDG data folder)");
  cli.add_option("--content", opts.contentDir, "Folder of the game's content (default: the built-in one)");
  cli.add_option("--scene", opts.scene, "Start at this scene of the build list instead of the first");
  cli.add_option("--log-level", logLevel, "info, warning, error or none")
      ->check(CLI::IsMember({"info", "warning", "error", "none"}));
  cli.add_option("--set", sets, "Override a setting: KEY=VALUE (repeatable)");
  cli.add_option("--fps", opts.framesPerSecond, "Frames per second of the run's clock")->check(CLI::Range(1, 1000));
  cli.add_flag("--realtime", opts.realtime, "Pace frames by the wall clock instead of running as fast as possible");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e);
  }
  if (!headless) {
    std::cerr << "citygame: only headless runs exist so far\n";
    return 2;
  }
  engine::LogLevel level;
  engine::Log::ParseLevel(logLevel, level);
  engine::Log::SetStderrLevel(level);
  for (const std::string& kv : sets) {
    const auto eq = kv.find('=');
    if (eq == std::string::npos || eq == 0) {
      std::cerr << "citygame: --set takes KEY=VALUE, not '" << kv << "'\n";
      return 2;
    }
    opts.settings.emplace_back(kv.substr(0, eq), kv.substr(eq + 1));
  }
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  opts.interrupted = &interrupted;
  return game::RunSession(opts, std::cout);
}
