// The gameplay scene in multiplayer mode with 10 to 250 bots: the time of
// one frame, against the 25-bot frame (its growth with the bot count) and
// against a 60 fps frame budget. The world is one per process, so the two
// scenes take turns in blocks of frames, each round both sides once.
#include <benchmark/benchmark.h>
#include "app/game_types.h"
#include "bench/paired.h"
#include "multiplayer/fake_multiplayer_manager.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/engine/world.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/prefs/player_prefs.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kBaselineBots = 25;
constexpr int kTimedFrames = 300;     // 5 s of game time a block
constexpr double kSettleSeconds = 6;  // walkers have their first targets by then

// The gameplay scene with `bots` bots around the player, settled.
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
  engine::NavMesh::PolygonCount();  // built now, not in a timed frame
  // Before its first frame, as the scene would set it: no memory tier, one attempt a frame.
  game::FakeMultiplayerManager* manager = game::FakeMultiplayerManager::Instance.get();
  manager->autoAdjustByRAM = false;
  manager->maxPlayers = bots;
  manager->spawnInterval = 0;
  for (int frame = 0; frame < 20 * bots && manager->GetActivePlayerCount() < bots; ++frame) world.Step(kFrame);
  world.RunFor(kSettleSeconds, kFrame);
}

double TimedFrames() {
  return bench::Seconds([] { engine::World::Get().RunFrames(kTimedFrames, kFrame); }) / kTimedFrames;
}

void BM_MultiplayerFrame(benchmark::State& state) {
  const int bots = static_cast<int>(state.range(0));
  bench::Ratio ratio;
  double frames = 0, live = 0;
  for (auto _ : state) {
    PlayWithBots(bots);
    live += game::FakeMultiplayerManager::Instance->GetActivePlayerCount();
    const double frame = TimedFrames();
    PlayWithBots(kBaselineBots);
    ratio.Add(frame, TimedFrames());
    frames += frame;
    state.SetIterationTime(frame);
  }
  engine::World::Reset();
  const double iterations = static_cast<double>(state.iterations());
  ratio.Report(state, "x_25_bots");
  state.counters["bots"] = live / iterations;
  state.counters["budget_pct"] = frames / iterations / kFrame * 100;
}
// 0: the scene alone, what the bots' frames stand on.
BENCHMARK(BM_MultiplayerFrame)
    ->Arg(0)
    ->Arg(10)
    ->Arg(25)
    ->Arg(100)
    ->Arg(250)
    ->Iterations(4)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
