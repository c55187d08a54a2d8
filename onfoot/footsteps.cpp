/*
 * Per-frame polling of the animator drives everything here: Update follows one foot's height,
 * TryStep decides whether that height has stopped climbing, and DrawClip picks the sound. The two
 * peaks oldDist and maxDist carry the decision from frame to frame and go back to zero with each
 * step taken.
 */
#include "onfoot/footsteps.h"

#include <algorithm>
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/engine/debug.h"
#include "platform/engine/transform.h"

namespace game {

void Footsteps::Awake() {
  anim = GetComponent<Animator>();
  if (anim) FindFeet();
  else Debug::LogWarning("Footsteps: no animator beside it; no step sounds", this);
  groundedBool = Animator::StringToHash("Grounded");
  coverBool = Animator::StringToHash("Cover");
  aimBool = Animator::StringToHash("Aim");
  crouchFloat = Animator::StringToHash("Crouch");
}

void Footsteps::Start() {
  if (Animator* a = anim.get()) grounded = a->GetBool(groundedBool);
}

void Footsteps::FindFeet() {
  Animator& a = *anim;
  lFoot = a.GetBoneTransform(HumanBodyBones::LeftFoot);
  rFoot = a.GetBoneTransform(HumanBodyBones::RightFoot);
  feetOf_ = a.avatar;
}

// Aiming gives 0.11. In cover without aiming, a crouch value below 0.5 gives 0.17 and a higher one
// 0.11. Otherwise it is 0.15.
float Footsteps::Threshold() {
  Animator& a = *anim;
  const bool aim = a.GetBool(aimBool);
  if (a.GetBool(coverBool) || aim) return a.GetFloat(crouchFloat) < 0.5f && !aim ? 0.17f : 0.11f;
  return 0.15f;
}

void Footsteps::Update() {
  Animator* a = anim.get();
  if (!a) return;
  const bool nowGrounded = a->GetBool(groundedBool);
  // The result is ignored, so landing does not change which foot is tracked.
  if (!grounded && nowGrounded) TryStep();  // landing
  grounded = nowGrounded;
  const float threshold = Threshold();
  if (!grounded || !(a->velocity().Magnitude() > kMinSpeed)) return;
  // Must come before maxDist is raised: TryStep tells a rising foot by the peak having grown this
  // frame.
  oldDist = maxDist;
  if (a->avatar != feetOf_) FindFeet();
  Transform* foot = (step == Foot::LEFT ? lFoot : rFoot).get();
  if (!foot) return;
  dist = foot->position().y - transform()->position().y;
  maxDist = std::max(maxDist, dist);
  if (dist <= threshold && TryStep()) step = step == Foot::LEFT ? Foot::RIGHT : Foot::LEFT;
}

bool Footsteps::TryStep() {
  // With a peak of 0.20 and the foot now at 0.14, both values are 0.20 and the step counts.
  if (oldDist < maxDist) return false;
  oldDist = maxDist = 0;
  if (stepClips.empty()) {
    if (!warnedNoClips_) Debug::LogWarning("Footsteps: no step clips", this);
    warnedNoClips_ = true;
    // Still a step, so the feet keep alternating without sound.
    return true;
  }
  index = DrawClip();
  AudioSource::PlayClipAtPoint(stepClips[static_cast<size_t>(index)], transform()->position(), kVolume);
  return true;
}

int Footsteps::DrawClip() const {
  const int count = static_cast<int>(stepClips.size());
  if (count == 1) return 0;
  // The last clip is drawn too only when leaving it out would leave too few to vary.
  const int drawn = count >= 3 ? count - 1 : count;
  if (index < 0 || index >= drawn) return Random::Range(0, drawn);
  // Uniform over the others: one draw, skipping the previous clip.
  const int i = Random::Range(0, drawn - 1);
  // With four clips and index 1, drawn is 3 and i is 0 or 1; 1 moves up to 2, so clip 0 or 2
  // plays.
  return i >= index ? i + 1 : i;
}

}  // namespace game
