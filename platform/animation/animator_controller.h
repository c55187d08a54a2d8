#pragma once
// An animator controller: the state machine an Animator runs, as content
// (content/animators/<name>.json). The format, every member but the names
// optional:
//
// { "parameters": [ {"name": "Speed", "type": "float", "default": 0},
//                   {"name": "Grounded", "type": "bool", "default": true},
//                   {"name": "Weapon", "type": "int"}, {"name": "Shooting", "type": "trigger"} ],
//   "layers": [ {
//     "name": "Base Layer", "defaultState": "Idle" (else the first state), "weight": 1, "ikPass": false,
//     "states": [ {
//       "name": "Locomotion", "length": 1 (seconds), "loop": true, "speed": 1,
//       "rootMotion": [ {"parameter": "Speed", "direction": [0, 0, 1], "speeds": [[0, 0], [1, 3.5], [2, 6]]},
//                       {"direction": [1, 0, 0], "speed": 0.5} ],
//       "feet": {"cycleDistance": 1.6, "lift": 0.2, "stride": 0.3}, "airborne": false,
//       "events": [ {"time": 0.5, "function": "EndReload", "int": 1 | "float": 0.5 | "string": "x"} ],
//       "transitions": [ {"to": "Jump", "conditions": [ {"parameter": "Jump", "mode": "true"} ],
//                         "exitTime": 0.9, "duration": 0.1, "offset": 0} ] } ],
//     "anyState": [ {"to": "Fly", "conditions": [ ... ], "duration": 0.2, "canTransitionToSelf": false} ] } ] }
//
// Condition modes: "greater" and "less" (float and int, against "threshold"),
// "equals" and "notEquals" (int), "true" and "false" (bool), "trigger".
// A transition fires when all its conditions hold and, with an "exitTime"
// (normalised time of its state), once that time is reached. Root motion
// terms add up to the state's velocity in the character's own axes (units
// per second): a parameter's value maps to a speed through "speeds" (points
// in rising order, joined by straight lines, flat beyond the ends), or a
// term has a fixed "speed". "feet" moves the feet through a walk cycle of
// "cycleDistance" units. On a rigid body a state's root motion drives the
// horizontal velocity and leaves the height to gravity and jumps; an
// "airborne" state's (flying, hovering) drives the whole velocity, height
// included, so that its animation holds the body in the air.
#include <any>
#include <string>
#include <vector>
#include "platform/core/math.h"
#include "platform/core/value.h"

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameterDef {
  std::string name;
  int hash = 0;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class ConditionMode { Greater, Less, Equals, NotEquals, True, False, Trigger };

struct ConditionDef {
  int parameter = 0;  // index into the controller's parameters
  ConditionMode mode = ConditionMode::True;
  double threshold = 0;
};

struct TransitionDef {
  int destination = 0;  // state index in the same layer
  std::vector<ConditionDef> conditions;
  bool hasExitTime = false;
  float exitTime = 0;
  float duration = 0;  // seconds
  float offset = 0;    // normalised start time in the destination
  bool canTransitionToSelf = false;
};

struct AnimationEventDef {
  float time = 0;  // normalised, 0..1
  std::string function;
  std::any argument;  // empty, int, float or std::string
};

struct RootMotionTermDef {
  int parameter = -1;  // -1: a fixed speed
  Vector3 direction = Vector3::forward();
  std::vector<Vector2> speeds;  // (parameter value, speed), rising values
  float speed = 0;
  float Evaluate(float parameterValue) const;
};

struct FeetCycleDef {
  float cycleDistance = 1.6f;  // ground covered by one left and one right step
  float lift = 0.2f;           // highest foot raise
  float stride = 0.3f;         // forward reach of a foot, either way
};

struct AnimatorStateDef {
  std::string name;
  int shortNameHash = 0;
  int fullPathHash = 0;
  float length = 1;
  bool loop = false;
  float speed = 1;
  std::vector<TransitionDef> transitions;
  std::vector<AnimationEventDef> events;
  std::vector<RootMotionTermDef> rootMotion;  // empty: the state leaves the body's motion alone
  bool airborne = false;                      // its root motion carries the height too
  bool hasFeetCycle = false;
  FeetCycleDef feet;
};

struct AnimatorLayerDef {
  std::string name;
  float weight = 1;
  bool ikPass = false;
  int defaultState = 0;
  std::vector<AnimatorStateDef> states;
  std::vector<TransitionDef> anyState;
  // By the hash of its name or of its "Layer.State" path; -1 when the layer has no such state.
  int FindState(int hash) const;
};

struct AnimatorControllerDef {
  std::string name;
  std::vector<AnimatorParameterDef> parameters;
  std::vector<AnimatorLayerDef> layers;  // at least one
  int FindParameter(int hash) const;     // -1 when there is none
};

// Reads a controller document. Throws AnimationContentError naming `file`
// and the place of the first fault.
AnimatorControllerDef ReadAnimatorController(const Value& doc, const std::string& file);

}  // namespace engine
