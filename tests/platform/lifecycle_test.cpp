// Frame order, activation and destruction.
#include <gtest/gtest.h>
#include <cmath>
#include "platform/engine/time.h"
#include "tests/platform/probe_components.h"
#include "tests/support/engine_fixture.h"

using namespace engine;
using probes::Probe;
using probes::Trace;

namespace {

// Drops fixed steps because their number in one frame depends on the time accumulated before it,
// which these tests do not want to pin down.
std::vector<std::string> WithoutFixed() {
  std::vector<std::string> out;
  for (const auto& t : Trace()) {
    if (t.find("FixedUpdate") == std::string::npos) out.push_back(t);
  }
  return out;
}

class LifecycleTest : public testing_support::EngineTest {
 protected:
  // The base fixture goes first, then the probe types are registered before a test adds one.
  // Trace() is one list shared by the tests, so it is emptied here to keep entries of an earlier
  // test out.
  void SetUp() override {
    EngineTest::SetUp();
    probes::RegisterProbeTypes();
    Trace().clear();
  }
  // The label is set only after AddComponent returns. Under an active parent Awake and OnEnable
  // are therefore recorded as "probe", while under an inactive one they come later and carry the
  // given label.
  Probe* MakeProbe(const std::string& label, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(label, parent);
    Probe* p = go->AddComponent<Probe>();
    p->label = label;
    return p;
  }
};

TEST_F(LifecycleTest, FirstFramesRunInTheDocumentedOrder) {
  // AddComponent wakes at once (under the default label), then the frame steps follow.
  MakeProbe("a");
  EXPECT_EQ(Trace(), (std::vector<std::string>{"probe.Awake", "probe.OnEnable"}));
  Trace().clear();
  world().Step(1.0 / 60);  // 0.0167 s: no whole fixed step yet
  EXPECT_EQ(Trace(), (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate"}));
  Trace().clear();
  // A fixed step is 0.02 s: two frames make 0.0333 s, which pays for one step and leaves 0.0133 s
  // over. Start is not repeated.
  world().Step(1.0 / 60);  // 0.0333 s accumulated: one fixed step
  EXPECT_EQ(Trace(), (std::vector<std::string>{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentsRunInCreationOrderAndNewcomersWaitForTheirStart) {
  Probe* a = MakeProbe("a");
  MakeProbe("b");
  Frames(1);
  Trace().clear();
  // Both switches record their callback at once, before the frame runs. Start does not come again,
  // since a already had it in the first frame.
  a->gameObject()->SetActive(false);
  a->gameObject()->SetActive(true);  // re-enabled: keeps its place before b
  Frames(1);
  EXPECT_EQ(WithoutFixed(), (std::vector<std::string>{"a.OnDisable", "a.OnEnable", "a.Update", "b.Update", "a.LateUpdate",
                                               "b.LateUpdate"}));
}

TEST_F(LifecycleTest, ActivationWakesOnceAndEnablesEveryTime) {
  GameObject* parent = GameObject::Create("parent");
  parent->SetActive(false);
  Probe* child = MakeProbe("child", parent->transform());
  Trace().clear();  // created under an inactive parent: asleep
  EXPECT_FALSE(child->gameObject()->activeInHierarchy());
  EXPECT_TRUE(Trace().empty());
  // The first activation gives Awake and OnEnable, the second OnEnable alone, with the OnDisable
  // of the switch between them.
  parent->SetActive(true);
  parent->SetActive(false);
  parent->SetActive(true);
  EXPECT_EQ(Trace(), (std::vector<std::string>{"child.Awake", "child.OnEnable", "child.OnDisable", "child.OnEnable"}));
  Trace().clear();
  // No frame has run yet, so Start is still owed. It must wait until the component is enabled
  // again and then come just before the first Update.
  child->SetEnabled(false);
  Frames(1);  // a disabled component gets no Start and no Update
  EXPECT_EQ(Trace(), (std::vector<std::string>{"child.OnDisable"}));
  child->SetEnabled(true);
  Frames(1);
  // The trace was not cleared after the disabled frame, so its OnDisable still leads the list.
  EXPECT_EQ(WithoutFixed(), (std::vector<std::string>{"child.OnDisable", "child.OnEnable", "child.Start", "child.Update",
                                               "child.LateUpdate"}));
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
  MakeProbe("a");
  Frames(1);
  auto fixedCount = [] { return std::count(Trace().begin(), Trace().end(), "a.FixedUpdate"); };
  Trace().clear();
  // One second at 0.02 s a step is 50 steps. With a scale of 0 no scaled time passes and there are
  // none, and at 0.5 the same second is worth 0.5 s, or 25 steps.
  Seconds(1.0);
  EXPECT_EQ(fixedCount(), 50);
  Trace().clear();
  Time::SetTimeScale(0);
  Seconds(1.0);
  EXPECT_EQ(fixedCount(), 0);
  Time::SetTimeScale(0.5f);
  Seconds(1.0);
  EXPECT_EQ(fixedCount(), 25);
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndEmptiesEveryHandle) {
  Probe* a = MakeProbe("a");
  Probe* b = MakeProbe("b", a->transform());
  // The handles are taken before the destruction so that they can be seen to empty themselves. b
  // is never destroyed directly and must go through its parent.
  Ref<Probe> refA(a), refB(b);
  Ref<GameObject> goB(b->gameObject());
  Frames(1);
  Trace().clear();
  Destroy(a->gameObject());
  EXPECT_TRUE(refA);  // still there until the frame ends
  Frames(1);
  EXPECT_FALSE(refA);
  EXPECT_FALSE(refB);  // children go with their parent
  EXPECT_FALSE(goB);
  EXPECT_EQ(refA, nullptr);
  // The trace was cleared after the first frame, so the ten entries are six from the frame that
  // follows Destroy and four from the destruction itself.
  EXPECT_EQ(Trace().size(), 10u);  // two frames of updates, then the destruction
  // Keeps the last four entries. They show that the whole subtree is disabled, parent first,
  // before any part of it gets OnDestroy.
  Trace().erase(Trace().begin(), Trace().end() - 4);
  EXPECT_EQ(Trace(), (std::vector<std::string>{"a.OnDisable", "b.OnDisable", "a.OnDestroy", "b.OnDestroy"}));
  // Calling through an emptied handle throws instead of following a dead pointer.
  EXPECT_THROW(refA->Ping(), MissingReferenceError);
}

// Destroys its peer from Update, and calls through its handle afterwards.
class Destroyer : public Component {
 public:
  static void Describe(TypeBuilder<Destroyer>& t) { t.Field("victim", &Destroyer::victim); }
  Ref<Probe> victim;
  int lateCalls = 0;
  void Update() override {
    // The handle tests false once the victim is gone, so later frames do not call Destroy again.
    if (victim) {
      Destroy(victim->gameObject());
      Destroy(victim->gameObject());  // twice is harmless
    }
  }
  // Counts the frames in which the victim is still reachable after Update, which shows that
  // Destroy does not take effect in the middle of a frame.
  void LateUpdate() override {
    if (victim) ++lateCalls;
  }
};

TEST_F(LifecycleTest, DestroyingInsideACallbackIsSafe) {
  TypeRegistry::Register<Destroyer>("Destroyer");
  Probe* victim = MakeProbe("victim");
  auto* d = GameObject::Create("d")->AddComponent<Destroyer>();
  d->victim = victim;
  // Frame 1 destroys the victim in Update, yet LateUpdate still finds it and counts 1. Frames 2
  // and 3 find an empty handle and add nothing. Two Destroy calls still give one OnDestroy.
  Frames(3);
  EXPECT_FALSE(d->victim);
  EXPECT_EQ(d->lateCalls, 1);  // the frame it was destroyed in
  EXPECT_EQ(std::count(Trace().begin(), Trace().end(), "victim.OnDestroy"), 1);
}

TEST_F(LifecycleTest, AnExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
  class Thrower : public Component {
   public:
    static void Describe(TypeBuilder<Thrower>&) {}
    void Update() override { throw std::runtime_error("boom"); }
  };
  TypeRegistry::Register<Thrower>("Thrower");
  // Created before the probe, so its Update runs first. If the exception left the frame loop,
  // "after.Update" would never be recorded.
  GameObject::Create("t")->AddComponent<Thrower>();
  MakeProbe("after");
  Frames(1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
  EXPECT_NE(std::find(Trace().begin(), Trace().end(), "after.Update"), Trace().end());
}

TEST_F(LifecycleTest, LookupsFindActiveObjectsUnlessAskedForInactiveOnes) {
  GameObject* root = GameObject::Create("Root");
  GameObject* hidden = GameObject::Create("Hidden", root->transform());
  hidden->SetTag("Secret");
  hidden->AddComponent<probes::Marker>()->value = 7;
  hidden->SetActive(false);
  EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
  EXPECT_EQ(GameObject::FindWithTag("Secret"), nullptr);
  EXPECT_EQ(FindObjectOfType<probes::Marker>(), nullptr);
  // The flag true widens the search to inactive objects. Without it the same marker is not found.
  EXPECT_EQ(FindObjectOfType<probes::Marker>(true)->value, 7);
  EXPECT_EQ(root->GetComponentInChildren<probes::Marker>(), nullptr);
  EXPECT_NE(root->GetComponentInChildren<probes::Marker>(true), nullptr);
  // Unlike GameObject::Find, a lookup by path on the world also returns an inactive object.
  EXPECT_EQ(world().FindByPath("Root/Hidden"), hidden);
  hidden->SetActive(true);
  EXPECT_EQ(GameObject::Find("Root/Hidden"), hidden);
  EXPECT_EQ(GameObject::FindWithTag("Secret"), hidden);
  EXPECT_EQ(root->transform()->Find("Hidden"), hidden->transform());
  // The search upwards begins at the object itself, so its own transform is returned and not that
  // of Root.
  EXPECT_EQ(hidden->GetComponentInParent<Transform>(), hidden->transform());
}

TEST_F(LifecycleTest, SetParentKeepsOrResetsTheWorldPlacement) {
  GameObject* parent = GameObject::Create("p");
  parent->transform()->SetPosition({10, 0, 0});
  parent->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
  GameObject* child = GameObject::Create("c");
  child->transform()->SetPosition({10, 0, 5});
  // With true the world position stays and the local one is derived. The offset from the parent is
  // (0, 0, 5), and a yaw of 90 turns the parent's right to -z, so the offset reads as -5 on local
  // x.
  child->transform()->SetParent(parent->transform(), true);
  EXPECT_EQ(child->transform()->position(), Vector3(10, 0, 5));
  EXPECT_EQ(child->transform()->localPosition(), Vector3(-5, 0, 0));
  GameObject* other = GameObject::Create("o");
  other->transform()->SetLocalPosition({0, 0, 1});
  // With false the local position (0, 0, 1) stays, so the object jumps to one unit along the
  // parent's forward: 10 + 1 = 11 on x.
  other->transform()->SetParent(parent->transform(), false);
  EXPECT_EQ(other->transform()->position(), Vector3(11, 0, 0));  // parent's forward is +x
  EXPECT_EQ(other->transform()->forward(), Vector3(1, 0, 0));
  // A null parent makes the object a scene root again, added at the end of the roots, and by
  // default its world position is kept.
  child->transform()->SetParent(nullptr);
  EXPECT_EQ(child->transform()->position(), Vector3(10, 0, 5));
  EXPECT_EQ(world().ActiveScene()->Roots().back(), child);
}

TEST_F(LifecycleTest, MessagesReachEveryReceiverAndNeedNone) {
  Probe* top = MakeProbe("top");
  Probe* mid = MakeProbe("mid", top->transform());
  GameObject* leaf = GameObject::Create("leaf", mid->transform());
  Trace().clear();
  leaf->SendMessage("Ping");  // no receiver: nothing happens
  // The leaf has no probe of its own, so the message passes it and reaches the nearest ancestor
  // first.
  leaf->SendMessageUpwards("Add", 2);
  EXPECT_EQ(Trace(), (std::vector<std::string>{"mid.Add(2)", "top.Add(2)"}));
  // An argument that cannot be converted is logged and the call is dropped. Nothing is thrown to
  // the sender.
  mid->SendMessage("Add", std::string("not a number"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Add"));
  // The first two values lie outside the range of int, whose lowest value is -2147483648, and NaN
  // is no number at all. A plain cast of any of them would be undefined.
  for (double wild : {1e300, -3e9, std::nan("")}) mid->SendMessage("Add", wild);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "method 'Add' takes int, and 1e+300 is out of range"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "and nan is not a number"));
  // Still the value from the one accepted Add(2), so none of the refused calls reached the method.
  EXPECT_EQ(mid->count, 2);
}

// A system that records its runs, and one that makes new systems while it runs.
template <int N>
class CountingSystem : public EngineSystem {
 public:
  static std::vector<FrameSlot> Slots() { return {FrameSlot::AfterRoutines}; }
  // N gives the order within the slot and also makes each instantiation a type of its own, so the
  // world keeps a separate system for each N.
  static int Order() { return N; }
  void Run(FrameSlot) override { ++runs; }
  int runs = 0;
};
class SpawningSystem : public EngineSystem {
 public:
  static std::vector<FrameSlot> Slots() { return {FrameSlot::AfterRoutines}; }
  static int Order() { return 1; }  // among the new ones, so they sort before and after it
  // System<T>() creates a system on first use and returns the same one later, so frames after the
  // first add nothing. The additions happen while this slot is being walked: 0 sorts before this
  // system, and 2, 3 and 4 between it and 5.
  void Run(FrameSlot) override {
    World& w = World::Get();
    w.System<CountingSystem<0>>();
    w.System<CountingSystem<2>>();
    w.System<CountingSystem<3>>();
    w.System<CountingSystem<4>>();
  }
};

TEST_F(LifecycleTest, ASystemMadeWhileAnotherRunsRunsFromItsSlotsNextTurn) {
  world().System<SpawningSystem>();
  world().System<CountingSystem<5>>();  // walked after the spawner, in the same slot
  // In this frame 5 must run exactly once, neither skipped nor repeated, though four systems were
  // inserted ahead of it. The new ones wait, even 4, whose place had not been reached yet.
  Frames(1);
  EXPECT_EQ(world().System<CountingSystem<5>>().runs, 1);
  EXPECT_EQ(world().System<CountingSystem<0>>().runs, 0);
  EXPECT_EQ(world().System<CountingSystem<4>>().runs, 0);
  // Two more frames give the new systems two runs each, which also shows that asking for them
  // again did not replace them.
  Frames(2);
  EXPECT_EQ(world().System<CountingSystem<0>>().runs, 2);
  EXPECT_EQ(world().System<CountingSystem<4>>().runs, 2);
}

}  // namespace
