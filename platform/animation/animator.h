#pragma once
// The Animator: a character's animation as the game sees it. It runs the
// state machine of its controller (content/animators/<controller>.json, see
// animator_controller.h) on named parameters, finds the humanoid bones
// through its avatar (content/avatars/<avatar>.json, see
// avatar_definition.h), and moves the character by root motion. Its work
// happens in the frame's animation step (animation_system.h).
//
// By-name callbacks on components of the same object, declared with
// TypeBuilder::Method like any method callable by name:
//   "OnAnimatorMove"     after the states advance; when a component declares
//                        it, root motion is left to it (deltaPosition, velocity,
//                        ApplyBuiltinRootMotion).
//   "OnAnimatorIK" (int) once per layer with "ikPass", with the layer index,
//                        after root motion and the animation events. The pose
//                        it sees was restored to rest this frame, so what it
//                        changes lasts one frame and never piles up.
// Animation events call by-name methods of the object's components.
//
// Faults never stop the game: an unknown parameter, a parameter of another
// type, an unknown state or layer, or a missing or faulty content file is
// logged (once per name) and the call does nothing or reads as 0.
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>
#include "platform/animation/animator_parameters.h"
#include "platform/animation/human_bones.h"
#include "platform/animation/layer_playback.h"
#include "platform/animation/skeleton_pose.h"
#include "platform/animation/target_match.h"
#include "platform/engine/asset.h"
#include "platform/engine/type_registry.h"

namespace engine {

class AnimationSystem;
struct AnimatorControllerKind {};
using RuntimeAnimatorController = AssetRef<AnimatorControllerKind>;

// A parameter by its name or by its hash (Animator::StringToHash).
class AnimatorParameterKey {
 public:
  AnimatorParameterKey(std::string_view name);
  AnimatorParameterKey(const char* name) : AnimatorParameterKey(std::string_view(name)) {}
  AnimatorParameterKey(const std::string& name) : AnimatorParameterKey(std::string_view(name)) {}
  AnimatorParameterKey(int hash) : hash_(hash) {}
  int hash() const { return hash_; }
  std::string Label() const;  // the name, or "#hash"

 private:
  int hash_;
  std::string_view name_;  // lives as long as the call it is passed to
};

struct AnimatorStateInfo {
  std::string name;  // empty when the layer has no state (no controller)
  std::string layerName;
  int shortNameHash = 0;
  int fullPathHash = 0;  // of "Layer.State"
  float normalizedTime = 0;
  float length = 0;
  float speed = 1;
  bool loop = false;
  // The state's own name, or its full "Layer.State" path.
  bool IsName(std::string_view n) const { return !name.empty() && (n == name || n == layerName + "." + name); }
};

class Animator : public Component {
 public:
  static void Describe(TypeBuilder<Animator>& t);
  static int StringToHash(std::string_view name);

  // Editor-visible. Changing the controller or the avatar takes effect at
  // the next use (the parameters go back to their defaults with a new controller).
  RuntimeAnimatorController controller;
  Avatar avatar;
  bool applyRootMotion = true;
  float speed = 1;  // playback speed of states and root motion; not finite or below 0 plays as 0

  // ---- Parameters, by name or by StringToHash ----
  void SetFloat(AnimatorParameterKey parameter, float value);
  // Eases toward `value` with a damping time of `dampTime` over `deltaTime` seconds.
  void SetFloat(AnimatorParameterKey parameter, float value, float dampTime, float deltaTime);
  float GetFloat(AnimatorParameterKey parameter);
  void SetInteger(AnimatorParameterKey parameter, int value);
  int GetInteger(AnimatorParameterKey parameter);
  void SetBool(AnimatorParameterKey parameter, bool value);
  bool GetBool(AnimatorParameterKey parameter);  // a trigger reads as set or not
  // A trigger stays set until a transition that tests it is taken, or it is reset.
  void SetTrigger(AnimatorParameterKey parameter);
  void ResetTrigger(AnimatorParameterKey parameter);
  // The type of the controller's parameter of that name; none when it has
  // no such parameter (nothing is logged: a question, not a use).
  std::optional<AnimatorControllerParameterType> GetParameterType(AnimatorParameterKey parameter);

  // ---- States ----
  int layerCount();
  int GetLayerIndex(std::string_view layerName);  // -1 when there is none
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer);
  // The state being blended into; an empty info outside a transition.
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer);
  bool IsInTransition(int layer);
  // Jumps to the state at once. Layer -1: the first layer that has it. With
  // no time given, a state that is already current goes on where it is.
  void Play(std::string_view stateName, int layer = -1,
            float normalizedTime = -std::numeric_limits<float>::infinity());
  void Play(int stateHash, int layer = -1, float normalizedTime = -std::numeric_limits<float>::infinity());
  // Blends into the state over a share of the current state's length...
  void CrossFade(std::string_view stateName, float normalizedDuration, int layer = -1, float normalizedOffset = 0);
  // ... or over seconds.
  void CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer = -1, float normalizedOffset = 0);

  // ---- Bones ----
  bool isHuman();
  // Null when the avatar is not humanoid or does not map the bone.
  Transform* GetBoneTransform(HumanBodyBones bone);
  // Sets the bone's local rotation at once (for the IK handlers); the rest
  // pose comes back at the next frame's animation step.
  void SetBoneLocalRotation(HumanBodyBones bone, Quaternion rotation);
  // Turns the head (and the spine by bodyWeight) toward the point after the
  // IK handlers. clampWeight 0 lets it turn all the way round, 1 not at all.
  void SetLookAtPosition(Vector3 position);
  void SetLookAtWeight(float weight, float bodyWeight = 0, float headWeight = 1, float eyesWeight = 0,
                       float clampWeight = 0.5f);

  // ---- Root motion, as of this frame's animation step ----
  Vector3 deltaPosition() const { return deltaPosition_; }
  Quaternion deltaRotation() const { return Quaternion::identity(); }
  Vector3 velocity() const { return velocity_; }  // world units per second
  // Moves the character by this frame's root motion: through its character
  // controller, else its (non-kinematic) rigid body's horizontal velocity,
  // else its transform. States without root motion leave it alone.
  void ApplyBuiltinRootMotion();

  // ---- Target matching (layer 0's current state) ----
  // From normalised time `startNormalizedTime` to `targetNormalizedTime` of
  // the current state, pulls the character so that `part` reaches the target
  // at the end of the window. Calling it again while it runs updates the
  // target; a window that has already passed is ignored.
  void MatchTarget(Vector3 matchPosition, Quaternion matchRotation, AvatarTarget part,
                   MatchTargetWeightMask weightMask, float startNormalizedTime, float targetNormalizedTime = 1);
  bool isMatchingTarget() const { return match_.active; }
  // Stops matching; with completeMatch the character is placed on the target first.
  void InterruptMatchTarget(bool completeMatch = true);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AnimationSystem;
  // The frame's phases, run by the animation system.
  void RestorePose();
  void AdvanceStates(float deltaTime);
  void MoveRoot();
  void RaiseEvents();
  void RunInverseKinematics();

  // By-name forms for buttons, delayed calls and messages.
  void PlayNamed(std::string state);
  void TriggerNamed(std::string parameter);

  // Loads the controller or binds the avatar when its name has changed.
  bool EnsureController();
  void EnsureAvatar();
  void ReportNoController();
  // Index of the parameter, or -1 (logged once) when it is missing or of another type.
  int Parameter(const AnimatorParameterKey& key, AnimatorControllerParameterType type, bool triggerOrBool = false);
  // Sets parameter `i` (none when -1), eased when dampTime is above 0; refuses numbers that are not finite.
  void WriteFloat(int i, float value, float dampTime, float deltaTime);
  const AnimatorLayerDef* Layer(int layer, const char* what);
  AnimatorStateInfo Info(int layer, const StatePlayback& p) const;
  // Layer and state of a name or hash for Play and CrossFade; false (logged) when none has it.
  bool FindState(int stateHash, std::string_view label, int& layer, int& state);
  void StartCrossFade(std::string_view stateName, int layer, double seconds, bool normalized, float offset);
  void ComputeMotion(float deltaTime);
  Vector3 PartPosition(AvatarTarget part) const;
  void PlaceRoot(Vector3 position, Quaternion rotation, const MatchTargetWeightMask& mask);
  void Report(const std::string& key, const std::string& message);
  float PlaybackSpeed() const;

  AnimationSystem* system_ = nullptr;  // while registered
  std::shared_ptr<const AnimatorControllerDef> def_;
  std::string loadedController_;
  bool controllerLoaded_ = false;
  std::shared_ptr<const AvatarDef> avatarDef_;
  std::string boundAvatar_;
  bool avatarBound_ = false;

  AnimatorParameters params_;
  std::vector<LayerPlayback> layers_;
  std::vector<DueEvent> due_;
  std::vector<AnimationEventDef> raising_;
  SkeletonPose pose_;
  TargetMatch match_;

  Vector3 velocity_, deltaPosition_;
  float rootMotionWeight_ = 0;  // share of this frame's blend that drives the root
  float airborneWeight_ = 0;    // share of it that drives the height as well
  Vector3 airborneVelocity_;    // what the airborne share moves the root by
  double feetPhase_ = 0;

  bool lookAtSet_ = false;
  Vector3 lookAtPosition_;
  float lookAtWeight_ = 0, lookAtBodyWeight_ = 0, lookAtHeadWeight_ = 1, lookAtClampWeight_ = 0.5f;

  std::set<std::string> reported_;
};

}  // namespace engine
