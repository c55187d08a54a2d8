// UI components: scene fields, button bindings and interactability.
#include <gtest/gtest.h>
#include <limits>
#include "platform/core/json.h"
#include "platform/engine/object_path.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/outline.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

// Records the calls buttons make on it.
class ClickReceiver : public Component {
 public:
  // The names given here are what a binding's "method" is looked up by, so they have to match the
  // JSON in the tests. The parameter type of each method decides which "arg" or "object" it
  // accepts.
  static void Describe(TypeBuilder<ClickReceiver>& t) {
    t.Method("Add", &ClickReceiver::Add);
    t.Method("Say", &ClickReceiver::Say);
    t.Method("Pick", &ClickReceiver::Pick);
    t.Method("Ping", &ClickReceiver::Ping);
    t.Method("Explode", &ClickReceiver::Explode);
  }
  // One list for all methods, and for the listener a test adds, so that comparing it checks the
  // order of calls as well as their arguments.
  std::vector<std::string> calls;
  void Add(int n) { calls.push_back("Add(" + std::to_string(n) + ")"); }
  void Say(std::string s) { calls.push_back("Say(" + s + ")"); }
  // Records the path of the object and not its address, so the expected call can be written as
  // text.
  void Pick(Ref<GameObject> go) { calls.push_back("Pick(" + ObjectPath(go.get()) + ")"); }
  void Ping() { calls.push_back("Ping"); }
  // Leaves no entry in calls; it is seen through the log, and through the calls after it still
  // being made.
  void Explode() { throw std::runtime_error("kaboom"); }
};

class UiTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Has to come before BuildObjects meets the type name in a document.
    TypeRegistry::Register<ClickReceiver>("ClickReceiver");
  }
  // A receiver and Canvas/Panel/Btn whose button carries `bindings` (a JSON array).
  Button* BuildButton(const std::string& bindings) {
    // The bindings are spliced in as raw text, so they must be a complete JSON array. The button
    // sits two levels deep, which makes its path in messages Canvas/Panel/Btn.
    const std::string doc = R"({"objects": [
      {"name": "Receiver", "components": [{"type": "ClickReceiver"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Panel", "children": [
          {"name": "Btn", "components": [{"type": "Button", "onClick": )" +
                            bindings + R"(}]}]}]}]})";
    world().BuildObjects(ParseJson(doc), "ui_test");
    // Both lookups assume the build succeeded: a missing object would be dereferenced here. A
    // missing Button component comes back to the caller, which may check for null.
    receiver = world().FindByPath("Receiver")->GetComponent<ClickReceiver>();
    return world().FindByPath("Canvas/Panel/Btn")->GetComponent<Button>();
  }
  // Belongs to the world, not to the fixture, and is null until BuildButton has run.
  ClickReceiver* receiver = nullptr;
};

TEST_F(UiTest, ClickRunsTheBindingsInOrderWithTheirArgumentsThenTheListeners) {
  // Entries 2 and 3 are the ones that fail, in two ways: Explode is a valid binding whose call
  // throws, while NoSuchType can never be resolved. Valid entries follow both, to show that
  // neither ends the click.
  Button* button = BuildButton(R"([
    {"target": "Receiver", "component": "ClickReceiver", "method": "Add", "arg": 5},
    {"target": "Receiver", "component": "ClickReceiver", "method": "Say", "arg": "hello"},
    {"target": "Receiver", "component": "ClickReceiver", "method": "Explode"},
    {"target": "Receiver", "component": "NoSuchType", "method": "Ping"},
    {"target": "Receiver", "component": "ClickReceiver", "method": "Pick", "object": "Canvas/Panel"},
    {"target": "Receiver", "component": "ClickReceiver", "method": "Ping"}
  ])");
  ASSERT_NE(button, nullptr);
  // The bad binding is reported when the button wakes, by path and place.
  EXPECT_TRUE(
      log.Contains(LogLevel::Error, "Button 'Canvas/Panel/Btn' onClick[3]: unknown component type 'NoSuchType'"));
  button->AddListener([this] { receiver->calls.push_back("listener"); });
  // Empties the log of what was reported at waking, so that the messages checked after the click
  // can only come from the click.
  log.Clear();
  button->Click();
  // A throwing call and a bad binding are logged; the others still run.
  EXPECT_EQ(receiver->calls,
            (std::vector<std::string>{"Add(5)", "Say(hello)", "Pick(Canvas/Panel)", "Ping", "listener"}));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "kaboom"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "onClick[3] skipped"));
}

TEST_F(UiTest, BindingsThatCannotWorkAreReportedWhenTheButtonWakes) {
  // Each entry but number 5 breaks one rule: unknown method, component not on the target, wrong
  // argument type, number in place of an object, no target, two integers out of range and a
  // fraction. Entry 5 is valid and shows that its neighbours do not spoil it.
  BuildButton(R"([
    {"target": "Receiver", "component": "ClickReceiver", "method": "Fly"},
    {"target": "Canvas", "component": "ClickReceiver", "method": "Ping"},
    {"target": "Receiver", "component": "ClickReceiver", "method": "Add", "arg": "five"},
    {"target": "Receiver", "component": "ClickReceiver", "method": "Pick", "arg": 1},
    {"target": null, "component": "ClickReceiver", "method": "Ping"},
    {"target": "Receiver", "component": "ClickReceiver", "method": "Add", "arg": 2},
    {"target": "Receiver", "component": "ClickReceiver", "method": "Add", "arg": 1e300},
    {"target": "Receiver", "component": "ClickReceiver", "method": "Add", "arg": -2147483649},
    {"target": "Receiver", "component": "ClickReceiver", "method": "Add", "arg": 2.5}
  ])");
  // Messages carry the place of the binding in the array, counted from 0, which is why the list
  // goes from 4 to 6. The bounds are those of a 32-bit int, and -2147483649 is one below the
  // lowest.
  const char* expected[] = {
      "onClick[0]: ClickReceiver has no method 'Fly'",
      "onClick[1]: 'Canvas' has no ClickReceiver",
      "onClick[2]: method 'Add' takes int, not string",
      "onClick[3]: method 'Pick' takes an object",
      "onClick[4]: no target object",
      "onClick[6]: method 'Add' takes int, and 1e+300 is out of range (-2147483648 to 2147483647)",
      "onClick[7]: method 'Add' takes int, and -2147483649 is out of range",
      "onClick[8]: method 'Add' takes int, and 2.5 is not a whole number",
  };
  for (const char* e : expected) EXPECT_TRUE(log.Contains(LogLevel::Error, e)) << e;
  EXPECT_FALSE(log.Contains("onClick[5]"));
  // A number that does not fit is never cast into the call.
  Button* button = world().FindByPath("Canvas/Panel/Btn")->GetComponent<Button>();
  button->Click();
  // Nine bindings, one call: those reported at waking are passed over by the click.
  EXPECT_EQ(receiver->calls, std::vector<std::string>{"Add(2)"});
}

TEST_F(UiTest, AButtonIsInteractableOnlyWhenItsGroupsAllowIt) {
  struct Case {
    const char* name;
    bool buttonInteractable, groupInteractable, groupEnabled, active;
    bool expected;
  };
  // The cases vary one condition at a time from "all on", except that the disabled group is also
  // non-interactable. That pairing is the point: a group which would say no has no say while it is
  // disabled.
  const Case cases[] = {
      {"all on", true, true, true, true, true},
      {"button off", false, true, true, true, false},
      {"parent group off", true, false, true, true, false},
      {"disabled group does not count", true, false, false, true, true},
      {"inactive object", true, true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* canvas = GameObject::Create("Canvas");
    // The group sits on the canvas, two levels above the button and with a plain panel between, so
    // the answer has to come from looking up through the ancestors.
    auto* group = canvas->AddComponent<CanvasGroup>();
    GameObject* panel = GameObject::Create("Panel", canvas->transform());
    auto* button = GameObject::Create("Btn", panel->transform())->AddComponent<Button>();
    button->interactable = c.buttonInteractable;
    group->interactable = c.groupInteractable;
    group->SetEnabled(c.groupEnabled);
    // The panel is switched off, not the button, so the button is inactive through its parent
    // alone.
    panel->SetActive(c.active);
    EXPECT_EQ(button->IsInteractable(), c.expected);
    // Destroyed at once, so the next case builds its own canvas with none left over under the same
    // name.
    world().DestroyImmediate(canvas);
  }
}

TEST_F(UiTest, UiFieldsLoadFromSceneFiles) {
  // Enums are written as numbers: renderMode 2 is WorldSpace, fontStyle 1 Bold, alignment 4
  // MiddleCenter and imageType 3 Filled. The image's own type is spelled "imageType" because
  // "type" already names the component. The fillAmount of 1.5 is out of range on purpose.
  const char* doc = R"({"objects": [
    {"name": "Canvas", "components": [
        {"type": "Canvas", "renderMode": 2, "sortingOrder": 5},
        {"type": "CanvasGroup", "alpha": 0.5, "interactable": false, "blocksRaycasts": false}],
     "children": [
      {"name": "Label", "components": [
        {"type": "RectTransform", "anchoredPosition": [10, 20], "sizeDelta": [200, 50], "anchorMin": [0, 0],
         "anchorMax": [1, 1], "pivot": [0, 1]},
        {"type": "Text", "text": "Hi", "fontSize": 30, "font": "Arial", "color": [1, 0, 0, 1], "fontStyle": 1,
         "alignment": 4},
        {"type": "Outline", "effectColor": [0, 0, 0, 1], "effectDistance": [2, -2]}]},
      {"name": "Bar", "components": [
        {"type": "Image", "sprite": "bar", "fillAmount": 1.5, "imageType": 3, "color": [1, 1, 1, 0.5],
         "fillMethod": 0, "fillOrigin": 1}]}]}]})";
  world().BuildObjects(ParseJson(doc), "fields");
  ASSERT_FALSE(log.Contains(LogLevel::Error, "")) << log.Messages().front();
  GameObject* label = world().FindByPath("Canvas/Label");
  EXPECT_EQ(world().FindByPath("Canvas")->GetComponent<Canvas>()->renderMode, RenderMode::WorldSpace);
  EXPECT_EQ(label->GetComponent<RectTransform>()->anchoredPosition(), Vector2(10, 20));
  EXPECT_EQ(label->GetComponent<RectTransform>()->pivot, Vector2(0, 1));
  auto* text = label->GetComponent<Text>();
  EXPECT_EQ(text->text(), "Hi");
  EXPECT_EQ(text->font.name(), "Arial");
  EXPECT_EQ(text->color(), Color::red());
  EXPECT_EQ(text->fontStyle, FontStyle::Bold);
  EXPECT_EQ(text->alignment, TextAnchor::MiddleCenter);
  EXPECT_EQ(label->GetComponent<Graphic>(), text);  // found through its base type
  auto* image = world().FindByPath("Canvas/Bar")->GetComponent<Image>();
  EXPECT_EQ(image->type, ImageType::Filled);
  EXPECT_EQ(image->fillAmount(), 1.0f);  // clamped
  // The setter clamps as loading does: -2 becomes 0, just as the 1.5 in the document became 1.
  image->SetFillAmount(-2);
  EXPECT_EQ(image->fillAmount(), 0.0f);
  // NaN compares false with both bounds, so a clamp made of comparisons alone would let it
  // through. It must not reach the stored amount.
  image->SetFillAmount(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(image->fillAmount(), 0.0f);
  EXPECT_EQ(image->fillMethod, FillMethod::Horizontal);  // from the right
  EXPECT_EQ(image->fillOrigin, 1);
  // Copies go through the same field names.
  GameObject* copy = Instantiate(image->gameObject());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetComponent<Image>()->type, ImageType::Filled);
  EXPECT_EQ(copy->GetComponent<Image>()->fillOrigin, 1);
  EXPECT_EQ(copy->GetComponent<Image>()->sprite().name(), "bar");
  EXPECT_EQ(TypeRegistry::Get().Find("Graphic")->create, nullptr);  // abstract
}

}  // namespace

namespace {

TEST_F(UiTest, AGameObjectBindingSwitchesItsTargetOnAndOff) {
  // "GameObject" is not looked up as a component here: the binding acts on the target object
  // itself. SetActive with a boolean is the one form accepted, so the second entry is refused
  // although its argument is a boolean.
  Button* button = BuildButton(R"([
    {"target": "Canvas/Panel", "component": "GameObject", "method": "SetActive", "arg": false},
    {"target": "Receiver", "component": "GameObject", "method": "Destroy", "arg": true}
  ])");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "onClick[1]: a GameObject binding is SetActive with true or false"));
  // Taken before the click, so that the check does not depend on whether a lookup by path finds
  // inactive objects.
  GameObject* panel = world().FindByPath("Canvas/Panel");
  // The panel is the button's own parent, so this click switches off the branch that the button is
  // in.
  button->Click();
  EXPECT_FALSE(panel->activeSelf());
  // The refused Destroy did nothing: the receiver can still be found and is still active.
  EXPECT_TRUE(world().FindByPath("Receiver")->activeSelf());
}

}  // namespace
