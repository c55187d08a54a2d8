// The navigation mesh of the real gameplay scene: the streets join the whole
// city up, and the ground under the buildings is no floor.
#include <gtest/gtest.h>
#include "app/game_types.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "tests/support/game_scene_fixture.h"

using namespace engine;

namespace {

class GamePlayNavigationTest : public testing_support::GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    game::RegisterGameTypes();
    QuickAnalytics();
    ASSERT_TRUE(world().LoadSceneNow("GamePlay"));
  }
};

TEST_F(GamePlayNavigationTest, StreetsJoinTheCityAndBuildingsAreKeptOut) {
  // From the south-west ring road to the north-east one, past the blocks.
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath({-70, 0, -120}, {70, 0, 120}, NavMesh::kAllAreas, path));
  ASSERT_GE(path.corners().size(), 2u);
  for (const Vector3& c : path.corners()) EXPECT_NEAR(c.y, 0, 1e-3f);

  // Building 1 stands on 20 by 20 units round (-35, 0, -35): its ground is no
  // floor, so the nearest floor to its middle is outside its walls.
  NavMeshHit hit;
  ASSERT_TRUE(NavMesh::SamplePosition({-35, 0, -35}, hit, 15, NavMesh::kAllAreas));
  EXPECT_GE(hit.distance, 10);

  // A bot-like walker crosses a block's corner on its way and arrives.
  GameObject* walker = GameObject::Create("Walker");
  walker->transform()->SetPosition({-20, 0, -20});
  auto* agent = walker->AddComponent<NavMeshAgent>();
  agent->speed = 3;
  agent->acceleration = 2;
  ASSERT_TRUE(agent->SetDestination({-50, 0, -50}));
  Seconds(25);
  EXPECT_LT(Vector3::Distance(walker->transform()->position(), {-50, 0, -50}), 0.2f);
}

}  // namespace
