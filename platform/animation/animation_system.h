#pragma once
// The frame's animation step (FrameSlot::Animation, after the timed routines
// and tweens, before LateUpdate; see frame_order.h). Over every enabled
// Animator on an active object, in creation order, one phase after another:
// the rest pose is restored, the state machines advance, root motion moves
// the characters (and target matching pulls them), animation events call
// their methods, and the inverse-kinematics handlers run.
//
// It also keeps the world's animation content: each controller and avatar
// file is read once per world; a file that cannot be read or has a fault is
// logged once (naming the file and the place) and reads as missing.
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "platform/animation/animator_controller.h"
#include "platform/animation/avatar_definition.h"
#include "platform/engine/world.h"

namespace engine {

class Animator;

class AnimationSystem final : public EngineSystem {
 public:
  static std::vector<FrameSlot> Slots() { return {FrameSlot::Animation}; }
  static int Order() { return 0; }

  void Run(FrameSlot slot) override;

  void Add(Animator* animator);
  void Remove(const Animator* animator);

  // Null when the file is missing or faulty (logged once per name).
  std::shared_ptr<const AnimatorControllerDef> Controller(const std::string& name);
  std::shared_ptr<const AvatarDef> Avatar(const std::string& name);

 private:
  template <class Def>
  std::shared_ptr<const Def> Load(std::map<std::string, std::shared_ptr<const Def>>& cache, const char* folder,
                                  const std::string& name, Def (*read)(const Value&, const std::string&));
  std::vector<Ref<Animator>> animators_;  // in creation order
  std::map<std::string, std::shared_ptr<const AnimatorControllerDef>> controllers_;
  std::map<std::string, std::shared_ptr<const AvatarDef>> avatars_;
};

}  // namespace engine
