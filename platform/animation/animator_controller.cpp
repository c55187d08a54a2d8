/*
 * Turns the JSON value of a controller into an AnimatorControllerDef and answers the lookups made
 * on the result. Reading goes from the top down: parameters first, then each layer, its state
 * names, its state bodies and their transitions. Names used as references become indices on the
 * way, so whatever is referred to has to be read before whatever refers to it. One ContentReader
 * is passed through all the steps, and nested Scope objects name the place being read. Several
 * functions have no return after a call to Fail, so reading relies on Fail not coming back.
 */
#include "platform/animation/animator_controller.h"

#include <cmath>
#include <limits>
#include "platform/animation/content_reader.h"
#include "platform/animation/name_hash.h"

namespace engine {

namespace {

// The limits are doubles because numbers are read as double and range-checked before they are
// narrowed. A double holds both ends of the int range exactly, so -kMaxInt - 1 is the lowest int,
// -2147483648.
constexpr double kMaxFloat = std::numeric_limits<float>::max();
constexpr double kMaxInt = std::numeric_limits<int>::max();
using Type = AnimatorControllerParameterType;
using Scope = ContentReader::Scope;

std::string Index(size_t i) { return "[" + std::to_string(i) + "]"; }

Type ReadParameterType(ContentReader& r, const Value& p) {
  const std::string t = r.String(p, "type");
  if (t == "float") return Type::Float;
  if (t == "int") return Type::Int;
  if (t == "bool") return Type::Bool;
  if (t == "trigger") return Type::Trigger;
  Scope s(r, "type");
  r.Fail("unknown parameter type '" + t + "' (float, int, bool or trigger)");
}

// Reads the parameters in file order. A position in this list is the index that conditions and
// root motion terms store, so the order must not change afterwards.
std::vector<AnimatorParameterDef> ReadParameters(ContentReader& r, const Value& doc) {
  std::vector<AnimatorParameterDef> out;
  Scope s(r, "parameters");
  const ValueArray& list = r.Array(doc, "parameters");
  for (size_t i = 0; i < list.size(); ++i) {
    Scope at(r, Index(i));
    const Value& p = r.Object(list[i], {"name", "type", "default"});
    AnimatorParameterDef d;
    d.name = r.String(p, "name");
    // Opened once the name is known, so that a later failure in this entry carries the name beside
    // the index.
    Scope named(r, "(" + d.name + ")");
    d.hash = AnimatorNameHash(d.name);
    d.type = ReadParameterType(r, p);
    if (const Value* def = p.Find("default")) {
      Scope dv(r, "default");
      switch (d.type) {
        case Type::Float: d.defaultFloat = static_cast<float>(r.Number(*def, -kMaxFloat, kMaxFloat)); break;
        case Type::Int: {
          const double n = r.Number(*def, -kMaxInt - 1, kMaxInt);
          // The range check above has to come first, since casting a double outside the int range
          // is undefined. The round trip then finds fractions: 2.5 becomes 2, which differs from
          // 2.5 and fails.
          if (n != static_cast<double>(static_cast<int>(n))) r.Fail("expected a whole number");
          d.defaultInt = static_cast<int>(n);
          break;
        }
        case Type::Bool:
          if (!def->IsBool()) r.Fail("expected true or false");
          d.defaultBool = def->AsBool();
          break;
        case Type::Trigger: r.Fail("a trigger has no default");
      }
    }
    // Names are compared before hashes because equal names also hash alike, and the duplicate name
    // is the clearer message. Unique hashes matter because FindParameter looks at nothing else and
    // returns the first match.
    for (const AnimatorParameterDef& other : out) {
      if (other.name == d.name) r.Fail("a second parameter named '" + d.name + "'");
      if (other.hash == d.hash) r.Fail("its name hashes like '" + other.name + "'; rename one of them");
    }
    out.push_back(std::move(d));
  }
  return out;
}

// Finds the mode in a table and checks it against the type of the tested parameter, so a stored
// condition always has a mode that fits its parameter.
ConditionMode ReadMode(ContentReader& r, const Value& c, Type type) {
  const std::string m = r.String(c, "mode");
  Scope s(r, "mode");
  struct Entry {
    const char* name;
    ConditionMode mode;
    // intOnly narrows numeric: "greater" fits a float or an int, while "equals" fits an int but is
    // refused for a float.
    bool numeric, intOnly, boolean, trigger;
  };
  static constexpr Entry kModes[] = {
      {"greater", ConditionMode::Greater, true, false, false, false},
      {"less", ConditionMode::Less, true, false, false, false},
      {"equals", ConditionMode::Equals, true, true, false, false},
      {"notEquals", ConditionMode::NotEquals, true, true, false, false},
      {"true", ConditionMode::True, false, false, true, false},
      {"false", ConditionMode::False, false, false, true, false},
      {"trigger", ConditionMode::Trigger, false, false, false, true},
  };
  for (const Entry& e : kModes) {
    if (m != e.name) continue;
    const bool fits = (e.numeric && (type == Type::Int || (type == Type::Float && !e.intOnly))) ||
                      (e.boolean && type == Type::Bool) || (e.trigger && type == Type::Trigger);
    if (!fits) r.Fail("mode '" + m + "' does not apply to this parameter's type");
    return e.mode;
  }
  r.Fail("unknown mode '" + m + "' (greater, less, equals, notEquals, true, false or trigger)");
}

// The names of a layer's states in file order. ReadLayer builds its states in the same order, so
// an index found here is also the index into the finished states.
struct StateNames {
  std::vector<std::string> names;
  int Find(const std::string& n) const {
    for (size_t i = 0; i < names.size(); ++i) {
      if (names[i] == n) return static_cast<int>(i);
    }
    return -1;
  }
};

int ReadStateName(ContentReader& r, const Value& object, std::string_view key, const StateNames& states) {
  const std::string name = r.String(object, key);
  const int index = states.Find(name);
  if (index < 0) {
    Scope s(r, std::string(key));
    r.Fail("unknown state '" + name + "'");
  }
  return index;
}

// Reads one transition, either out of a state or out of the layer's anyState list. All state names
// and parameters must be known by now, as both are stored as indices.
TransitionDef ReadTransition(ContentReader& r, const Value& v, const StateNames& states,
                             const std::vector<AnimatorParameterDef>& params, bool fromAnyState) {
  // The accepted keys differ: exitTime belongs to a transition that leaves a particular state,
  // canTransitionToSelf to one from any state.
  const Value& t = fromAnyState ? r.Object(v, {"to", "conditions", "duration", "offset", "canTransitionToSelf"})
                                : r.Object(v, {"to", "conditions", "exitTime", "duration", "offset"});
  TransitionDef d;
  d.destination = ReadStateName(r, t, "to", states);
  {
    Scope s(r, "conditions");
    const ValueArray& list = r.Array(t, "conditions");
    for (size_t i = 0; i < list.size(); ++i) {
      Scope at(r, Index(i));
      const Value& c = r.Object(list[i], {"parameter", "mode", "threshold"});
      const std::string name = r.String(c, "parameter");
      ConditionDef cd;
      cd.parameter = -1;
      // Runs on after a match, which is harmless because ReadParameters lets no two parameters
      // share a name.
      for (size_t p = 0; p < params.size(); ++p) {
        if (params[p].name == name) cd.parameter = static_cast<int>(p);
      }
      if (cd.parameter < 0) {
        Scope ps(r, "parameter");
        r.Fail("unknown parameter '" + name + "'");
      }
      const Type type = params[cd.parameter].type;
      cd.mode = ReadMode(r, c, type);
      const bool numeric = type == Type::Float || type == Type::Int;
      if (numeric) {
        const Value& threshold = r.Require(c, "threshold");
        Scope ts(r, "threshold");
        // Equality needs a whole number within the int range. The ordering modes also take
        // fractions, even for an int parameter: "greater" with 2.5 is accepted, "equals" with 2.5
        // fails.
        const bool exact = cd.mode == ConditionMode::Equals || cd.mode == ConditionMode::NotEquals;
        const double n = exact ? r.Number(threshold, -kMaxInt - 1, kMaxInt) : r.Number(threshold, -kMaxFloat, kMaxFloat);
        if (exact && n != std::floor(n)) r.Fail("expected a whole number");
        cd.threshold = n;
      } else if (c.Find("threshold")) {
        // A threshold on a bool or trigger condition is refused instead of being silently ignored.
        Scope ts(r, "threshold");
        r.Fail("only float and int conditions have a threshold");
      }
      d.conditions.push_back(cd);
    }
  }
  if (const Value* e = t.Find("exitTime")) {
    Scope s(r, "exitTime");
    d.hasExitTime = true;
    // Has no upper limit of 1, unlike the offset below, so an exit time such as 2.5 is accepted.
    d.exitTime = static_cast<float>(r.Number(*e, 0, kMaxFloat));
  }
  // An empty condition list is fine only beside an exit time; with neither, nothing would say when
  // to take the transition.
  if (d.conditions.empty() && !d.hasExitTime) r.Fail("a transition needs conditions, an exit time or both");
  d.duration = static_cast<float>(r.Number(t, "duration", 0, 0, kMaxFloat));
  d.offset = static_cast<float>(r.Number(t, "offset", 0, 0, 1));
  d.canTransitionToSelf = r.Bool(t, "canTransitionToSelf", false);
  return d;
}

// Index of the named parameter. With `numeric` set, a bool or trigger of that name fails with its
// own message instead of being reported as unknown.
int ParameterIndex(ContentReader& r, const std::string& name, const std::vector<AnimatorParameterDef>& params,
                   bool numeric) {
  for (size_t p = 0; p < params.size(); ++p) {
    if (params[p].name != name) continue;
    if (numeric && params[p].type != Type::Float && params[p].type != Type::Int) {
      r.Fail("parameter '" + name + "' is not a float or an int");
    }
    return static_cast<int>(p);
  }
  r.Fail("unknown parameter '" + name + "'");
}

Vector3 ReadVector(ContentReader& r, const Value& v) {
  if (!v.IsArray() || v.Size() != 3) r.Fail("expected [x, y, z]");
  Vector3 out;
  // Pointers in x, y, z order let one loop fill the three fields from the array.
  float* parts[] = {&out.x, &out.y, &out.z};
  for (size_t i = 0; i < 3; ++i) *parts[i] = static_cast<float>(r.Number(v[i], -kMaxFloat, kMaxFloat));
  return out;
}

// Reads one root motion term, whose speed is either fixed or looked up from a parameter through a
// curve of [value, speed] points. RootMotionTermDef::Evaluate relies on the checks made here.
RootMotionTermDef ReadRootMotionTerm(ContentReader& r, const Value& v,
                                     const std::vector<AnimatorParameterDef>& params) {
  const Value& t = r.Object(v, {"parameter", "direction", "speeds", "speed"});
  RootMotionTermDef d;
  if (const Value* dir = t.Find("direction")) {
    Scope s(r, "direction");
    d.direction = ReadVector(r, *dir);
  }
  const bool byParameter = t.Find("parameter") != nullptr;
  // Equal answers mean that both keys or neither are present, and both cases fail. Past this line
  // exactly one of the two is there.
  if (byParameter == (t.Find("speed") != nullptr)) r.Fail("a term has either a \"parameter\" with \"speeds\" or a fixed \"speed\"");
  if (!byParameter) {
    d.speed = static_cast<float>(r.Number(t, "speed", 0, -kMaxFloat, kMaxFloat));
    return d;
  }
  {
    const std::string name = r.String(t, "parameter");
    Scope s(r, "parameter");
    d.parameter = ParameterIndex(r, name, params, true);
  }
  Scope s(r, "speeds");
  const Value& speeds = r.Require(t, "speeds");
  if (!speeds.IsArray() || speeds.Size() == 0) r.Fail("expected an array of [value, speed] points");
  for (size_t i = 0; i < speeds.Size(); ++i) {
    Scope at(r, Index(i));
    const Value& p = speeds[i];
    if (!p.IsArray() || p.Size() != 2) r.Fail("expected [value, speed]");
    const Vector2 point(static_cast<float>(r.Number(p[0], -kMaxFloat, kMaxFloat)),
                        static_cast<float>(r.Number(p[1], -kMaxFloat, kMaxFloat)));
    // Compared after narrowing to float, so two values that differ only as doubles count as equal
    // and fail. Strictly rising values keep the divisor b.x - a.x in Evaluate from being zero.
    if (!d.speeds.empty() && !(point.x > d.speeds.back().x)) r.Fail("the values must rise from point to point");
    d.speeds.push_back(point);
  }
  return d;
}

AnimationEventDef ReadEvent(ContentReader& r, const Value& v) {
  const Value& e = r.Object(v, {"time", "function", "int", "float", "string"});
  AnimationEventDef d;
  {
    const Value& time = r.Require(e, "time");
    Scope s(r, "time");
    d.time = static_cast<float>(r.Number(time, 0, 1));
  }
  d.function = r.String(e, "function");
  // Counts the argument keys present. They share the one `argument` field, where a later one would
  // overwrite an earlier one, so an event with both "int" and "float" reaches 2 and is refused
  // below. An event without an argument is allowed.
  int arguments = 0;
  if (const Value* i = e.Find("int")) {
    Scope s(r, "int");
    const double n = r.Number(*i, -kMaxInt - 1, kMaxInt);
    if (n != static_cast<double>(static_cast<int>(n))) r.Fail("expected a whole number");
    d.argument = static_cast<int>(n);
    ++arguments;
  }
  if (const Value* f = e.Find("float")) {
    Scope s(r, "float");
    d.argument = static_cast<float>(r.Number(*f, -kMaxFloat, kMaxFloat));
    ++arguments;
  }
  if (const Value* str = e.Find("string")) {
    Scope s(r, "string");
    if (!str->IsString()) r.Fail("expected a text");
    d.argument = str->AsString();
    ++arguments;
  }
  if (arguments > 1) r.Fail("an event passes one argument at most");
  return d;
}

// Fills in everything but the name and hashes, which ReadLayer has already set. `states` must hold
// the names of the whole layer, since a transition may lead to any of them.
void ReadStateBody(ContentReader& r, const Value& st, AnimatorStateDef& d, const StateNames& states,
                   const std::vector<AnimatorParameterDef>& params) {
  // The lower bound keeps the length above zero. The speed below may be 0 but not negative.
  d.length = static_cast<float>(r.Number(st, "length", 1, 1e-4, kMaxFloat));
  d.loop = r.Bool(st, "loop", false);
  d.airborne = r.Bool(st, "airborne", false);
  d.speed = static_cast<float>(r.Number(st, "speed", 1, 0, kMaxFloat));
  {
    Scope s(r, "rootMotion");
    const ValueArray& list = r.Array(st, "rootMotion");
    for (size_t i = 0; i < list.size(); ++i) {
      Scope at(r, Index(i));
      d.rootMotion.push_back(ReadRootMotionTerm(r, list[i], params));
    }
  }
  if (const Value* feet = st.Find("feet")) {
    Scope s(r, "feet");
    const Value& f = r.Object(*feet, {"cycleDistance", "lift", "stride"});
    // The key alone turns the cycle on. Each value left out keeps the default already in d.feet,
    // which is passed in as the fallback.
    d.hasFeetCycle = true;
    d.feet.cycleDistance = static_cast<float>(r.Number(f, "cycleDistance", d.feet.cycleDistance, 1e-3, kMaxFloat));
    d.feet.lift = static_cast<float>(r.Number(f, "lift", d.feet.lift, 0, kMaxFloat));
    d.feet.stride = static_cast<float>(r.Number(f, "stride", d.feet.stride, 0, kMaxFloat));
  }
  {
    Scope s(r, "events");
    const ValueArray& list = r.Array(st, "events");
    for (size_t i = 0; i < list.size(); ++i) {
      Scope at(r, Index(i));
      d.events.push_back(ReadEvent(r, list[i]));
    }
  }
  Scope s(r, "transitions");
  const ValueArray& list = r.Array(st, "transitions");
  for (size_t i = 0; i < list.size(); ++i) {
    Scope at(r, Index(i));
    d.transitions.push_back(ReadTransition(r, list[i], states, params, false));
  }
}

// Reads a layer in two passes over "states": the first collects and checks the names, the second
// builds the states, whose transitions can then point forwards, backwards or to themselves.
AnimatorLayerDef ReadLayer(ContentReader& r, const Value& v, const std::vector<AnimatorParameterDef>& params,
                           bool first) {
  const Value& l = r.Object(v, {"name", "defaultState", "weight", "ikPass", "states", "anyState"});
  AnimatorLayerDef d;
  d.name = r.String(l, "name");
  Scope named(r, "(" + d.name + ")");
  // The first layer always has weight 1; a "weight" written there is not read.
  d.weight = first ? 1.0f : static_cast<float>(r.Number(l, "weight", 1, 0, 1));
  d.ikPass = r.Bool(l, "ikPass", false);
  const ValueArray& list = r.Array(l, "states");
  if (list.empty()) r.Fail("a layer needs at least one state");
  // Names first, so transitions may lead to states defined further down.
  StateNames names;
  {
    Scope s(r, "states");
    for (size_t i = 0; i < list.size(); ++i) {
      Scope at(r, Index(i));
      r.Object(list[i], {"name", "length", "loop", "speed", "rootMotion", "feet", "airborne", "events", "transitions"});
      std::string n = r.String(list[i], "name");
      if (names.Find(n) >= 0) r.Fail("a second state named '" + n + "'");
      names.names.push_back(std::move(n));
    }
  }
  for (size_t i = 0; i < list.size(); ++i) {
    Scope s(r, "states");
    Scope at(r, Index(i));
    Scope stateNamed(r, "(" + names.names[i] + ")");
    AnimatorStateDef st;
    st.name = names.names[i];
    st.shortNameHash = AnimatorNameHash(st.name);
    st.fullPathHash = AnimatorNameHash(d.name + "." + st.name);
    // AnimatorLayerDef::FindState returns the first state whose hash matches, so a later state
    // with the same short hash could not be reached by it.
    for (const AnimatorStateDef& other : d.states) {
      if (other.shortNameHash == st.shortNameHash) r.Fail("its name hashes like '" + other.name + "'; rename one of them");
    }
    ReadStateBody(r, list[i], st, names, params);
    d.states.push_back(std::move(st));
  }
  // Falls back to the first state, which exists because an empty list has failed above.
  d.defaultState = l.Find("defaultState") ? ReadStateName(r, l, "defaultState", names) : 0;
  Scope s(r, "anyState");
  const ValueArray& any = r.Array(l, "anyState");
  for (size_t i = 0; i < any.size(); ++i) {
    Scope at(r, Index(i));
    d.anyState.push_back(ReadTransition(r, any[i], names, params, true));
  }
  return d;
}

}  // namespace

// Speed for a parameter value, linear between points and held flat beyond both ends. With points
// (0, 0) and (2, 4), a value of 0.5 gives 0 + 4 * 0.5 / 2 = 1, and a value of 3 gives 4. A
// negative parameter index marks a fixed speed, and `value` is then ignored.
float RootMotionTermDef::Evaluate(float value) const {
  if (parameter < 0) return speed;
  if (speeds.empty()) return 0;
  // Written as a negated "greater" so that a NaN, for which each comparison is false, also ends
  // here with the first point's speed.
  if (!(value > speeds.front().x)) return speeds.front().y;
  for (size_t i = 1; i < speeds.size(); ++i) {
    // The first point at or above the value closes the segment. The values rise and the first
    // point is already ruled out, so a.x < value <= b.x holds here.
    if (value <= speeds[i].x) {
      const Vector2 a = speeds[i - 1], b = speeds[i];
      return a.y + (b.y - a.y) * (value - a.x) / (b.x - a.x);
    }
  }
  return speeds.back().y;
}

// Accepts the hash of the bare state name or of "Layer.State" and gives the state's index, or -1
// when neither matches.
int AnimatorLayerDef::FindState(int hash) const {
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].shortNameHash == hash || states[i].fullPathHash == hash) return static_cast<int>(i);
  }
  return -1;
}

// Index into `parameters`, or -1 when no parameter has the hash.
int AnimatorControllerDef::FindParameter(int hash) const {
  for (size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].hash == hash) return static_cast<int>(i);
  }
  return -1;
}

// Builds the whole definition from a parsed document; `file` goes to the reader. The parameters
// have to be read before the layers, whose conditions and root motion terms look them up by name.
AnimatorControllerDef ReadAnimatorController(const Value& doc, const std::string& file) {
  ContentReader r(file);
  r.Object(doc, {"parameters", "layers"});
  AnimatorControllerDef d;
  d.parameters = ReadParameters(r, doc);
  Scope s(r, "layers");
  const ValueArray& layers = r.Array(doc, "layers");
  if (layers.empty()) r.Fail("a controller needs at least one layer");
  for (size_t i = 0; i < layers.size(); ++i) {
    Scope at(r, Index(i));
    AnimatorLayerDef layer = ReadLayer(r, layers[i], d.parameters, i == 0);
    // State paths start with the layer's name, so two layers of one name could give different
    // states the same full path.
    for (const AnimatorLayerDef& other : d.layers) {
      if (other.name == layer.name) r.Fail("a second layer named '" + layer.name + "'");
    }
    d.layers.push_back(std::move(layer));
  }
  return d;
}

}  // namespace engine
