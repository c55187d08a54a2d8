// The gameplay scene in multiplayer mode with 10 to 250 bots: the time of
// one frame, against the 25-bot frame timed in the same run (its growth with
// the bot count) and against a 60 fps frame budget.
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdint>
#include <ctime>
#include "app/game_types.h"
#include "multiplayer/fake_multiplayer_manager.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/engine/world.h"
#include "platform/prefs/player_prefs.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kBaselineBots = 25;

// The gameplay scene with `bots` bots around the player, settled for ten seconds.
void PlayWithBots(int bots) {
  engine::Log::SetStderrLevel(engine::LogLevel::Error);
  engine::World::Reset();
  game::RegisterGameTypes();
  engine::ContentFolder::SetPath({});
  engine::PlayerPrefs::UseInMemory();
  engine::PlayerPrefs::SetInt("multiplayer", 1);
  engine::Random::InitState(99);
  engine::World& world = engine::World::Get();
  world.LoadBuildList(engine::ContentFolder::File("build.json"));
  world.LoadSceneNow("GamePlay");
  // Before its first frame, as the scene would set it: no memory tier, one attempt a frame.
  game::FakeMultiplayerManager* manager = game::FakeMultiplayerManager::Instance.get();
  manager->autoAdjustByRAM = false;
  manager->maxPlayers = bots;
  manager->spawnInterval = 0;
  for (int frame = 0; frame < 20 * bots && manager->GetActivePlayerCount() < bots; ++frame) world.Step(kFrame);
  world.RunFor(10, kFrame);
}

// The main thread's own time, so that other work on a shared machine does not count.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double MeanFrameSeconds(int64_t frames) {
  const double start = ThreadSeconds();
  for (int64_t i = 0; i < frames; ++i) engine::World::Get().Step(kFrame);
  return (ThreadSeconds() - start) / static_cast<double>(frames);
}

void BM_MultiplayerFrame(benchmark::State& state) {
  const int bots = static_cast<int>(state.range(0));
  PlayWithBots(bots);
  const int live = game::FakeMultiplayerManager::Instance->GetActivePlayerCount();
  int64_t frames = 0;
  const double start = ThreadSeconds();
  for (auto _ : state) {
    engine::World::Get().Step(kFrame);
    ++frames;
  }
  const double frame = (ThreadSeconds() - start) / static_cast<double>(frames);

  // The baseline: the same scene with 25 bots, over 1,200 frames (20 s of game time) at least.
  PlayWithBots(kBaselineBots);
  const double baseline = MeanFrameSeconds(std::clamp<int64_t>(frames, 1200, 12000));
  state.counters["bots"] = live;
  state.counters["frame_us"] = frame * 1e6;
  state.counters["x_25_bots"] = frame / baseline;
  state.counters["budget_pct"] = frame / kFrame * 100;
  engine::World::Reset();
}
BENCHMARK(BM_MultiplayerFrame)->Arg(10)->Arg(25)->Arg(100)->Arg(250)->Unit(benchmark::kMicrosecond)->MinTime(2);

}  // namespace
