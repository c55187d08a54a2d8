/*
 * Checks the form of a script's print and expect steps, reads the values they name and compares
 * them. A step's words are its kind, then its target, then, for expect, the wanted value. Problem
 * has to accept a step before Print or Expect gets it, because these index the words and unwrap
 * the numbers without testing them again. Both go through Read, so expect compares the same text
 * that print shows; a log or position expectation and a bare "print ads" take their own way.
 * Values come from the running game at the time of the step, and the log capture is the one thing
 * a step changes.
 */
#include "platform/headless/script_checks.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include "platform/animation/animator.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/number_text.h"
#include "platform/engine/object_path.h"
#include "platform/engine/time.h"
#include "platform/engine/type_registry.h"
#include "platform/engine/world.h"
#include "platform/headless/script_lookup.h"
#include "platform/headless/script_numbers.h"
#include "platform/prefs/player_prefs.h"
#include "platform/sdk/ad_record.h"
#include "platform/ui/gui_pass.h"
#include "platform/ui/text.h"

namespace engine::script_checks {

namespace {
constexpr double kDefaultTolerance = 0.01;

bool IsNumber(const std::string& word) { return script_numbers::Number(word).has_value(); }


// One blank goes between words, so an expected text of several words needs no quotes. Starting
// past the end gives an empty string.
std::string Join(const std::vector<std::string>& words, size_t from) {
  std::string out;
  for (size_t i = from; i < words.size(); ++i) {
    if (i > from) out += ' ';
    out += words[i];
  }
  return out;
}

// "Type.field": both parts present.
bool IsFieldName(const std::string& word) {
  // The first dot splits the word: ".speed" and "Bot." are refused, while in "Bot.a.b" the field
  // is "a.b".
  const size_t dot = word.find('.');
  return dot != std::string::npos && dot > 0 && dot + 1 < word.size();
}

// The word "tag" right after "count" is taken as the keyword, so it cannot be read as a component
// type of that name.
bool IsCountOfTag(const std::vector<std::string>& a) { return a.size() >= 2 && a[1] == "tag"; }

// How many words after the kind name what is read; the rest is the expected value.
size_t TargetWords(const std::vector<std::string>& a) {
  // Expect starts the wanted value after these words. In "field Player Bot.speed 5" the target
  // takes two words, so the value begins at index 3; in "count Bot 5" it takes one and the value
  // is at index 2.
  const std::string& kind = a[0];
  if (kind == "scene" || kind == "gui" || kind == "timescale") return 0;
  if (kind == "field" || kind == "distance" || kind == "animator") return 2;
  if (kind == "count") return IsCountOfTag(a) ? 2 : 1;
  return 1;
}

// References read as the path of the object they name.
class PathWriter final : public FieldWriter {
 public:
  Value Reference(const Object* target) override {
    // A component is shown as the object it sits on. A null target passes both casts as null and
    // gives an empty Value.
    if (const auto* c = dynamic_cast<const Component*>(target)) target = c->gameObject();
    const auto* go = dynamic_cast<const GameObject*>(target);
    return go ? Value(ObjectPath(go)) : Value();
  }
};

// Strings come without quotes, so they can be compared with the script's words as they stand;
// lists and objects are written as JSON.
std::string ValueText(const Value& v) {
  switch (v.GetKind()) {
    case Value::Kind::Null: return "(none)";
    case Value::Kind::Bool: return v.AsBool() ? "true" : "false";
    case Value::Kind::Int: return std::to_string(v.AsInt());
    case Value::Kind::Double: return ShortestText(v.AsDouble());
    case Value::Kind::String: return v.AsString();
    default: return DumpJson(v);
  }
}

// Kinds whose value may be a number expected within a tolerance.
bool ReadsNumbers(const std::string& kind) { return kind == "field" || kind == "animator"; }

// Equal as written or, for a field, a parameter or the time scale, as numbers ("1" and "1.0").
bool Same(const std::string& kind, const std::string& got, const std::string& wanted) {
  // The text is compared first, which settles strings and booleans. Kinds outside the two tests
  // below have to match as text: a pref of 500 does not meet "500.0", while a field of 500 does.
  if (got == wanted) return true;
  if (!ReadsNumbers(kind) && kind != "timescale") return false;
  const auto a = script_numbers::Number(got), b = script_numbers::Number(wanted);
  return a && b && *a == *b;
}

// A field or parameter expected as "VALUE within TOLERANCE": the tolerance, else none.
std::optional<double> Tolerance(const std::vector<std::string>& a) {
  const size_t n = a.size();
  // The six words are kind, object, name, value, "within" and tolerance. When the value is no
  // number, "within" counts as part of an expected text, so a string field can still be compared
  // with such words.
  if (!ReadsNumbers(a[0]) || n != 6 || a[4] != "within" || !IsNumber(a[3])) return std::nullopt;
  return script_numbers::Number(a[5]);
}

// Null with `error` set when no type has this name; callers pass the error on as it is.
const TypeInfo* ComponentType(const std::string& name, std::string& error) {
  const TypeInfo* type = TypeRegistry::Get().Find(name);
  if (!type) error = "no component type '" + name + "'";
  return type;
}

bool ReadField(const std::string& target, GameObject* go, const std::string& desc, std::string& value,
               std::string& error) {
  const size_t dot = desc.find('.');
  const TypeInfo* type = ComponentType(desc.substr(0, dot), error);
  if (!type) return false;
  Component* c = go->GetComponent(*type);
  if (!c) {
    error = "'" + target + "' has no " + type->name;
    return false;
  }
  const std::string name = desc.substr(dot + 1);
  const FieldInfo* f = type->FindField(name);
  // The type's own fields come first, so "enabled" falls back to the component's flag only when
  // the type declares no field of that name.
  if (!f && name == "enabled") {
    value = c->enabled() ? "true" : "false";
    return true;
  }
  if (!f) {
    error = type->name + " has no field '" + name + "'";
    return false;
  }
  PathWriter writer;
  // The field is written out through PathWriter, so a reference in it comes back as an object path
  // and can be compared in a script.
  value = ValueText(f->write(f->address(static_cast<void*>(c)), writer));
  return true;
}

Animator* AnimatorOf(const std::string& target, GameObject* go, std::string& error) {
  auto* anim = go->GetComponent<Animator>();
  if (!anim) error = "'" + target + "' has no Animator";
  return anim;
}

// A parameter as it stands: true or false, or its number.
bool ReadParameter(const std::string& target, GameObject* go, const std::string& name, std::string& value,
                   std::string& error) {
  Animator* anim = AnimatorOf(target, go, error);
  if (!anim) return false;
  const auto type = anim->GetParameterType(name);
  if (!type) {
    error = "the animator of '" + target + "' has no parameter '" + name + "'";
    return false;
  }
  switch (*type) {
    case AnimatorControllerParameterType::Float: value = ShortestText(anim->GetFloat(name)); break;
    case AnimatorControllerParameterType::Int: value = std::to_string(anim->GetInteger(name)); break;
    // Parameter types other than Float and Int are read as a bool.
    default: value = anim->GetBool(name) ? "true" : "false"; break;
  }
  return true;
}

bool ReadCount(const std::vector<std::string>& a, std::string& value, std::string& error) {
  size_t count = 0;
  if (IsCountOfTag(a)) {
    const std::string& tag = a[2];
    World::Get().ForEachObject(
        [&](GameObject* go) {
          if (go->CompareTag(tag)) ++count;
          return true;
        },
        false);
  } else {
    const TypeInfo* type = ComponentType(a[1], error);
    if (!type) return false;
    World::Get().ForEachObject(
        [&](GameObject* go) {
          for (const auto& c : go->Components()) {
            // Counts components, not objects: two of the type on one object make 2, and derived
            // types count too. Disabled ones, those on inactive objects and those about to be
            // destroyed are left out.
            if (c->Type().IsA(*type) && !c->IsPendingDestroy() && c->isActiveAndEnabled()) ++count;
          }
          return true;
        },
        false);
  }
  value = std::to_string(count);
  return true;
}

bool ReadPref(const std::string& key, std::string& value) {
  const auto& entries = PlayerPrefs::Store().Entries();
  auto it = entries.find(key);
  // A key that was never stored is no error but reads as "(none)", so a script can expect its
  // absence. The last branch relies on text being the one type left after int and float.
  if (it == entries.end()) value = "(none)";
  else if (auto* i = std::get_if<int32_t>(&it->second)) value = std::to_string(*i);
  else if (auto* f = std::get_if<float>(&it->second)) value = ToString(*f);
  else value = std::get<std::string>(it->second);
  return true;
}

GameObject* Object(const std::string& name, std::string& error) {
  GameObject* go = FindScriptObject(name);
  if (!go) error = "no object '" + name + "'";
  return go;
}

// The value of "KIND TARGET..." as print shows it; false with `error` set when it cannot be read.
bool Read(const std::vector<std::string>& a, std::string& value, std::string& error) {
  // Kinds that need no object come first; from the lookup of a[1] further down, a missing object
  // is an error.
  const std::string& kind = a[0];
  if (kind == "scene") {
    value = World::Get().ActiveScene()->name();
    return true;
  }
  if (kind == "gui") {
    value = GuiPass::Describe();
    return true;
  }
  if (kind == "timescale") {
    value = ShortestText(Time::timeScale());
    return true;
  }
  if (kind == "ads") {
    // Needs the filter word in a[1]. "print ads" without one does not get here, as Print answers
    // it.
    value = std::to_string(AdRecord::Count(a[1]));
    return true;
  }
  if (kind == "pref") return ReadPref(a[1], value);
  if (kind == "count") return ReadCount(a, value, error);
  if (kind == "exists") {
    // Asks for the object directly and not through Object(), because here a missing one is an
    // answer, "false", and not an error.
    value = FindScriptObject(a[1]) ? "true" : "false";
    return true;
  }
  GameObject* go = Object(a[1], error);
  if (!go) return false;
  if (kind == "active") {
    value = go->activeInHierarchy() ? "true" : "false";
  } else if (kind == "text") {
    Text* t = go->GetComponent<Text>();
    if (!t) {
      error = "'" + a[1] + "' has no Text";
      return false;
    }
    value = t->text();
  } else if (kind == "position") {
    value = ToString(go->transform()->position());
  } else if (kind == "distance") {
    GameObject* other = Object(a[2], error);
    if (!other) return false;
    value = ToString(Vector3::Distance(go->transform()->position(), other->transform()->position()));
  } else if (kind == "field") {
    return ReadField(a[1], go, a[2], value, error);
  } else if (kind == "animator") {
    return ReadParameter(a[1], go, a[2], value, error);
  } else if (kind == "state") {
    Animator* anim = AnimatorOf(a[1], go, error);
    if (!anim) return false;
    // Reads layer 0. An empty state name is shown as "(none)", so the printed line still has a
    // value.
    value = anim->GetCurrentAnimatorStateInfo(0).name;
    if (value.empty()) value = "(none)";
  }
  // A kind that matched no branch would arrive here with an empty value and count as read; Problem
  // refuses such kinds beforehand, so a new kind needs a case in both.
  return true;
}

bool ExpectPosition(const std::vector<std::string>& a, std::string& error) {
  GameObject* go = Object(a[1], error);
  if (!go) return false;
  // Unwraps without a test: Problem has already made sure that words 2 to 4 fit a float and that a
  // sixth word is a number of 0 or more.
  auto number = [&](size_t i) { return static_cast<float>(*script_numbers::Number(a[i])); };
  const Vector3 wanted(number(2), number(3), number(4));
  const double tolerance = a.size() > 5 ? *script_numbers::Number(a[5]) : kDefaultTolerance;
  const Vector3 at = go->transform()->position();
  const float off = Vector3::Distance(at, wanted);
  // The tolerance is a straight-line distance and not one per axis: 0.008 off on each of x, y and
  // z makes about 0.014, which fails the default of 0.01.
  if (off <= tolerance) return true;
  error = "got " + ToString(at) + ", " + ToString(off) + " away from " + ToString(wanted) + ", wanted within " +
          ShortestText(tolerance);
  return false;
}

bool ExpectLog(const std::vector<std::string>& a, LogCapture* log, std::string& error) {
  const std::string text = Join(a, 1);
  const bool seen = log && log->Contains(text);
  // Cleared whether or not the text was found, so each check sees only the lines since the one
  // before. Two lines logged together cannot be checked by two steps in a row. Without a capture
  // the check fails.
  if (log) log->Clear();
  if (!seen) error = "no log line since the previous expect log contains '" + text + "'";
  return seen;
}
}  // namespace

// Returns an empty string for a well-formed step, else the message to show. It looks only at the
// words and at no object, so it can run before a scene is loaded. `n` counts the kind too: "print
// scene" has 1 and "expect scene Menu" has 2.
std::string Problem(const ScriptStep& s) {
  const bool expect = s.verb == "expect";
  const auto& a = s.args;
  const size_t n = a.size();
  const std::string kind = n > 0 ? a[0] : std::string();
  auto usage = [&](const std::string& printForm, const std::string& expectForm) {
    return "expected: " + s.verb + " " + kind + " " + (expect ? expectForm : printForm);
  };
  if (kind == "scene") return n == (expect ? 2u : 1u) ? "" : "expected: " + s.verb + " scene" + (expect ? " NAME" : "");
  if (kind == "timescale") {
    if (n != (expect ? 2u : 1u)) return "expected: " + s.verb + " timescale" + (expect ? " X" : "");
    return !expect || IsNumber(a[1]) ? "" : "the time scale must be a number";
  }
  if (kind == "exists" || kind == "active") return n == (expect ? 3u : 2u) ? "" : usage("OBJECT", "OBJECT true|false");
  if (kind == "pref") return n == (expect ? 3u : 2u) ? "" : usage("KEY", "KEY VALUE");
  // An expected text may have any number of words, as Expect joins them; print takes the object
  // alone.
  if (kind == "text") return (expect ? n >= 3 : n == 2) ? "" : usage("OBJECT", "OBJECT TEXT");
  if (kind == "position") {
    if (!expect) return n == 2 ? "" : usage("OBJECT", "");
    if (n != 5 && n != 6) return usage("", "OBJECT X Y Z [TOLERANCE]");
    // Read into floats: a number no float holds is refused here, not cast.
    std::string why;
    for (size_t i = 2; i < 5; ++i) {
      if (!script_numbers::Float(a[i], &why)) return "the position must be three numbers (" + why + ")";
    }
    if (n == 6 && script_numbers::Number(a[5]).value_or(-1) < 0) return "the tolerance must be a number, 0 or more";
    return "";
  }
  if (kind == "distance" && !expect) return n == 3 ? "" : usage("OBJECT OTHER", "");
  if (kind == "field") {
    if (expect ? n < 4 : n != 3) return usage("OBJECT Type.field", "OBJECT Type.field VALUE [within TOLERANCE]");
    // Looks at the tolerance only when the value is a number; otherwise the words are an expected
    // text and are left alone.
    if (expect && n == 6 && a[4] == "within" && IsNumber(a[3]) && Tolerance(a).value_or(-1) < 0) {
      return "the tolerance must be a number, 0 or more";
    }
    return IsFieldName(a[2]) ? "" : "name the field as Type.field";
  }
  if (kind == "animator") {
    if (expect ? n < 4 : n != 3) return usage("OBJECT PARAMETER", "OBJECT PARAMETER VALUE [within TOLERANCE]");
    // A parameter's value is one word, so unlike a field it may be followed by nothing but
    // "within" and a tolerance.
    if (expect && n > 4 && !(n == 6 && a[4] == "within" && IsNumber(a[3]))) {
      return "expected: expect animator OBJECT PARAMETER VALUE [within TOLERANCE]";
    }
    if (expect && n == 6 && Tolerance(a).value_or(-1) < 0) return "the tolerance must be a number, 0 or more";
    return "";
  }
  if (kind == "state") return n == (expect ? 3u : 2u) ? "" : usage("OBJECT", "OBJECT STATE");
  if (kind == "count") {
    const bool ofTag = IsCountOfTag(a);
    // "count Bot" has 2 words and "count tag Bot" has 3, and expect adds one for the number. A
    // lone "count tag" counts as the tag form and is refused for its missing third word.
    if (n != (ofTag ? 3u : 2u) + (expect ? 1 : 0)) {
      return ofTag ? usage("tag TAG", "tag TAG N") : usage("Type | " + s.verb + " count tag TAG", "Type N");
    }
    if (expect && script_numbers::WholeNumber(a.back()).value_or(-1) < 0) return "the count must be a whole number, 0 or more";
    return "";
  }
  // "print log" falls through to the refusal at the end, as does "expect distance" above.
  if (kind == "log" && expect) return n >= 2 ? "" : "expected: expect log TEXT";
  if (kind == "gui") return (expect ? n >= 2 : n == 1) ? "" : usage("", "DRAWN");
  if (kind == "ads") {
    if (expect ? n != 3 : n > 2) return usage("[KIND]", "KIND COUNT");
    if (n >= 2 && !AdRecord::IsFilter(a[1])) {
      return "unknown kind of ad '" + a[1] +
             "' (app_open, interstitial, rewarded, banner, rect_banner or consent_form, with admob: or levelplay: "
             "in front for one network)";
    }
    if (expect && script_numbers::WholeNumber(a[2]).value_or(-1) < 0) return "the count must be a whole number";
    return "";
  }
  return "cannot " + s.verb + " '" + kind + "'";
}

// Tells whether a log capture is needed at all. The test for empty arguments comes before args[0]
// is read, so a bare "expect" does no harm here.
bool ReadsLog(const Script& script) {
  return std::any_of(script.steps.begin(), script.steps.end(), [](const ScriptStep& s) {
    return s.verb == "expect" && !s.args.empty() && s.args[0] == "log";
  });
}

bool Print(const ScriptStep& s, std::string& line, std::string& error) {
  if (s.args.size() == 1 && s.args[0] == "ads") {
    // The whole record, a line a show.
    const std::vector<ShownAd> shown = AdRecord::All();
    // `line` may hold several lines: each show gets its own "ads = ..." with a line break between
    // them, and an empty record gives the single line "ads = (none)".
    line = shown.empty() ? "ads = (none)" : "";
    for (const ShownAd& ad : shown) line += (line.empty() ? "" : "\n") + std::string("ads = ") + ad.Text();
    return true;
  }
  std::string value;
  if (!Read(s.args, value, error)) return false;
  // Repeats the step's own words in front of the value, as in "position Player = (10, 0, 5)".
  line = Join(s.args, 0) + " = " + value;
  return true;
}

bool Expect(const ScriptStep& s, LogCapture* log, std::string& error) {
  const auto& a = s.args;
  // Log and position are taken out before Read: it has no log kind, and a position is compared by
  // distance and not as text.
  if (a[0] == "log") return ExpectLog(a, log, error);
  if (a[0] == "position") return ExpectPosition(a, error);
  std::string value;
  if (!Read(a, value, error)) return false;
  const std::string wanted = Join(a, 1 + TargetWords(a));
  // With a tolerance the comparison is by number alone: a field at 2.4 meets "2 within 0.5", as
  // the difference of 0.4 is not above 0.5. A value that is no number fails. Without a tolerance
  // Same decides.
  if (const std::optional<double> tolerance = Tolerance(a)) {
    const std::optional<double> got = script_numbers::Number(value);
    if (got && std::fabs(*got - *script_numbers::Number(a[3])) <= *tolerance) return true;
  } else if (Same(a[0], value, wanted)) {
    return true;
  }
  error = "got '" + value + "', wanted '" + wanted + "'";
  return false;
}

}  // namespace engine::script_checks
