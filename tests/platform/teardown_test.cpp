// Destroying many objects: whatever the order and whatever the frame they
// were built in, the survivors keep their order, their starts and their
// per-frame calls, and nothing freed is touched again.
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include "platform/engine/scene.h"
#include "tests/platform/probe_components.h"
#include "tests/support/engine_fixture.h"

using namespace engine;
using probes::Probe;
using probes::Trace;

namespace {

// Destroys another object at once from its Start. Named apart from the
// other tests' components: the type registry is one for the whole binary.
class StartDestroyer : public Component {
 public:
  static void Describe(TypeBuilder<StartDestroyer>&) {}
  Ref<GameObject> victim;
  void Start() override {
    Trace().push_back("destroyer.Start");
    if (GameObject* v = victim.get()) World::Get().DestroyImmediate(v);
  }
};

class TeardownTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    probes::RegisterProbeTypes();
    TypeRegistry::Register<StartDestroyer>("StartDestroyer");
    Trace().clear();
  }
  std::vector<GameObject*> MakeProbes(int n, const std::string& prefix = "p") {
    std::vector<GameObject*> out;
    for (int i = 0; i < n; ++i) {
      GameObject* go = GameObject::Create(prefix + std::to_string(i));
      go->AddComponent<Probe>()->label = go->name();
      out.push_back(go);
    }
    return out;
  }
  std::vector<std::string> RootNames() {
    std::vector<std::string> names;
    for (GameObject* r : world().ActiveScene()->Roots()) names.push_back(r->name());
    return names;
  }
  std::vector<std::string> Calls(const std::string& callback) {
    std::vector<std::string> out;
    for (const auto& t : Trace()) {
      if (t.ends_with("." + callback)) out.push_back(t.substr(0, t.size() - callback.size() - 1));
    }
    return out;
  }
};

TEST_F(TeardownTest, SurvivorsKeepTheirOrderWhicheverWayTheOthersGo) {
  // Which of 12 objects are destroyed, and in what order.
  struct Case {
    const char* name;
    std::vector<int> destroyed;
  };
  const Case cases[] = {
      {"from the last", {11, 10, 9, 8, 7, 6, 5, 4}},
      {"from the first", {0, 1, 2, 3, 4, 5, 6, 7}},
      {"every other one", {1, 3, 5, 7, 9, 11}},
      {"the middle, outwards", {6, 5, 7, 4, 8, 3}},
      {"all but one", {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11}},
  };
  for (const bool frameBetween : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (frameBetween ? ", a frame later" : ", in the frame they were built"));
      World::Reset();
      probes::RegisterProbeTypes();
      Trace().clear();
      std::vector<GameObject*> all = MakeProbes(12);
      if (frameBetween) Frames(1);
      for (int i : c.destroyed) world().DestroyImmediate(all[static_cast<size_t>(i)]);
      std::vector<std::string> survivors;
      for (int i = 0; i < 12; ++i) {
        if (std::find(c.destroyed.begin(), c.destroyed.end(), i) == c.destroyed.end())
          survivors.push_back("p" + std::to_string(i));
      }
      EXPECT_EQ(RootNames(), survivors);
      for (size_t i = 0; i < survivors.size(); ++i) {
        GameObject* go = GameObject::Find(survivors[i]);
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(go->transform()->GetSiblingIndex(), static_cast<int>(i));
      }
      Trace().clear();
      Frames(1);
      EXPECT_EQ(Calls("Update"), survivors);
      EXPECT_EQ(Calls("Start"), frameBetween ? std::vector<std::string>{} : survivors);
      // A newcomer goes to the end of the list and of the frame.
      GameObject* late = GameObject::Create("late");
      late->AddComponent<Probe>()->label = "late";
      EXPECT_EQ(RootNames().back(), "late");
      Trace().clear();
      Frames(1);
      survivors.push_back("late");
      EXPECT_EQ(Calls("Update"), survivors);
    }
  }
}

TEST_F(TeardownTest, ObjectsBuiltAndDestroyedBetweenFramesNeverStart) {
  std::vector<GameObject*> keep = MakeProbes(3);
  // Many rounds of building and destroying with no frame in between.
  for (int round = 0; round < 200; ++round) {
    for (GameObject* go : MakeProbes(50, "gone")) world().DestroyImmediate(go);
  }
  // Destroyed at the end of the frame: until then they take part in it.
  for (GameObject* go : MakeProbes(2, "late")) Destroy(go);
  Trace().clear();
  Frames(2);
  EXPECT_EQ(Calls("Start"), (std::vector<std::string>{"p0", "p1", "p2", "late0", "late1"}));
  EXPECT_EQ(Calls("Update"), (std::vector<std::string>{"p0", "p1", "p2", "late0", "late1", "p0", "p1", "p2"}));
  EXPECT_EQ(world().ActiveScene()->Roots().size(), 3u);
}

TEST_F(TeardownTest, AStartThatDestroysAComponentWaitingForItsOwnStart) {
  GameObject* first = GameObject::Create("first");
  auto* destroyer = first->AddComponent<StartDestroyer>();
  std::vector<GameObject*> probes = MakeProbes(2);
  destroyer->victim = probes[0];
  Frames(1);
  EXPECT_EQ(Calls("Start"), (std::vector<std::string>{"destroyer", "p1"}));
  EXPECT_EQ(Calls("OnDestroy"), (std::vector<std::string>{"p0"}));
  EXPECT_EQ(Calls("Update"), (std::vector<std::string>{"p1"}));
}

TEST_F(TeardownTest, ADisabledComponentLeavesTheFrameAndComesBackInItsPlace) {
  std::vector<GameObject*> all = MakeProbes(6);
  Frames(1);
  for (int i : {4, 1, 5, 2}) all[static_cast<size_t>(i)]->GetComponent<Probe>()->SetEnabled(false);
  Trace().clear();
  Frames(1);
  EXPECT_EQ(Calls("Update"), (std::vector<std::string>{"p0", "p3"}));
  for (int i : {5, 1}) all[static_cast<size_t>(i)]->GetComponent<Probe>()->SetEnabled(true);
  Trace().clear();
  Frames(1);
  EXPECT_EQ(Calls("Update"), (std::vector<std::string>{"p0", "p1", "p3", "p5"}));
  EXPECT_TRUE(Calls("Start").empty());
}

// A process may end with objects alive (a run that stops early, a tool):
// the world is then freed during static destruction.
TEST(ProcessExitTest, ExitingWithLiveObjectsEndsCleanly) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        World::Reset();
        probes::RegisterProbeTypes();
        GameObject* parent = GameObject::Create("parent");
        GameObject::Create("child", parent->transform())->AddComponent<Probe>();
        ContentFolder::SetPath(CITYGAME_TEST_CONTENT_DIR);
        if (!World::Get().LoadTemplate("Crate")) std::exit(1);  // a template stays loaded too
        std::exit(3);
      },
      testing::ExitedWithCode(3), "");
}

}  // namespace
