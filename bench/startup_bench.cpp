// Start-up: a headless run from process start to the end of its first
// frame, against a process that does nothing.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <fcntl.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>
#include "bench/paired.h"

extern char** environ;

namespace {

// Runs the program to its end with its output discarded; false when it could not start or failed.
bool RunProgram(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t io;
  posix_spawn_file_actions_init(&io);
  posix_spawn_file_actions_addopen(&io, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&io, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int started = posix_spawn(&pid, argv[0], &io, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&io);
  if (started != 0) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_StartToFirstFrame(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path data = fs::temp_directory_path() / ("citygame_bench_" + std::to_string(getpid()));
  fs::create_directories(data);
  const std::vector<std::string> game = {CITYGAME_EXE, "--headless", "--frames", "1", "--log-level", "none",
                                         "--data-dir", data.string()};
  const std::vector<std::string> empty = {CITYGAME_EMPTY_EXE};
  bench::Ratio ratio;
  for (auto _ : state) {
    bool ok = true;
    const double run = bench::WallSeconds([&] { ok = RunProgram(game); });
    const double nothing = bench::WallSeconds([&] { ok = RunProgram(empty) && ok; });
    if (!ok) {
      state.SkipWithError("a program failed");
      break;
    }
    ratio.Add(run, nothing);
    state.SetIterationTime(run);
  }
  ratio.Report(state);
  std::error_code ignored;
  fs::remove_all(data, ignored);
}
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
