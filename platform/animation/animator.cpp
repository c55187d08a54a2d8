/*
 * Plays a controller's layered state machines on one object and turns them into movement, method
 * calls and bone poses. The controller and avatar load on demand and again when their names
 * change, so public calls also work outside the enabled time. In a frame AdvanceStates must run
 * first: it gathers the due events, velocities and weights that MoveRoot and RaiseEvents then use
 * up, and RunInverseKinematics poses on top. Faults go through Report, which logs a given key once
 * per animator.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>
#include "platform/animation/animation_system.h"
#include "platform/animation/name_hash.h"
#include "platform/core/log.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/rigidbody.h"

namespace engine {

namespace {

using ParamType = AnimatorControllerParameterType;

const char* TypeName(ParamType t) {
  switch (t) {
    case ParamType::Float: return "float";
    case ParamType::Int: return "int";
    case ParamType::Bool: return "bool";
    case ParamType::Trigger: return "trigger";
  }
  return "?";
}

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(Quaternion q) { return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w); }
// The finite test comes first because std::clamp lets a NaN through. So 1.5 becomes 1, -2 becomes
// 0, and NaN or infinity becomes 0.
float Weight(float w) { return std::isfinite(w) ? std::clamp(w, 0.0f, 1.0f) : 0.0f; }

// Below this ground speed (units per second) the steps shrink toward standing.
constexpr float kFullStepSpeed = 0.5f;

}  // namespace

void Animator::Describe(TypeBuilder<Animator>& t) {
  t.Field("controller", &Animator::controller);
  t.Field("avatar", &Animator::avatar);
  t.Field("applyRootMotion", &Animator::applyRootMotion);
  t.Field("speed", &Animator::speed);
  // These two are registered through wrappers that take one string, since Play is overloaded and
  // SetTrigger takes a key type.
  t.Method("Play", &Animator::PlayNamed);
  t.Method("SetTrigger", &Animator::TriggerNamed);
}

int Animator::StringToHash(std::string_view name) { return AnimatorNameHash(name); }

void Animator::PlayNamed(std::string state) { Play(state); }
void Animator::TriggerNamed(std::string parameter) { SetTrigger(parameter); }

// ---- Registration and content ----

void Animator::OnEnable() {
  system_ = &World::Get().System<AnimationSystem>();
  system_->Add(this);
  EnsureController();
  EnsureAvatar();
}

void Animator::OnDisable() {
  if (system_) system_->Remove(this);
  // While this is null, the Ensure methods look the system up in the world instead, so a disabled
  // animator can still load its content.
  system_ = nullptr;
}

// Loads the controller when its name differs from the one loaded last, and resets what was built
// on the old one. A failed load is remembered too: with the same name the next call returns false
// without asking the system again.
bool Animator::EnsureController() {
  const std::string& name = controller.name();
  if (controllerLoaded_ && name == loadedController_) return def_ != nullptr;
  controllerLoaded_ = true;
  loadedController_ = name;
  AnimationSystem& system = system_ ? *system_ : World::Get().System<AnimationSystem>();
  def_ = name.empty() ? nullptr : system.Controller(name);
  params_.Reset(def_.get());
  // layers_ gets one entry per layer of the definition, and none without a controller; code that
  // indexes both with one number relies on this.
  layers_.assign(def_ ? def_->layers.size() : 0, LayerPlayback{});
  for (size_t i = 0; i < layers_.size(); ++i) layers_[i].Enter(def_->layers[i].defaultState, 0);
  // Events and a target match gathered under the old controller must not act on the new one, whose
  // state numbers mean other states.
  due_.clear();
  match_ = {};
  return def_ != nullptr;
}

void Animator::EnsureAvatar() {
  // The flag makes the first call bind even when the avatar name is empty and therefore equals an
  // empty boundAvatar_.
  if (avatarBound_ && avatar.name() == boundAvatar_) return;
  avatarBound_ = true;
  boundAvatar_ = avatar.name();
  AnimationSystem& system = system_ ? *system_ : World::Get().System<AnimationSystem>();
  avatarDef_ = avatar.empty() ? nullptr : system.Avatar(avatar.name());
  pose_.Bind(transform(), avatarDef_.get(), name());
}

void Animator::Report(const std::string& key, const std::string& message) {
  // The key, not the message, decides what counts as the same fault, so a key must include
  // whatever should be reported separately, such as the parameter name.
  if (reported_.insert(key).second) Log::Error("Animator: " + message, name());
}

// A negative, zero or non-finite speed pauses playback; states do not run backward.
float Animator::PlaybackSpeed() const { return std::isfinite(speed) && speed > 0 ? speed : 0.0f; }

// ---- Parameters ----

void Animator::ReportNoController() {
  Report("controller", (controller.empty() ? std::string("no controller")
                                           : "the controller '" + controller.name() + "' could not be loaded") +
                           "; parameters and states do nothing");
}

AnimatorParameterKey::AnimatorParameterKey(std::string_view name) : hash_(AnimatorNameHash(name)), name_(name) {}

// A key made from a bare hash has no name, so a message shows the number, such as "#1234".
std::string AnimatorParameterKey::Label() const { return name_.empty() ? "#" + std::to_string(hash_) : std::string(name_); }

std::optional<AnimatorControllerParameterType> Animator::GetParameterType(AnimatorParameterKey parameter) {
  if (!EnsureController()) return std::nullopt;
  const int i = def_->FindParameter(parameter.hash());
  if (i < 0) return std::nullopt;
  return def_->parameters[static_cast<size_t>(i)].type;
}

// The common gate of the parameter accessors: it returns an index into the definition's
// parameters, or -1 after reporting why there is none. Callers just skip the write or return a
// zero value.
int Animator::Parameter(const AnimatorParameterKey& key, ParamType type, bool triggerOrBool) {
  if (!EnsureController()) {
    ReportNoController();
    return -1;
  }
  const int i = def_->FindParameter(key.hash());
  if (i < 0) {
    const std::string label = key.Label();
    Report("parameter " + label, "no parameter '" + label + "' in '" + def_->name + "'");
    return -1;
  }
  const AnimatorParameterDef& p = def_->parameters[i];
  // The flag widens the test for reading alone: GetBool accepts a trigger, while SetBool on the
  // same trigger is reported and refused.
  const bool fits = p.type == type || (triggerOrBool && (p.type == ParamType::Bool || p.type == ParamType::Trigger));
  if (!fits) {
    Report("type " + p.name, "parameter '" + p.name + "' is a " + TypeName(p.type) + ", not a " + TypeName(type));
    return -1;
  }
  return i;
}

void Animator::WriteFloat(int i, float value, float dampTime, float deltaTime) {
  if (i < 0) return;
  // A NaN stored here would reach the root motion terms that read this parameter, so the old value
  // is kept.
  if (!std::isfinite(value) || !std::isfinite(dampTime) || !std::isfinite(deltaTime)) {
    Report("finite " + def_->parameters[i].name,
           "parameter '" + def_->parameters[i].name + "' keeps its value: it was given a number that is not finite");
    return;
  }
  params_.SetFloatDamped(i, value, dampTime, deltaTime);
}

void Animator::SetFloat(AnimatorParameterKey p, float value) { WriteFloat(Parameter(p, ParamType::Float), value, 0, 0); }
void Animator::SetFloat(AnimatorParameterKey p, float value, float dampTime, float deltaTime) {
  WriteFloat(Parameter(p, ParamType::Float), value, dampTime, deltaTime);
}
float Animator::GetFloat(AnimatorParameterKey p) {
  const int i = Parameter(p, ParamType::Float);
  return i < 0 ? 0.0f : params_.Float(i);
}
void Animator::SetInteger(AnimatorParameterKey p, int value) {
  if (const int i = Parameter(p, ParamType::Int); i >= 0) params_.SetInt(i, value);
}
int Animator::GetInteger(AnimatorParameterKey p) {
  const int i = Parameter(p, ParamType::Int);
  return i < 0 ? 0 : params_.Int(i);
}
void Animator::SetBool(AnimatorParameterKey p, bool value) {
  if (const int i = Parameter(p, ParamType::Bool); i >= 0) params_.SetBool(i, value);
}
bool Animator::GetBool(AnimatorParameterKey p) {
  const int i = Parameter(p, ParamType::Bool, true);
  return i >= 0 && params_.Bool(i);
}
void Animator::SetTrigger(AnimatorParameterKey p) {
  // A trigger uses the same storage as a bool, which is why GetBool can read it. Setting it twice
  // before it is cleared is the same as setting it once.
  if (const int i = Parameter(p, ParamType::Trigger); i >= 0) params_.SetBool(i, true);
}
void Animator::ResetTrigger(AnimatorParameterKey p) {
  if (const int i = Parameter(p, ParamType::Trigger); i >= 0) params_.SetBool(i, false);
}

// ---- States ----

const AnimatorLayerDef* Animator::Layer(int layer, const char* what) {
  // Null means the fault is already reported. After a non-null result the caller may index layers_
  // with the same number.
  if (!EnsureController()) {
    ReportNoController();
    return nullptr;
  }
  if (layer < 0 || layer >= static_cast<int>(def_->layers.size())) {
    Report(std::string("layer ") + what + std::to_string(layer),
           std::string(what) + ": no layer " + std::to_string(layer) + " in '" + def_->name + "'");
    return nullptr;
  }
  return &def_->layers[layer];
}

int Animator::layerCount() { return EnsureController() ? static_cast<int>(def_->layers.size()) : 0; }

int Animator::GetLayerIndex(std::string_view layerName) {
  if (!EnsureController()) return -1;
  for (size_t i = 0; i < def_->layers.size(); ++i) {
    if (def_->layers[i].name == layerName) return static_cast<int>(i);
  }
  // An unknown name is not reported. Passed on to Play or CrossFade, -1 does not fail: it means a
  // search through the layers.
  return -1;
}

AnimatorStateInfo Animator::Info(int layer, const StatePlayback& p) const {
  AnimatorStateInfo info;
  const AnimatorLayerDef& l = def_->layers[layer];
  // No state gives an info with its default contents. The layer number itself is not checked here;
  // callers do that through Layer.
  if (p.state < 0) return info;
  const AnimatorStateDef& s = l.states[p.state];
  info.name = s.name;
  info.layerName = l.name;
  info.shortNameHash = s.shortNameHash;
  info.fullPathHash = s.fullPathHash;
  info.normalizedTime = static_cast<float>(p.time);
  info.length = s.length;
  info.speed = s.speed;
  info.loop = s.loop;
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) {
  if (!Layer(layer, "GetCurrentAnimatorStateInfo")) return {};
  return Info(layer, layers_[layer].current());
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) {
  if (!Layer(layer, "GetNextAnimatorStateInfo") || !layers_[layer].inTransition()) return {};
  return Info(layer, layers_[layer].next());
}

bool Animator::IsInTransition(int layer) { return Layer(layer, "IsInTransition") && layers_[layer].inTransition(); }

// The layer is both input and output. Zero or above searches that layer alone; a negative number
// searches them in order and is replaced by the first layer holding the state. When this returns
// false the outputs must not be used.
bool Animator::FindState(int stateHash, std::string_view label, int& layer, int& state) {
  if (layer >= 0) {
    const AnimatorLayerDef* l = Layer(layer, "state lookup");
    if (!l) return false;
    state = l->FindState(stateHash);
    if (state >= 0) return true;
    Report("state " + std::string(label) + " " + std::to_string(layer),
           "no state '" + std::string(label) + "' in layer '" + l->name + "' of '" + def_->name + "'");
    return false;
  }
  // Asking for layer 0 reports a missing controller, or one without layers, before the search.
  if (!Layer(0, "state lookup")) return false;
  for (size_t i = 0; i < def_->layers.size(); ++i) {
    state = def_->layers[i].FindState(stateHash);
    if (state >= 0) {
      layer = static_cast<int>(i);
      return true;
    }
  }
  Report("state " + std::string(label), "no state '" + std::string(label) + "' in '" + def_->name + "'");
  return false;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  int state = -1;
  if (!FindState(AnimatorNameHash(stateName), stateName, layer, state)) return;
  LayerPlayback& l = layers_[layer];
  if (!std::isfinite(normalizedTime)) {  // no time given
    // Without a time, a state that is already playing carries on, so Play can be called again each
    // frame. Giving a time restarts it, even at 0, and so does a call during a transition.
    if (l.current().state == state && !l.inTransition()) return;
    normalizedTime = 0;
  }
  l.Enter(state, std::max(0.0f, normalizedTime));
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
  if (!EnsureController()) {
    // Called for its report of the missing controller; the result is not needed.
    Layer(0, "Play");
    return;
  }
  // The name, when some layer knows the hash, so that a fault reads well.
  for (const AnimatorLayerDef& l : def_->layers) {
    if (const int s = l.FindState(stateHash); s >= 0) {
      Play(l.states[s].name, layer, normalizedTime);
      return;
    }
  }
  int state = -1;
  // No layer knows the hash at this point, so this lookup must fail. It is made for the message it
  // logs.
  FindState(stateHash, "#" + std::to_string(stateHash), layer, state);
}

void Animator::StartCrossFade(std::string_view stateName, int layer, double duration, bool normalized, float offset) {
  int state = -1;
  if (!FindState(AnimatorNameHash(stateName), stateName, layer, state)) return;
  if (!std::isfinite(duration) || !std::isfinite(offset)) {
    Report("crossfade " + std::string(stateName), "a cross-fade into '" + std::string(stateName) +
                                                      "' needs a finite duration and offset");
    return;
  }
  LayerPlayback& l = layers_[layer];
  // A normalized duration is a share of the state being left, not of the one entered: 0.25 of a
  // current state 2 seconds long blends for 0.5 seconds.
  if (normalized) duration *= def_->layers[layer].states[l.current().state].length;
  l.BlendTo(state, std::max(0.0, duration), std::max(0.0f, offset));
}

void Animator::CrossFade(std::string_view stateName, float normalizedDuration, int layer, float normalizedOffset) {
  StartCrossFade(stateName, layer, normalizedDuration, true, normalizedOffset);
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer, float normalizedOffset) {
  StartCrossFade(stateName, layer, seconds, false, normalizedOffset);
}

// ---- Bones ----

bool Animator::isHuman() {
  EnsureAvatar();
  return pose_.humanoid();
}

Transform* Animator::GetBoneTransform(HumanBodyBones bone) {
  EnsureAvatar();
  if (!pose_.humanoid()) {
    Report("humanoid", avatar.empty() ? std::string("bones need a humanoid avatar, and none is set")
                                      : "bones need a humanoid avatar; '" + avatar.name() + "' is not one");
    return nullptr;
  }
  return pose_.Bone(bone);
}

void Animator::SetBoneLocalRotation(HumanBodyBones bone, Quaternion rotation) {
  if (!Finite(rotation)) return;
  if (Transform* t = GetBoneTransform(bone)) t->SetLocalRotation(rotation.Normalized());
}

void Animator::SetLookAtPosition(Vector3 position) {
  if (!Finite(position)) return;
  lookAtPosition_ = position;
  // Nothing in these methods clears the flag again: once a target is set, the look-at runs each
  // frame while its weight is above 0.
  lookAtSet_ = true;
}

void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float /*eyesWeight*/,
                               float clampWeight) {
  lookAtWeight_ = Weight(weight);
  lookAtBodyWeight_ = Weight(bodyWeight);
  lookAtHeadWeight_ = Weight(headWeight);
  lookAtClampWeight_ = Weight(clampWeight);
}

// ---- The frame's phases ----

void Animator::RestorePose() {
  // Back to rest before anything is posed, so the last frame's feet and look-at rotations do not
  // carry over into this one.
  EnsureAvatar();
  pose_.RestoreRest();
}

void Animator::AdvanceStates(float deltaTime) {
  // Cleared before the controller is checked, so a frame without one moves nothing and raises no
  // leftover events.
  due_.clear();
  velocity_ = deltaPosition_ = airborneVelocity_ = Vector3::zero();
  rootMotionWeight_ = airborneWeight_ = 0;
  if (!EnsureController()) return;
  const double seconds = static_cast<double>(deltaTime) * PlaybackSpeed();
  for (size_t i = 0; i < layers_.size(); ++i) layers_[i].Advance(def_->layers[i], params_, seconds, due_);
  ComputeMotion(deltaTime);
}

void Animator::ComputeMotion(float deltaTime) {
  // Root motion and feet come from layer 0: its current state, blended with
  // the next one during a transition.
  const AnimatorLayerDef& layer = def_->layers[0];
  const LayerPlayback& l = layers_[0];
  // At a blend of 0.3 the current state weighs 0.7 and the next 0.3. Outside a transition the next
  // state gets 0 and is skipped below.
  const float blend = l.blend();
  const struct {
    const StatePlayback* playback;
    float weight;
  } parts[] = {{&l.current(), 1 - blend}, {&l.next(), l.inTransition() ? blend : 0.0f}};
  Vector3 local, airborneLocal;
  float lift = 0, stride = 0, cycle = 0, cycleWeight = 0;
  for (const auto& part : parts) {
    if (!(part.weight > 0) || part.playback->state < 0) continue;
    const AnimatorStateDef& s = layer.states[part.playback->state];
    Vector3 own;
    for (const RootMotionTermDef& term : s.rootMotion) {
      // A negative parameter index marks a term that depends on no parameter; it is evaluated at
      // 0.
      const float value = term.parameter >= 0 ? params_.Number(term.parameter) : 0.0f;
      own += term.direction * (term.Evaluate(value) * part.weight);
    }
    local += own;
    // This sums the share of the blend that has root motion. ApplyBuiltinRootMotion uses it to
    // decide how much of a body's own velocity survives.
    if (!s.rootMotion.empty()) rootMotionWeight_ += part.weight;
    // Airborne motion is summed a second time on its own, because only these states may drive a
    // body's height.
    if (s.airborne && !s.rootMotion.empty()) {
      airborneLocal += own;
      airborneWeight_ += part.weight;
    }
    if (s.hasFeetCycle) {
      lift += s.feet.lift * part.weight;
      stride += s.feet.stride * part.weight;
      cycle += s.feet.cycleDistance * part.weight;
      cycleWeight += part.weight;
    }
  }
  // The sum is in the object's own axes and is turned into world axes here. Playback speed is
  // already in the velocity, so the step below uses the plain frame time; scaling both would count
  // it twice.
  velocity_ = transform()->rotation() * local * PlaybackSpeed();
  airborneVelocity_ = transform()->rotation() * airborneLocal * PlaybackSpeed();
  // Finite parameters can still overflow when multiplied, and a bad velocity would spoil the
  // position for good, so such a frame stands still.
  if (!Finite(velocity_) || !Finite(airborneVelocity_)) velocity_ = airborneVelocity_ = Vector3::zero();
  deltaPosition_ = velocity_ * deltaTime;
  if (cycleWeight > 0) {
    const float groundSpeed = Vector3(velocity_.x, 0, velocity_.z).Magnitude();
    // Dividing by the weight gives the average cycle length of the states that have feet. One
    // state at weight 0.7 with a cycle of 2 sums to 1.4, and 1.4 / 0.7 is 2 again; at speed 4 and
    // a step of 0.05 the phase grows by 0.2 / 2 = 0.1. Lift and stride stay undivided, so the
    // steps fade while blending into a state without feet.
    feetPhase_ += groundSpeed * deltaTime / (cycle / cycleWeight);
    // Keeps just the fraction, so the phase wraps after a full cycle: 1.1 becomes 0.1.
    feetPhase_ -= std::floor(feetPhase_);
    // At a ground speed of 0.25 this is 0.5, which halves lift and stride; from 0.5 upward the
    // steps are full size.
    const float stepping = Mathf::Clamp01(groundSpeed / kFullStepSpeed);
    pose_.PoseFeet(*transform(), feetPhase_, lift * stepping, stride * stepping);
  }
}

void Animator::MoveRoot() {
  bool handled = false;
  // One component with the method is enough to replace the built-in motion, whatever
  // applyRootMotion says; the handler then has to move the object itself.
  for (const auto& c : gameObject()->Components()) handled = handled || c->Type().FindMethod("OnAnimatorMove");
  if (handled) {
    gameObject()->SendMessage("OnAnimatorMove");
  } else if (applyRootMotion) {
    ApplyBuiltinRootMotion();
  }
  if (!match_.active) return;
  // Checked after the motion handler, which may have played another state or changed the
  // controller.
  if (!def_ || layers_.empty() || layers_[0].current().state != match_.state) {
    match_.active = false;  // the state it belonged to has ended
    return;
  }
  Transform* t = transform();
  // Follow starts from the position after root motion, so the match corrects this frame's movement
  // instead of being moved away by it.
  const TargetMatch::Pose p = match_.Follow(layers_[0].current().time, t->position(), t->rotation(),
                                            PartPosition(match_.part));
  PlaceRoot(p.position, p.rotation, match_.mask);
}

void Animator::ApplyBuiltinRootMotion() {
  // Just one mover acts: an enabled character controller first, then an enabled body that is not
  // kinematic, then the transform directly.
  if (!(rootMotionWeight_ > 0)) return;
  if (auto* cc = GetComponent<CharacterController>(); cc && cc->enabled()) {
    cc->Move(deltaPosition_);
    return;
  }
  if (auto* body = GetComponent<Rigidbody>(); body && body->enabled() && !body->isKinematic) {
    // The animation drives the body across the ground; gravity and jumps keep
    // the height, but for the share of airborne states, which hold it up.
    const Vector3 v = body->velocity();
    // velocity_ is already weighted, so the body keeps the remaining share. With a weight of 0.4,
    // a body speed of 5 and a velocity_ of 2, the result is 5 * 0.6 + 2 = 5. The min stops
    // rounding in the summed weights from making the share negative.
    const float keep = 1 - std::min(1.0f, rootMotionWeight_);
    const float keepHeight = 1 - std::min(1.0f, airborneWeight_);
    body->SetVelocity({v.x * keep + velocity_.x, v.y * keepHeight + airborneVelocity_.y, v.z * keep + velocity_.z});
    return;
  }
  transform()->SetPosition(transform()->position() + deltaPosition_);
}

void Animator::RaiseEvents() {
  std::vector<DueEvent> due;
  // Taken out of due_ first, because a handler that changes the controller can make
  // EnsureController clear due_ in the middle of the loop.
  due.swap(due_);
  const auto keep = def_;  // a handler may change the controller
  for (const DueEvent& d : due) {
    const AnimationEventDef& e = *d.event;
    bool received = false;
    // Looked up again for each event, since an earlier handler may have added or removed
    // components.
    for (const auto& c : gameObject()->Components()) received = received || c->Type().FindMethod(e.function);
    if (!received) {
      Report("event " + e.function, "animation event '" + e.function + "' has no receiver on the object");
      continue;
    }
    gameObject()->SendMessage(e.function, e.argument);
  }
}

void Animator::RunInverseKinematics() {
  if (def_) {
    const auto keep = def_;
    for (size_t i = 0; i < keep->layers.size(); ++i) {
      // The layer index is the argument, so one handler can serve several layers and tell them
      // apart.
      if (keep->layers[i].ikPass) gameObject()->SendMessage("OnAnimatorIK", static_cast<int>(i));
    }
  }
  // Runs after the handlers, so a target or weight set in OnAnimatorIK takes effect in the same
  // frame.
  if (lookAtSet_ && lookAtWeight_ > 0) {
    // Each part weight is scaled by the overall one: 0.8 overall and 0.5 for the head give 0.4. A
    // higher clamp weight passes a smaller last number: 0 gives 180, 0.5 gives 90 and 1 gives 0.
    pose_.LookAt(*transform(), lookAtPosition_, lookAtWeight_ * lookAtHeadWeight_, lookAtWeight_ * lookAtBodyWeight_,
                 (1 - lookAtClampWeight_) * 180);
  }
}

// ---- Target matching ----

Vector3 Animator::PartPosition(AvatarTarget part) const {
  HumanBodyBones bone = HumanBodyBones::LastBone;
  switch (part) {
    case AvatarTarget::Root: break;
    case AvatarTarget::Body: bone = HumanBodyBones::Hips; break;
    case AvatarTarget::LeftFoot: bone = HumanBodyBones::LeftFoot; break;
    case AvatarTarget::RightFoot: bone = HumanBodyBones::RightFoot; break;
    case AvatarTarget::LeftHand: bone = HumanBodyBones::LeftHand; break;
    case AvatarTarget::RightHand: bone = HumanBodyBones::RightHand; break;
  }
  const Transform* t = pose_.Bone(bone);
  // When no bone comes back, the object's own position is used, so the match then acts as if the
  // root had been asked for.
  return (t ? t : transform())->position();
}

void Animator::PlaceRoot(Vector3 position, Quaternion rotation, const MatchTargetWeightMask& mask) {
  transform()->SetPositionAndRotation(position, rotation);
  // The match owns the weighted axes: the body keeps no speed along them of its own.
  if (auto* body = GetComponent<Rigidbody>(); body && body->enabled() && !body->isKinematic) {
    // Scaled axis by axis: a mask of (1, 0, 0.5) turns a velocity of (4, 2, 6) into (0, 2, 3). In
    // MoveRoot this comes after root motion has set the velocity, so it also removes that part.
    body->SetVelocity(Vector3::Scale(body->velocity(), Vector3::one() - mask.positionXYZWeight));
  }
}

void Animator::MatchTarget(Vector3 matchPosition, Quaternion matchRotation, AvatarTarget part,
                           MatchTargetWeightMask weightMask, float startNormalizedTime, float targetNormalizedTime) {
  if (!Layer(0, "MatchTarget")) return;
  // The negated comparison still accepts a window whose start and end are equal.
  if (!Finite(matchPosition) || !Finite(matchRotation) || !std::isfinite(startNormalizedTime) ||
      !std::isfinite(targetNormalizedTime) || !(targetNormalizedTime >= startNormalizedTime)) {
    Report("match", "MatchTarget needs a finite target and a window whose end is not before its start");
    return;
  }
  const StatePlayback& p = layers_[0].current();
  const AnimatorStateDef& s = def_->layers[0].states[p.state];
  const Vector3 w = weightMask.positionXYZWeight;
  weightMask = MatchTargetWeightMask({Weight(w.x), Weight(w.y), Weight(w.z)}, Weight(weightMask.rotationWeight));
  const Quaternion rotation = matchRotation.Normalized();
  // A call while the match runs only moves its target; the start pose stays.
  if (!match_.active || match_.state != p.state) {
    // State time counts whole passes, while the window is given within one pass. For a looping
    // state at 2.3 the base is 2, so a window ending at 0.5 is still open and ends at 2.5; at 2.6
    // the call is ignored. A state that does not loop counts from 0.
    const double base = s.loop ? std::floor(p.time) : 0.0;
    if (p.time - base >= targetNormalizedTime) return;  // its window has passed
    // A full reset, so a start pose left from an earlier match is not blended from.
    match_ = {};
    match_.active = true;
    match_.state = p.state;
    match_.loopBase = base;
  }
  match_.position = matchPosition;
  match_.rotation = rotation;
  match_.part = part;
  match_.mask = weightMask;
  match_.start = startNormalizedTime;
  match_.end = targetNormalizedTime;
}

void Animator::InterruptMatchTarget(bool completeMatch) {
  if (!match_.active) return;
  if (completeMatch) {
    Transform* t = transform();
    // Asks for the pose at the end of the window in absolute state time, such as 2 + 0.5 = 2.5, so
    // the remaining pull happens in one step. Without completeMatch the object stays where it is.
    const TargetMatch::Pose p = match_.Follow(match_.loopBase + match_.end, t->position(), t->rotation(),
                                              PartPosition(match_.part));
    PlaceRoot(p.position, p.rotation, match_.mask);
  }
  match_.active = false;
}

}  // namespace engine
