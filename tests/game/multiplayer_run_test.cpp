// The gameplay scene in the simulated multiplayer mode, played for five
// minutes of game time on a 4,096 MB device (a cap of 15 bots): what the
// player sees of the bots, the counter and the notifications.
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>
#include "multiplayer/fake_multiplayer_manager.h"
#include "multiplayer/fake_player_ai.h"
#include "multiplayer/player_name_tag.h"
#include "platform/core/random.h"
#include "platform/device/system_info.h"
#include "platform/engine/layer_collisions.h"
#include "platform/engine/layers.h"
#include "platform/engine/time.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/physics.h"
#include "platform/prefs/player_prefs.h"
#include "tests/game/script_run.h"
#include "tests/support/gameplay_fixture.h"

namespace {

using engine::Vector3;
using game::FakePlayerAI;
using game::MovementMethod;
using game::PlayerType;

constexpr int kCap = 15;
// One step of game time, about 0.0167 s. The timing checks below allow one and a half or two of
// these as slack, since events are seen a whole frame at a time.
constexpr double kFrame = 1.0 / 60;

class MultiplayerRunTest : public testing_support::GameplayTest {
 protected:
  // Memory size, preference and random seed are set before the scene loads, so that code reading
  // them at start-up already meets these values. The fixed seed keeps the bots' choices
  // repeatable.
  void Play(int multiplayer) {
    engine::SystemInfo::SetSystemMemorySize(4096);
    engine::PlayerPrefs::SetInt("multiplayer", multiplayer);
    engine::Random::InitState(2024);
    ASSERT_TRUE(world().LoadSceneNow("GamePlay"));
  }
  std::vector<FakePlayerAI*> Bots() { return engine::FindObjectsOfType<FakePlayerAI>(true); }
  Vector3 PlayerAt() { return At("Player")->transform()->position(); }
  // The top of the streets and the open ground under a point.
  static float GroundUnder(Vector3 p) {
    engine::RaycastHit hit;
    const int ground = engine::LayerMask::GetMask({"Ground"});
    // The ray covers heights from 100 down to -100. A miss gives -1e9, so a caller comparing
    // heights finds the bot far off the ground rather than standing at 0.
    return engine::Physics::Raycast({p.x, 100, p.z}, Vector3::down(), hit, 200, ground) ? hit.point.y : -1e9f;
  }
};

// What was last known of a bot, kept from frame to frame because a bot that has left the list can
// no longer be asked.
struct Seen {
  PlayerType kind = PlayerType::Walking;
  MovementMethod method = MovementMethod::SimplePhysics;
  // Refreshed once a second, unlike the lifetime, so that it marks the start of the stretch being
  // measured.
  Vector3 at;
  float remaining = 0;
  double born = 0;
};

// A bot whose lifetime ran out, held until one of its kind appears or the cap is reached again.
struct Expiry {
  PlayerType kind;
  double at;
};

TEST_F(MultiplayerRunTest, FiveMinutesOfBotsAroundThePlayer) {
  Play(1);
  // Keyed by instance id, not by pointer: a new bot could be given the address of a freed one and
  // pass for it.
  std::map<uint64_t, Seen> live;
  std::vector<Expiry> waiting;
  std::set<PlayerType> kinds;
  std::map<MovementMethod, float> walkedOnGround;
  float carsDrove = 0;
  int expiries = 0, replaced = 0, filledFirst = 0, flyerSamples = 0;
  const game::FakeMultiplayerManager* manager = game::FakeMultiplayerManager::Instance.get();
  ASSERT_NE(manager, nullptr);
  // Bots pass through one another, not through the player or the streets.
  const int botLayer = engine::LayerMask::NameToLayer("Bot");
  EXPECT_FALSE(engine::LayerCollisions::Collide(botLayer, botLayer));
  EXPECT_TRUE(engine::LayerCollisions::Collide(botLayer, engine::LayerMask::NameToLayer("Player")));
  EXPECT_TRUE(engine::LayerCollisions::Collide(botLayer, engine::LayerMask::NameToLayer("Ground")));
  for (int frame = 1; frame <= 300 * 60; ++frame) {
    Frames(1);
    const double now = engine::Time::timeAsDouble();
    const Vector3 player = PlayerAt();
    // Frame by frame the manager's own list, to catch each expiry and what follows it;
    // every second the scene itself, to see that the list and the counter tell what is there.
    std::vector<FakePlayerAI*> bots;
    for (const engine::Ref<FakePlayerAI>& b : manager->ActivePlayers()) {
      if (FakePlayerAI* bot = b.get()) bots.push_back(bot);
    }
    ASSERT_LE(bots.size(), static_cast<size_t>(kCap)) << "at " << now;
    const bool everySecond = frame % 60 == 0;
    if (everySecond) {
      std::vector<FakePlayerAI*> seen = Bots();
      ASSERT_EQ(std::set<FakePlayerAI*>(seen.begin(), seen.end()), std::set<FakePlayerAI*>(bots.begin(), bots.end()))
          << "at " << now;
      ASSERT_EQ(TextAt("Multiplayer/MultiplayerHUD/PlayerCount"), "Players Online: " + std::to_string(seen.size()))
          << "at " << now;
    }

    std::set<uint64_t> ids;
    for (FakePlayerAI* b : bots) ids.insert(b->InstanceId());
    // Departures are handled before arrivals, so a replacement that appears in the same frame
    // still finds its expiry waiting.
    for (auto it = live.begin(); it != live.end();) {
      if (ids.contains(it->first)) {
        ++it;
        continue;
      }
      // The lifetime is the previous frame's reading, so an expiring bot shows about one frame or
      // less. A last reading of 0.016 s counts as an expiry; one of 5 s means the bot left for
      // another reason and nothing is awaited.
      if (it->second.remaining <= 1.5 * kFrame) {
        waiting.push_back({it->second.kind, now});
        ++expiries;
      }
      it = live.erase(it);
    }
    std::set<std::string> names;
    for (FakePlayerAI* b : bots) {
      const Vector3 at = b->transform()->position();
      // A known bot's record is left as it stands here, so its birth time and movement method stay
      // those of its first sighting.
      auto [it, isNew] = live.try_emplace(b->InstanceId(), Seen{b->playerType, b->movementMethod, at, 0, now});
      Seen& s = it->second;
      if (isNew) {
        // A newcomer settles one expiry at most, the oldest of its kind. The loop must stop after
        // the erase, which leaves the iterator invalid.
        for (auto w = waiting.begin(); w != waiting.end(); ++w) {
          if (w->kind != b->playerType) continue;
          ++replaced;
          waiting.erase(w);
          break;
        }
      }
      s.kind = b->playerType;
      s.remaining = b->GetRemainingLifetime();
      kinds.insert(s.kind);
      if (s.kind == PlayerType::Helicopter && now - s.born > 2 * kFrame) {
        ASSERT_GE(at.y, player.y + 15 - 1e-3f) << b->playerName << " at " << now;
      }
      if (!everySecond) continue;
      EXPECT_TRUE(names.insert(b->playerName).second) << b->playerName << " twice at " << now;
      EXPECT_EQ(engine::LayerMask::LayerToName(b->gameObject()->layer()),
                s.kind == PlayerType::Helicopter ? "Vehicle" : "Bot");
      // Straight-line distance over the ground since the last sample, or since the first sighting
      // for a new bot. Height is left out, so falling or climbing does not count as walking.
      const float moved = Vector3::Distance({at.x, 0, at.z}, {s.at.x, 0, s.at.z});
      if (s.kind == PlayerType::Walking) {
        // Transform-moved walkers have their position 1 unit above the ground, the others at
        // ground level. Over ground at 0.2 the first should be near 1.2; beyond 0.15 from that,
        // the stretch is not counted.
        const float stand = s.method == MovementMethod::TransformBased ? 1.0f : 0.0f;
        if (std::fabs(at.y - GroundUnder(at) - stand) < 0.15f) walkedOnGround[s.method] += moved;
      } else if (s.kind == PlayerType::Driving) {
        carsDrove += moved;
      } else if (s.kind == PlayerType::Flying && now - s.born > 30) {
        // Climbed into its band by now: its targets lie 15 to 25 above the player.
        ++flyerSamples;
        // One unit of slack on either side of the 15 to 25 band.
        EXPECT_GE(at.y - player.y, 14.0f) << b->playerName << " at " << now;
        EXPECT_LE(at.y - player.y, 26.0f) << b->playerName << " at " << now;
      }
      s.at = at;
    }
    // An expired bot comes back within 3 s, unless the spawn loop filled its place first.
    for (auto w = waiting.begin(); w != waiting.end();) {
      // With 15 bots present there is no room for a replacement, so this pass clears the whole
      // waiting list. Below the cap, an expiry may wait 3 s and two frames, about 3.03 s.
      if (bots.size() == static_cast<size_t>(kCap)) {
        ++filledFirst;
        w = waiting.erase(w);
      } else {
        ASSERT_LE(now - w->at, 3 + 2 * kFrame) << "no " << game::PlayerTypeName(w->kind) << " back after expiring";
        ++w;
      }
    }
  }
  EXPECT_EQ(kinds.size(), 4u);
  for (const MovementMethod m : {MovementMethod::NavMesh, MovementMethod::SimplePhysics,
                                 MovementMethod::CharacterController, MovementMethod::TransformBased}) {
    // A method that was never seen reads as 0 from the map and fails here.
    EXPECT_GT(walkedOnGround[m], 20.0f) << "method " << static_cast<int>(m);
  }
  EXPECT_GT(carsDrove, 50.0f);
  EXPECT_GT(flyerSamples, 0);
  // Without expiries and refills in the run, the replacement checks above would pass with nothing
  // tested.
  EXPECT_GT(expiries, 5);
  EXPECT_GT(replaced + filledFirst, 0);
}

TEST_F(MultiplayerRunTest, TheStreetsLieInTheFirstNavigationAreaThatTheWalkersSample) {
  Play(1);
  constexpr int kFirstArea = 1;  // the mask the navigation walkers sample with
  for (const Vector3 street : {Vector3(0, 0, -40), Vector3(70, 0, 20), Vector3(-30, 0, 70), Vector3(-70, 0, -100)}) {
    engine::NavMeshHit hit;
    ASSERT_TRUE(engine::NavMesh::SamplePosition(street, hit, 1, kFirstArea)) << engine::ToString(street);
    EXPECT_LT(hit.distance, 0.5f);
  }
}

TEST_F(MultiplayerRunTest, InSinglePlayNoBotOrNotificationEverExists) {
  Play(0);
  for (int second = 0; second < 60; ++second) {
    // The first pass looks one frame after loading, to catch a bot made at the start; the later
    // ones are 60 frames apart.
    Frames(second == 0 ? 1 : 60);
    ASSERT_TRUE(Bots().empty()) << second;
    ASSERT_TRUE(engine::FindObjectsOfType<game::PlayerNameTag>(true).empty());
    ASSERT_EQ(At("Multiplayer/MultiplayerHUD/Notifications")->transform()->childCount(), 0);
    ASSERT_FALSE(Shown("Multiplayer/MultiplayerHUD"));
  }
}

TEST(MultiplayerScriptTest, TheScriptedMultiplayerRunPasses) {
  engine::LogCapture log;
  const game_tests::ScriptRun run("multiplayer_run.txt");
  EXPECT_EQ(run.ExitCode(), 0) << run.Output();
  // The whole output is compared, so an extra printed line fails as well as a wrong count.
  EXPECT_EQ(run.Output(), "count FakePlayerAI = 15\n");
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "exception in"));
}

}  // namespace
