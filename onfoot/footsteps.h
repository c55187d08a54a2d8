#pragma once
// Step sounds from the player's animated feet: the tracked foot's height
// above the player's origin rises and falls with the walk cycle, and each
// time it comes down to the ground a step clip plays at the player's
// position, then the other foot is tracked. A foot that is low but still
// rising has not stepped: it stays tracked until it comes down, so one
// footfall sounds once. Landing plays a step too. Nothing sounds below
// walking speed or off the ground.
#include <vector>
#include "platform/animation/animator.h"
#include "platform/engine/asset.h"
#include "platform/engine/component.h"
#include "platform/engine/type_registry.h"

namespace game {
using namespace engine;

class Footsteps : public Component {
 public:
  enum class Foot { LEFT = 0, RIGHT = 1 };

  static void Describe(TypeBuilder<Footsteps>& t) { t.Field("stepClips", &Footsteps::stepClips); }

  static constexpr float kMinSpeed = 1.6f;   // units a second
  static constexpr float kVolume = 0.2f;

  // Drawn at random, never the last of the list and never the previous one
  // twice running. With fewer than three the draw takes from all of them:
  // two alternate, one repeats, none is silent.
  std::vector<AudioClip> stepClips;

  Ref<Animator> anim;
  int index = 0;  // last clip played
  Ref<Transform> lFoot, rFoot;
  float dist = 0;  // the tracked foot's height above the player's origin this frame
  int groundedBool = 0, coverBool = 0, aimBool = 0, crouchFloat = 0;
  bool grounded = false;  // "Grounded" of the previous frame
  Foot step = Foot::LEFT;  // tracked next
  float oldDist = 0, maxDist = 0;  // highest foot since the last step, before and after this frame

  void Awake() override;
  // A character put down standing has not landed: its first frame takes "Grounded" as it is.
  void Start() override;
  void Update() override;

 private:
  // The feet of the avatar the animator wears now: the character applier
  // may put another one on after this wakes.
  void FindFeet();
  float Threshold();
  // Plays a step unless the foot was still rising this frame; false then.
  bool TryStep();
  int DrawClip() const;

  Avatar feetOf_;  // the avatar lFoot and rFoot belong to
  bool warnedNoClips_ = false;
};

}  // namespace game
