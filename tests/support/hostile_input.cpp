/*
 * Turns one seeded generator into test input: engine values, mutated document trees, step scripts
 * and raw bytes. Fixed pools hold the edge cases, and the draws mix them so that near-valid and
 * broken input both turn up. Mutate alters one node of a document by way of Plausible or AnyValue,
 * while Script builds lines from its own lists and falls back on Word, Bytes and Damage. The draws
 * share the generator's state, so adding, dropping or reordering a draw, or resizing a pool, can
 * change what a given seed yields from then on.
 */
#include "tests/support/hostile_input.h"

#include <cstdlib>
#include <limits>

#include "platform/core/json.h"
#include "platform/core/number_fit.h"

namespace testing_support {

using engine::ValueArray;

int PropertyRuns(int base) {
  const char* scale = std::getenv("CITYGAME_PROPERTY_RUNS");
  // atoi yields 0 for text that is no number, and 0 or less counts as 1 below, so a bad setting
  // still runs the base count: with base 200, "5" gives 1000 runs and "abc" gives 200.
  const int factor = scale ? std::atoi(scale) : 1;
  return base * (factor > 0 ? factor : 1);
}

namespace {

const std::vector<std::string>& Texts() {
  static const std::vector<std::string> texts = {
      "", "x", "#nope", "#", "template:", "template:Nope", "template:TrafficCar", "template:LevelButton",
      "../../etc/passwd", "Canvas", "Canvas/", "/", "Player", "caf\xe9", "\xef\xbb\xbf", std::string(3000, 'a'),
      "GameObject", "SetActive", "Button", "NoSuchType", "1e300", "nan"};
  return texts;
}

engine::Value Parsed(const char* json) { return engine::ParseJson(json); }

}  // namespace

engine::Value HostileInput::AnyValue() {
  // Nine equally likely kinds; the default label takes the draw 8.
  switch (Below(9)) {
    case 0: {
      // Many of these sit just past a limit: 3.5e38 exceeds the largest float, 2147483648.0 is one
      // above the 32-bit signed maximum, and 9.3e18 lies beyond int64_t.
      const double numbers[] = {1e300, -1e300, 1e39, -1e39, 3.5e38, -1, 0, -0.0, 1.5, 2147483648.0, -2147483649.0,
                                4294967296.0, 9.3e18, 1e-320, 31, 32, 255, 256, 65536};
      return engine::Value(numbers[Below(std::size(numbers))]);
    }
    case 1: {
      const int64_t ints[] = {0, -1, 1, 2, 7, 31, 32, 99, 2147483647, -2147483648, 2147483648, 4294967295,
                              std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min()};
      return engine::Value(ints[Below(std::size(ints))]);
    }
    case 2: return engine::Value(Pick(Texts()));
    // Half of these draws are a default-built Value, a quarter true and a quarter false.
    case 3: return Chance(50) ? engine::Value(Chance(50)) : engine::Value();
    case 4: {
      // Each text is well-formed JSON, so the parser accepts it and the trouble lies in what the
      // reference says.
      static const char* refs[] = {R"({"$local": "x"})", R"({"$local": 1e300})", R"({"$local": -1})",
                                   R"({"$local": 99999})", R"({"$local": 0})", R"({"$ext": [1]})",
                                   R"({"$ext": [4294967296, 0]})", R"({"$ext": "1 2"})", R"({"$component": 5})",
                                   R"({"$local": 0, "$component": 99})", R"({"$local": 0, "$component": 0})",
                                   R"({"path": "A"})", R"({})"};
      return Parsed(refs[Below(std::size(refs))]);
    }
    case 5: {
      static const char* arrays[] = {"[]", "[0]", "[0, 0]", "[0, 0, 0]", "[1e39, 0, 0]", "[0, 0, 0, 0]",
                                     "[0, 0, 0, 0, 0]", R"(["a", "b", "c"])", "[null, null, null]",
                                     "[[0, 0, 0]]", R"([{"$local": "x"}])"};
      return Parsed(arrays[Below(std::size(arrays))]);
    }
    case 6: {
      static const char* objects[] = {R"({"template": "TrafficCar"})",
                                      R"({"template": "LevelButton", "children": [{"template": "LevelButton"}]})",
                                      R"({"template": 5})", R"({"name": "N", "components": [{"type": "Button"}]})",
                                      R"({"type": "Text", "text": 5})", R"({"components": {}})",
                                      R"({"children": [{"children": 3}]})"};
      return Parsed(objects[Below(std::size(objects))]);
    }
    case 7: {  // deeper than any reader allows
      // Three draws in four settle for an empty array instead of the deep nest.
      if (!Chance(25)) return engine::Value(ValueArray{});
      engine::Value deep = engine::Value::MakeArray();
      // Each pass wraps the nest so far in a new array, so 600 passes around the first empty one
      // end 601 arrays deep.
      for (int i = 0; i < 600; ++i) {
        ValueArray outer;
        outer.push_back(std::move(deep));
        deep = engine::Value(std::move(outer));
      }
      return deep;
    }
    default: return engine::Value(Bytes(12));
  }
}

engine::Value HostileInput::Plausible(const engine::Value& like) {
  switch (like.GetKind()) {
    case engine::Value::Kind::Int:
    case engine::Value::Kind::Double: {
      const double numbers[] = {-1, 0, 1, 2, 3, 5, 9, 10, 11, 31, 99, 1000, -2147483648.0, 2147483647, 0.5, -0.5,
                                1e-9, 1e9, 1e30, -1e30};
      const double d = numbers[Below(std::size(numbers))];
      // An integer stays an integer only when the drawn number is whole and fits: 1e9 does, while
      // 0.5 and 1e30 come back as doubles even in an integer's place.
      if (like.IsInt() && engine::IsWhole(d) && engine::FitsIn<int64_t>(d)) return engine::Value(static_cast<int64_t>(d));
      return engine::Value(d);
    }
    case engine::Value::Kind::String: return engine::Value(Pick(Texts()));
    case engine::Value::Kind::Bool: return engine::Value(!like.AsBool());
    case engine::Value::Kind::Array: {
      engine::Value copy = like;
      // An empty array comes back unchanged. Otherwise [1, 2, 3] either loses a random element or
      // gains a copy of one at its end, as in [1, 2, 3, 2].
      if (copy.Size() > 0 && Chance(50)) copy.AsArray().erase(copy.AsArray().begin() + static_cast<std::ptrdiff_t>(Below(copy.Size())));
      else if (copy.Size() > 0) copy.Push(engine::Value(copy.AsArray()[Below(copy.Size())]));
      return copy;
    }
    // Objects land here too, so for them the result may be of another kind.
    default: return AnyValue();
  }
}

void HostileInput::Mutate(engine::Value& doc) {
  // Every node of the tree, and for members the object that holds them.
  std::vector<engine::Value*> nodes;
  // An explicit stack instead of recursion, so a deep document cannot exhaust the call stack. The
  // collected pointers stay valid because nothing in the tree changes until the walk is over.
  std::vector<engine::Value*> stack = {&doc};
  while (!stack.empty()) {
    engine::Value* v = stack.back();
    stack.pop_back();
    nodes.push_back(v);
    if (v->IsArray()) {
      for (engine::Value& child : v->AsArray()) stack.push_back(&child);
    } else if (v->IsObject()) {
      for (auto& member : v->AsObject()) stack.push_back(&member.second);
    }
  }
  // The root is in the list as well, so there is at least one node to pick and the whole document
  // can be replaced.
  engine::Value& node = *nodes[Below(nodes.size())];
  static const std::vector<std::string> keys = {"template", "components", "children", "type", "name", "layer",
                                                "position", "rotation", "scale", "active", "id", "$copy",
                                                "$existing", "enabled", "onClick", "arg", "target", "method"};
  if (Chance(80)) {
    node = Plausible(node);
    return;
  }
  // The remaining fifth of the calls splits evenly, 5% for each case. A node that cannot take the
  // drawn edit, such as a number asked to lose a member, gets any value instead.
  switch (Below(4)) {
    case 0: node = AnyValue(); break;
    case 1:
      if (node.IsObject() && node.Size() > 0) {
        auto& members = node.AsObject();
        members.erase(members.begin() + static_cast<std::ptrdiff_t>(Below(members.size())));
      } else {
        node = AnyValue();
      }
      break;
    case 2:
      if (node.IsObject()) node.Set(Pick(keys), AnyValue());
      else node = AnyValue();
      break;
    default:
      if (node.IsArray() && node.Size() > 0) {
        // Copied out before the push, since growing the array could leave a reference into it
        // dangling.
        engine::Value copy = node.AsArray()[Below(node.Size())];  // the same shape again: names and ids repeat
        node.Push(std::move(copy));
      } else if (node.IsObject() && node.Size() > 0) {
        // The key is overwritten in place, so an object can end up with the same key twice.
        node.AsObject()[Below(node.Size())].first = Pick(keys);  // the same value under another key
      } else {
        node = AnyValue();
      }
  }
}

void HostileInput::Damage(std::string& text) {
  const int edits = 1 + static_cast<int>(Below(4));
  for (int e = 0; e < edits; ++e) {
    // Drawn anew for each edit because the length changes. It may equal the size, which insert and
    // resize accept; the byte flip and the erase check for it.
    const size_t at = Below(text.size() + 1);
    switch (Below(4)) {
      case 0:
        if (at < text.size()) text[at] = Bytes(1).front();
        break;
      case 1: text.insert(at, Bytes(6)); break;
      // A cut at 0 empties the text, after which only an insert can still change it.
      case 2: text.resize(at); break;  // a write cut short
      default:
        if (at < text.size()) text.erase(at, Below(8) + 1);
    }
  }
}

std::string HostileInput::Word() {
  static const std::vector<std::string> words = {
      "1e300", "-1e300", "nan", "inf", "-inf", "-0", "+5", "0x10", "1e-400", "1e400", "9223372036854775808",
      "9223372036854775807", "-1", "1.5", "2147483648", "00012", "0", "1", "60", "1000000", "100000000",
      "Jump", "Jmup", "E", "Space", "Vertical", "Canvas", "Canvas/MainMenuDialog/CoinText", "CanvasMenu.PoliceMode",
      "CanvasMenu.LoadNextPanel", "LevelSelection.PressLevel", "character.ChangePosition", "GameObject.SetActive",
      "Button.Click", "memory", "network", "pref", "timescale", "scene", "exists", "active", "text", "position",
      "none", "carrier", "lan", "Coins", "caf\xe9", "\xef\xbb\xbf", "#", "\t", "\r", std::string(500, 'w')};
  return Chance(90) ? Pick(words) : Bytes(8);
}

std::string HostileInput::Script() {
  struct Shape {
    const char* verb;
    std::vector<std::vector<std::string>> args;  // the choices for each argument in turn
  };
  static const std::vector<std::string> numbers = {"0", "1", "0.5", "3", "60", "-1", "1e6", "1000000", "1e-9"};
  static const std::vector<std::string> names = {"Jump", "Vertical", "E", "1", "Space", "Horizontal"};
  static const std::vector<std::string> objects = {"Canvas", "Canvas/MainMenuDialog", "Canvas/MainMenuDialog/CoinText",
                                                   "Player", "Nowhere", "EventSystem"};
  static const std::vector<std::string> methods = {
      "CanvasMenu.PoliceMode", "CanvasMenu.SingleMode", "CanvasMenu.MultiplayerMode", "CanvasMenu.LoadNextPanel",
      "CanvasMenu.DefaultMode", "LevelSelection.PressLevel", "CanvasMenu.BtnExit", "CanvasMenu.BtnYes",
      "Canvas/MainMenuDialog/BtnPlay"};
  static const std::vector<std::string> keys = {"Coins", "_Level", "_LevelUnlock", "startposition", "PoliceMode",
                                                "multiplayer", "SelectedCharacter", "CharacterUnlocked_1"};
  // Each row is equally likely, so a verb with two rows, such as click with and without a number,
  // comes up twice as often as one with a single row.
  static const std::vector<Shape> shapes = {
      {"wait", {numbers}},
      {"frames", {numbers}},
      {"press", {names}},
      {"hold", {names, numbers}},
      {"release", {names}},
      {"click", {methods}},
      {"click", {methods, numbers}},
      {"set memory", {numbers}},
      {"set network", {{"none", "carrier", "lan"}}},
      {"set pref", {keys, numbers}},
      {"set timescale", {numbers}},
      {"move", {objects, numbers, numbers, numbers}},
      {"print scene", {}},
      {"print text", {objects}},
      {"print active", {objects}},
      {"print position", {objects}},
      {"print pref", {keys}},
      {"expect scene", {{"MainMenu", "GamePlay"}}},
      {"expect text", {objects, numbers}},
      {"expect position", {objects, numbers, numbers, numbers}},
      {"touch", {names}},
      {"untouch", {names}},
      {"call", {methods}},
      {"call", {methods, numbers}},
      {"pause", {}},
      {"resume", {}},
      {"set clock", {{"2027-01-01T12:00:00Z", "1969-12-31T23:59:59Z", "9999-99-99T99:99:99Z"}}},
      {"quit", {}},
  };
  std::string text;
  for (size_t line = 0, lines = 1 + Below(8); line < lines; ++line) {
    // Raw bytes may contain line breaks themselves, so the script can have more lines than were
    // drawn.
    if (Chance(5)) {
      text += Bytes(20);
    } else {
      const Shape& shape = Pick(shapes);
      text += shape.verb;
      // Each argument has its own 15% chance of an odd word, so a move with four arguments keeps
      // to its lists about half the time (0.85 to the fourth is 0.52).
      for (const auto& choices : shape.args) text += " " + (Chance(85) ? Pick(choices) : Word());
      if (Chance(5)) text += " " + Word();
    }
    text += Chance(5) ? "\r\n" : "\n";
  }
  if (Chance(5)) Damage(text);
  return text;
}

std::string HostileInput::Bytes(size_t maxLength) {
  // The zero byte is added as a character of its own, because a string built from a literal would
  // end at it.
  static const std::string favoured = std::string("\"{}[]:,\\/#\n\r\t 0123456789.eE+-") + '\0' + "\x80\xbf\xc0\xe9\xed\xef\xf4\xff";
  std::string out;
  // At least one byte even for a maxLength of 0, which is what lets Damage take front() of the
  // result.
  const size_t length = 1 + Below(maxLength);
  for (size_t i = 0; i < length; ++i) {
    out += Chance(70) ? favoured[Below(favoured.size())] : static_cast<char>(Below(256));
  }
  return out;
}

}  // namespace testing_support
