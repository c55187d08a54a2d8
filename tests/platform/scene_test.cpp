// Scene files, templates, copies, scene switches and their errors.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include "platform/core/json.h"
#include "platform/engine/layers.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "tests/platform/probe_components.h"
#include "tests/support/engine_fixture.h"

using namespace engine;
using probes::Marker;
using probes::Probe;
using probes::Trace;

namespace {

class SceneTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    probes::RegisterProbeTypes();
    // The trace is one list shared by the probes and outlives a test, so entries left by an
    // earlier one would spoil the comparisons of call order.
    Trace().clear();
    UseTestContent();
  }
  // Gives null both when the path leads nowhere and when the object has no Probe, so a test can
  // compare with nullptr before it reads a field.
  Probe* ProbeAt(std::string_view path) {
    GameObject* go = world().FindByPath(path);
    return go ? go->GetComponent<Probe>() : nullptr;
  }
};

TEST_F(SceneTest, ASceneFileBuildsItsObjectsAndResolvesReferences) {
  ASSERT_TRUE(world().LoadSceneNow("First"));
  EXPECT_EQ(world().ActiveScene()->name(), "First");
  Probe* manager = ProbeAt("Manager");
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->count, 3);
  EXPECT_FLOAT_EQ(manager->speed, 2.5f);
  GameObject* door = world().FindByPath("World/Door");
  // The three fields hold three kinds of reference: `other` an object, `peer` a component and
  // `child` a transform. Object and component are checked against what a search by path finds, the
  // transform by its position.
  EXPECT_EQ(manager->other.get(), door);
  EXPECT_EQ(manager->peer.get(), door->GetComponent<Probe>());
  EXPECT_EQ(manager->child->localPosition(), Vector3(1, 2, 3));
  ASSERT_EQ(manager->targets.size(), 3u);
  EXPECT_EQ(manager->targets[0].get(), world().FindByPath("World"));
  EXPECT_EQ(manager->targets[1].get(), door);
  // The empty third entry still counts, so the positions of the other targets are not shifted.
  EXPECT_FALSE(manager->targets[2]);
  EXPECT_EQ(door->tag(), "Exit");
  EXPECT_EQ(world().FindByPath("World")->layer(), LayerMask::NameToLayer("Ground"));
  EXPECT_EQ(door->transform()->forward(), Vector3(1, 0, 0));
  // Woken in file order; the inactive object sleeps.
  EXPECT_EQ(Trace(), (std::vector<std::string>{"manager.Awake", "manager.OnEnable", "door.Awake", "door.OnEnable",
                                               "crate.Awake", "crate.OnEnable"}));
}

TEST_F(SceneTest, ATemplateInstanceTakesItsOverridesAndKeepsItsOwnReferences) {
  ASSERT_TRUE(world().LoadSceneNow("First"));
  GameObject* crate = world().FindByPath("Crate A");
  ASSERT_NE(crate, nullptr);
  EXPECT_EQ(crate->GetComponent<Marker>()->value, 42);
  EXPECT_EQ(crate->transform()->position(), Vector3(5, 0, 0));
  // In the template this reference leads to the template's own Lid; in the instance it must lead
  // to the instance's Lid, or changing one crate would reach into another.
  EXPECT_EQ(crate->GetComponent<Probe>()->child.get(), crate->transform()->Find("Lid"));
  // This gives the template object itself, not an instance. It is inactive, so looking at it adds
  // nothing live to the scene.
  GameObject* tmpl = world().LoadTemplate("Crate");
  EXPECT_TRUE(tmpl->IsTemplate());
  EXPECT_FALSE(tmpl->activeInHierarchy());
  EXPECT_EQ(tmpl->GetComponent<Marker>()->value, 1);  // the template itself is untouched
}

TEST_F(SceneTest, InstancesOfOneTemplateKeepTheirOwnOverridesAndReferences) {
  // A overrides a field of one component, B overrides a field of another, moves the object and
  // adds a child, and the third overrides nothing and so takes the template's name.
  const Value doc = ParseJson(R"({"objects": [
      {"template": "Crate", "name": "A", "components": [{"type": "Marker", "value": 7}]},
      {"template": "Crate", "name": "B", "position": [3, 0, 0],
       "components": [{"type": "Probe", "label": "b"}], "children": [{"name": "Tag"}]},
      {"template": "Crate"}]})");
  const std::vector<GameObject*> roots = world().BuildObjects(doc, "instances");
  ASSERT_EQ(roots.size(), 3u);
  struct Expect {
    const char* name;
    int marker;
    const char* label;
    int children;
  };
  // Each row mixes overrides with template values. B shows marker 1 although A was given 7, so no
  // override passes to the next instance. The child count is the template's Lid, plus Tag for B.
  const Expect expect[] = {{"A", 7, "crate", 1}, {"B", 1, "b", 2}, {"Crate", 1, "crate", 1}};
  for (size_t i = 0; i < roots.size(); ++i) {
    SCOPED_TRACE(expect[i].name);
    GameObject* go = roots[i];
    EXPECT_EQ(go->name(), expect[i].name);
    EXPECT_EQ(go->GetComponent<Marker>()->value, expect[i].marker);
    EXPECT_EQ(go->GetComponent<Probe>()->label, expect[i].label);
    EXPECT_EQ(go->transform()->childCount(), expect[i].children);
    // Each instance's references point into itself, never into another instance or the template.
    EXPECT_EQ(go->GetComponent<Probe>()->child.get(), go->transform()->Find("Lid"));
    EXPECT_EQ(go->GetComponent<Probe>()->other.get(), go->transform()->Find("Lid")->gameObject());
  }
  // After three instances the template still has marker 1 and one child, so overrides and added
  // children went into the instances alone.
  GameObject* tmpl = world().LoadTemplate("Crate");
  EXPECT_EQ(tmpl->GetComponent<Marker>()->value, 1);
  EXPECT_EQ(tmpl->transform()->childCount(), 1);
}

TEST_F(SceneTest, InstantiateCopiesDeeplyAndRemapsReferencesInsideTheCopy) {
  ASSERT_TRUE(world().LoadSceneNow("First"));
  GameObject* manager = world().FindByPath("Manager");
  // Loading the scene has already woken the original manager; clearing here leaves just the calls
  // made for the copy.
  Trace().clear();
  GameObject* copy = Instantiate(manager, Vector3(0, 5, 0), Quaternion::identity());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Manager(Clone)");
  EXPECT_EQ(Trace(), (std::vector<std::string>{"manager.Awake", "manager.OnEnable"}));  // woken inside Instantiate
  auto* p = copy->GetComponent<Probe>();
  EXPECT_EQ(p->child.get(), copy->transform()->Find("Slot"));  // inside the copy: remapped
  // Slot sits at (1, 2, 3) within its parent and the copy was placed at (0, 5, 0), which puts Slot
  // at (1, 7, 3) in the world.
  EXPECT_EQ(p->child->position(), Vector3(1, 7, 3));
  EXPECT_EQ(p->other.get(), world().FindByPath("World/Door"));  // outside: kept
  EXPECT_EQ(p->count, 3);
  GameObject* fromTemplate = Instantiate(world().LoadTemplate("Crate"));
  // A template is inactive, but a copy made from it comes out active, without a separate call to
  // switch it on.
  EXPECT_TRUE(fromTemplate->activeInHierarchy());
  EXPECT_EQ(fromTemplate->GetComponent<Probe>()->other.get(), fromTemplate->transform()->Find("Lid")->gameObject());
}

// Copying leaves out a component that is waiting for destruction, which shifts the places of those
// behind it. References must follow the component they name and not its old place in the list.
TEST_F(SceneTest, ACopyMadeInTheFrameAComponentWasDestroyedPointsEachReferenceAtItsOwnType) {
  ASSERT_TRUE(world().LoadSceneNow("First"));
  Probe* door = ProbeAt("World/Door");
  GameObject* original = GameObject::Create("Original");
  auto* doomed = original->AddComponent<Probe>();
  auto* self = original->AddComponent<Probe>();
  original->AddComponent<Marker>()->value = 7;
  auto* toDoomed = original->AddComponent<Probe>();
  auto* outside = original->AddComponent<Probe>();
  self->peer = self;
  self->child = original->transform();
  toDoomed->peer = doomed;
  outside->peer = door;
  Destroy(doomed);  // gone at the end of the frame; the copy is made before that
  GameObject* copy = Instantiate(original);
  ASSERT_NE(copy, nullptr);
  const std::vector<Probe*> probes = copy->GetComponents<Probe>();
  ASSERT_EQ(probes.size(), 3u);  // the doomed one is left out
  EXPECT_EQ(copy->GetComponent<Marker>()->value, 7);
  EXPECT_EQ(probes[0]->peer.get(), probes[0]);  // its own copy, not the Marker now in its old place
  EXPECT_EQ(probes[0]->child.get(), copy->transform());
  EXPECT_FALSE(probes[1]->peer.IsSet());  // the left-out component: empty
  EXPECT_EQ(probes[2]->peer.get(), door);  // outside the copy: the same component
  // Ending the frame carries out the destruction in the original. The copy's reference must hold
  // through that as well.
  Frames(1);
  EXPECT_EQ(probes[0]->peer.get(), probes[0]);

  // Data that names a component of another type is refused, never read as that type.
  log.Clear();
  // Component 0 of object 0 is the Marker, while `peer` can hold only a Probe, so the place exists
  // but its type is wrong.
  const Value wrongType = ParseJson(R"({"objects": [{"name": "A", "components": [
      {"type": "Marker"}, {"type": "Probe", "peer": {"$local": 0, "$component": 0}}]}]})");
  EXPECT_THROW(world().BuildObjects(wrongType, "wrong type"), SceneError);
  EXPECT_EQ(world().FindByPath("A"), nullptr);
  // Both references are unusable: "$ext" holds text where a number belongs, and "$local" 5 points
  // past the single object of this document.
  const Value badHandle = ParseJson(R"({"objects": [{"name": "B", "components": [
      {"type": "Probe", "peer": {"$ext": ["x", 1]}, "other": {"$local": 5}}]}]})");
  EXPECT_THROW(world().BuildObjects(badHandle, "bad handle"), SceneError);
}

TEST_F(SceneTest, ACodeFieldIsReachedByNameButIsNeitherSceneDataNorCopied) {
  GameObject* original = world().BuildObjects(ParseJson(R"({"objects": [
    {"name": "Heli", "components": [{"type": "Probe", "count": 2}]}]})"), "code field")[0];
  auto* probe = original->GetComponent<Probe>();
  // The lookup by name gives the address of the member itself, so the write through `memo` below
  // changes the original probe before it is copied.
  int* memo = FieldByName<int>(*probe, "memo");
  ASSERT_EQ(memo, &probe->memo);
  *memo = 7;
  auto* copy = Instantiate(original)->GetComponent<Probe>();
  EXPECT_EQ(copy->count, 2);
  EXPECT_EQ(copy->memo, 0);  // starts afresh
  // Catching by hand keeps the exception's text at hand, because the place and the reason inside
  // it are what matters here.
  try {
    world().BuildObjects(ParseJson(R"({"objects": [{"name": "Bad", "components": [{"type": "Probe", "memo": 1}]}]})"),
                         "code field");
    // Reached only if the document was built without an exception.
    ADD_FAILURE() << "accepted";
  } catch (const SceneError& e) {
    EXPECT_NE(std::string(e.what()).find("components[0](Probe).memo: field 'memo' of Probe is not scene data"),
              std::string::npos)
        << e.what();
  }
  EXPECT_EQ(world().FindByPath("Bad"), nullptr);
}

TEST_F(SceneTest, ALayerMaskIsReadFromLayerNamesOrItsNumberAndAnUnknownNameIsRefused) {
  const auto built = world().BuildObjects(ParseJson(R"({"objects": [
    {"name": "Named", "components": [{"type": "Probe", "mask": ["Ground", "Water"]}]},
    {"name": "Numbered", "components": [{"type": "Probe", "mask": 5}]}]})"), "masks");
  const auto* named = built[0]->GetComponent<Probe>();
  // Each named layer sets one bit: bits 8 and 4 together are 256 + 16 = 272.
  EXPECT_EQ(named->mask.value, (1 << 8) | (1 << 4));
  EXPECT_TRUE(named->mask.Contains(8));
  EXPECT_FALSE(named->mask.Contains(9));
  // A plain number is the mask itself and not a layer index: 5 sets bits 0 and 2.
  EXPECT_EQ(built[1]->GetComponent<Probe>()->mask.value, 5);
  EXPECT_EQ(Instantiate(built[0])->GetComponent<Probe>()->mask.value, named->mask.value);
  struct Case {
    const char* mask;
    const char* message;
  };
  // The error place is as exact as the data allows: a bad list entry is named with its index, a
  // bad mask as a whole. A number inside the list is refused, although a number in place of the
  // list is accepted.
  const Case cases[] = {
      {R"(["Ground", "Nowhere"])", "components[0](Probe).mask[1]: no layer is named 'Nowhere'"},
      {"[8]", "components[0](Probe).mask[0]: expected a layer name"},
      {"1.5", "components[0](Probe).mask: expected a whole number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    try {
      world().BuildObjects(
          ParseJson(std::string(R"({"objects": [{"name": "Bad", "components": [{"type": "Probe", "mask": )") + c.mask +
                    "}]}]}"),
          "masks");
      ADD_FAILURE() << "accepted";
    } catch (const SceneError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    EXPECT_EQ(world().FindByPath("Bad"), nullptr);
  }
}

TEST_F(SceneTest, ASceneSwitchHappensAtTheEndOfTheFrameAndEmptiesOldHandles) {
  ASSERT_TRUE(world().LoadSceneNow("First"));
  // Held through a Ref and not a plain pointer, because the scene switch destroys this probe and
  // the handle can still be asked about it afterwards.
  Ref<Probe> manager(ProbeAt("Manager"));
  GameObject* keeper = GameObject::Create("Keeper");
  auto* kept = keeper->AddComponent<Probe>();
  kept->label = "keeper";
  kept->other = world().FindByPath("World/Door");
  DontDestroyOnLoad(keeper);
  SceneManager::LoadScene("Second");
  // LoadScene only asks for the switch, so code after it in the same frame still works with the
  // old scene.
  EXPECT_EQ(world().ActiveScene()->name(), "First");
  Frames(1);
  EXPECT_EQ(world().ActiveScene()->name(), "Second");
  EXPECT_FALSE(manager);
  EXPECT_NE(std::find(Trace().begin(), Trace().end(), "manager.OnDestroy"), Trace().end());
  // The same pointer shows that the object itself was carried over, not built again.
  EXPECT_EQ(GameObject::Find("Keeper"), keeper);  // survived
  EXPECT_FALSE(kept->other);                      // its handle into the old scene reads empty
  EXPECT_NE(ProbeAt("Other"), nullptr);
  // An alias of a scene loads that scene.
  SceneManager::LoadScene("SecondAgain");
  Frames(1);
  // The active scene carries its own name and not the alias it was asked for by.
  EXPECT_EQ(world().ActiveScene()->name(), "Second");
}

TEST_F(SceneTest, AnAsynchronousLoadReportsProgressAndWaitsForActivation) {
  ASSERT_TRUE(world().LoadSceneNow("First"));
  // Stretches the load over one second, so that progress between start and end can be seen.
  world().SetAsyncLoadSeconds(1.0);
  auto op = SceneManager::LoadSceneAsync("Second");
  op->SetAllowSceneActivation(false);
  EXPECT_FLOAT_EQ(op->progress(), 0.0f);
  Seconds(0.5);
  // Loading covers progress from 0 to 0.9 and activation the rest, so half of the one second gives
  // 0.45.
  EXPECT_NEAR(op->progress(), 0.45f, 0.02f);
  EXPECT_EQ(GameObject::Find("Other"), nullptr);  // the loaded scene is not live yet
  Time::SetTimeScale(0);                          // loading runs on real time
  Seconds(1.0);
  // 1.5 s have passed for a load of 1 s, yet progress rests at 0.9, because activation is not
  // allowed.
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(world().ActiveScene()->name(), "First");
  op->SetAllowSceneActivation(true);
  // The loaded scene goes live at the end of a frame, so permission alone does not finish the
  // operation; a frame has to run.
  Frames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(world().ActiveScene()->name(), "Second");
}

TEST_F(SceneTest, AHeldLoadBelongsToItsHolderAndADirectLoadReplacesIt) {
  // Loads run one at a time: a load held back at 0.9 keeps the next waiting
  // until its holder lets it go or drops it, or a direct load replaces both.
  enum class Then { LetGo, Drop, LoadDirectly, LoadMissing };
  struct Case {
    const char* name;
    Then then;
    const char* scene;  // a second later
    bool nextDone;
    const char* dropped;  // why both loads were dropped, if they were
  };
  const Case cases[] = {
      {"let go", Then::LetGo, "First", true, nullptr},
      {"dropped by its holder", Then::Drop, "First", true, nullptr},
      {"replaced by a direct load", Then::LoadDirectly, "Second", false, "replaced by the load of 'Second'"},
      {"not replaced by a direct load that fails", Then::LoadMissing, "First", false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a new world, so content, starting scene and load time are set up again
    // and no held load is left from the case before.
    World::Reset();
    UseTestContent();
    ASSERT_TRUE(world().LoadSceneNow("First"));
    world().SetAsyncLoadSeconds(0.2);
    auto held = SceneManager::LoadSceneAsync("Second");
    held->SetAllowSceneActivation(false);
    auto next = SceneManager::LoadSceneAsync("First");
    // Ample time for a load of 0.2 s: the first has reached its stop at 0.9, and the second has
    // not begun to move.
    Seconds(1);
    EXPECT_FLOAT_EQ(held->progress(), 0.9f);
    EXPECT_FLOAT_EQ(next->progress(), 0.0f);
    // A weak pointer, so that watching the operation does not itself keep it alive.
    const std::weak_ptr<AsyncOperation> watch = held;
    // The scene's name cannot tell the old "First" from a newly loaded one. This handle can, since
    // it empties when the old scene goes.
    Ref<Probe> before(ProbeAt("Manager"));
    switch (c.then) {
      case Then::LetGo: held->SetAllowSceneActivation(true); break;
      case Then::Drop: held.reset(); break;
      case Then::LoadDirectly: SceneManager::LoadScene("Second"); break;
      // The direct load fails, so it must not disturb the two waiting ones: "First" stays up and
      // the held load keeps its place without an error.
      case Then::LoadMissing: SceneManager::LoadScene("Missing"); break;
    }
    Frames(1);
    if (c.then == Then::LetGo) {
      EXPECT_EQ(world().ActiveScene()->name(), "Second");
      EXPECT_TRUE(held->isDone());
    }
    if (c.then == Then::Drop) {
      EXPECT_TRUE(watch.expired());  // nothing keeps it or its staged scene
    }
    // Long enough for the second load's 0.2 s. In the first case "Second" is live after one frame
    // and then "First" takes its place, which is why the table ends on "First".
    Seconds(1);
    EXPECT_EQ(world().ActiveScene()->name(), c.scene);
    EXPECT_EQ(next->isDone(), c.nextDone);
    EXPECT_EQ(static_cast<bool>(before), c.then == Then::LoadMissing);  // a fresh scene, or the old one still
    // In the drop case `held` is already empty, so its error is read only where a reason is
    // expected or the pointer is still set.
    if (c.dropped) {
      EXPECT_NE(held->error().find(c.dropped), std::string::npos) << held->error();
      EXPECT_NE(next->error().find(c.dropped), std::string::npos) << next->error();
    } else if (held) {
      EXPECT_EQ(held->error(), "");
    }
  }
}

TEST_F(SceneTest, BrokenScenesAreReportedWithTheirPlaceAndTheCurrentSceneStays) {
  ASSERT_TRUE(world().LoadSceneNow("First"));
  struct Case {
    const char* scene;
    const char* message;
  };
  const Case cases[] = {
      {"BadType", "objects[0](A)/children[0](B)/components[0]: unknown component type 'NoSuchThing'"},
      {"BadField", "objects[0](A)/components[0](Probe): unknown field 'colour' of Probe"},
      {"BadRef", "objects[0](A)/components[0](Probe).other: no object 'Nowhere/Thing'"},
      {"Malformed", "Malformed.json:2:"},
      {"BadValue", "components[0](Probe).count: expected a number"},
      {"Missing", "Missing.json: cannot be read"},
      {"NotInBuild", "scene 'NotInBuild' is not in the build list"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    // An error from the case before must not satisfy this one.
    log.Clear();
    // LoadSceneNow answers a broken scene with false and a logged error, where BuildObjects
    // throws. The new scene is refused as a whole, so the manager of the current one is still
    // found.
    EXPECT_FALSE(world().LoadSceneNow(c.scene));
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.message)) << (log.Messages().empty() ? "" : log.Messages().back());
    EXPECT_EQ(world().ActiveScene()->name(), "First");
    EXPECT_NE(ProbeAt("Manager"), nullptr);
  }
  // Nothing half-built was left behind or woken.
  EXPECT_EQ(std::count(Trace().begin(), Trace().end(), "probe.Awake"), 0);
  // The error is already set when the call returns, before a frame has run. The operation never
  // counts as done, so a caller that waits only for isDone() would wait for ever.
  auto op = SceneManager::LoadSceneAsync("BadType");
  EXPECT_FALSE(op->error().empty());
  Frames(2);
  EXPECT_FALSE(op->isDone());
}

TEST_F(SceneTest, MalformedValuesAreSceneErrorsNamingTheirPlaceAndLeaveNothingBehind) {
  struct Case {
    const char* fields;  // members of a Probe component
    const char* message;
  };
  // The values sit at the edges of their types. 2147483648 is one more than the largest int,
  // -9223372036854775808 is the lowest 64-bit number and still far too small for an int, and 1e39
  // is above the largest float, about 3.4e38. "$local" 99 is well formed but names no object, so
  // it gets a different message from the malformed ones.
  const Case cases[] = {
      {R"("count": 1e300)", ".count: expected a whole number, found 1e+300 (out of range"},
      {R"("count": 2147483648)", ".count: expected a whole number, found 2147483648 (out of range"},
      {R"("count": -9223372036854775808)", "found -9223372036854775808 (out of range"},
      {R"("count": 2.5)", ".count: expected a whole number, found 2.5 (not a whole number)"},
      {R"("speed": 1e39)", ".speed: number 1e+39 is out of a float's range"},
      {R"("other": {"$local": "x"})", ".other: \"$local\" must be a whole number, 0 or more"},
      {R"("other": {"$local": -1})", ".other: \"$local\" must be a whole number"},
      {R"("other": {"$local": 1e300})", ".other: \"$local\" must be a whole number"},
      {R"("other": {"$local": 99})", ".other: no object {\"$local\":99} in this file"},
      {R"("other": {"$ext": []})", ".other: \"$ext\" must be two whole numbers"},
      {R"("other": {"$ext": [1, -1]})", ".other: \"$ext\" must be two whole numbers"},
      {R"("other": {"$ext": "1 2"})", ".other: \"$ext\" must be two whole numbers"},
      {R"("other": {"$component": 0})", ".other: a reference object holds either"},
      {R"("other": {"$local": 0, "$ext": [1, 1]})", ".other: a reference object holds either"},
      {R"("peer": {"$local": 0, "$component": "first"})", ".peer: \"$component\" must be a whole number"},
      {R"("other": {"path": "A"})", ".other: unknown key 'path' in a reference"},
      {R"("targets": [null, {"$local": []}])", ".targets[1]: \"$local\" must be a whole number"},
      {R"("other": "template:LoopSelf")", "LoopSelf.json: object(LoopSelf)/children[1]: template 'LoopSelf': template cycle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    // The fields go into the only component of the only object, so the expected place is the same
    // for each case and just the ending differs.
    const std::string doc =
        std::string(R"({"objects": [{"name": "A", "components": [{"type": "Probe", )") + c.fields + "}]}]}";
    try {
      world().BuildObjects(ParseJson(doc), "inline.json");
      ADD_FAILURE() << "accepted";
    } catch (const SceneError& e) {
      // Place and reason are checked separately, because the place must be given even when the
      // reason comes from another file, as with the looping template.
      EXPECT_NE(std::string(e.what()).find("inline.json: objects[0](A)/components[0](Probe)"), std::string::npos)
          << e.what();
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    // Object A itself was well formed, so finding nothing shows that the whole document is dropped
    // and not just the bad component.
    EXPECT_EQ(world().FindByPath("A"), nullptr);
  }
  // Outside a component: an object's own fields.
  const Case objectCases[] = {
      {R"("layer": 4294967304)", "objects[0](A): unknown layer"},
      {R"("position": [0, 1e39, 0])", "objects[0](A).position[1]: number 1e+39 is out of a float's range"},
      {R"("rotation": [0, 0, -1e300])", "objects[0](A).rotation[2]: number -1e+300 is out of a float's range"},
  };
  // 4294967304 is 2^32 + 8, so cut down to 32 bits it would pass as layer 8. The other two fit a
  // double but not a float, and the error names the axis by its index.
  for (const Case& c : objectCases) {
    SCOPED_TRACE(c.fields);
    const std::string doc = std::string(R"({"objects": [{"name": "A", )") + c.fields + "}]}";
    // The build is wrapped in a lambda because the matcher has to make the call itself to catch
    // what it throws.
    EXPECT_THAT([&] { world().BuildObjects(ParseJson(doc), "inline.json"); },
                testing::ThrowsMessage<SceneError>(testing::HasSubstr(c.message)));
  }
}

TEST_F(SceneTest, TemplatesThatIncludeThemselvesAreRefusedNamingTheChain) {
  ASSERT_TRUE(world().LoadSceneNow("First"));
  // Three ways to loop: a template that holds itself as a child, two that hold each other, and one
  // that names itself in a component's reference. The chain starts and ends with the same name.
  const std::pair<const char*, const char*> cases[] = {
      {"LoopSelf", "children[1]: template 'LoopSelf': template cycle: LoopSelf -> LoopSelf"},
      {"LoopA", "template 'LoopA': template cycle: LoopA -> LoopB -> LoopA"},
      {"LoopRef", "components[0](Probe).other: template cycle: LoopRef -> LoopRef"},
  };
  for (const auto& [name, chain] : cases) {
    SCOPED_TRACE(name);
    log.Clear();
    // LoadTemplate reports a cycle with null and a logged error, while building a document that
    // places the same template throws. Both ways are checked for each loop.
    EXPECT_EQ(world().LoadTemplate(name), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot load template '" + std::string(name) + "'"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, chain)) << (log.Messages().empty() ? "" : log.Messages().back());
    // A scene that places it is refused the same way, and the current one stays.
    const std::string doc = std::string(R"({"objects": [{"template": ")") + name + R"("}]})";
    EXPECT_THAT([&] { world().BuildObjects(ParseJson(doc), "placing.json"); },
                testing::ThrowsMessage<SceneError>(testing::HasSubstr("template cycle")));
    EXPECT_EQ(world().ActiveScene()->name(), "First");
    EXPECT_NE(ProbeAt("Manager"), nullptr);
  }
  // A template that is fine loads after the refused ones.
  EXPECT_NE(world().LoadTemplate("Crate"), nullptr);
}

TEST_F(SceneTest, ObjectsNestedBeyondAnySceneAreRefused) {
  Value innermost = Value::MakeObject();
  innermost.Set("name", "Leaf");
  // Built from the inside out: each turn wraps the object so far as the only child of a new one.
  // The leaf and 300 parents make 301 levels, well past the limit of 256.
  for (int i = 0; i < 300; ++i) {
    Value parent = Value::MakeObject();
    parent.Set("children", Value(ValueArray{std::move(innermost)}));
    innermost = std::move(parent);
  }
  Value doc = Value::MakeObject();
  doc.Set("objects", Value(ValueArray{std::move(innermost)}));
  EXPECT_THAT([&] { world().BuildObjects(doc, "deep.json"); },
              testing::ThrowsMessage<SceneError>(testing::HasSubstr("objects nested more than 256 deep")));
  // This test loads no scene of its own, so a single root here would be a remnant of the refused
  // document.
  EXPECT_TRUE(world().ActiveScene()->Roots().empty());
}

}  // namespace
