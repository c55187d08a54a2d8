/*
 * Steps the enabled animators through the frame's phases and loads controller and avatar files
 * through one cached loader. Add and Remove keep the list sorted by instance id, while Run works
 * on a copy of it, so handlers can change the list in mid-frame. Load stores failures as well as
 * results, so a second request for the same name does not touch the disk.
 */
#include "platform/animation/animation_system.h"

#include <algorithm>
#include "platform/animation/animator.h"
#include "platform/animation/content_reader.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/engine/time.h"

namespace engine {

namespace {
// Content names are plain relative names: no way out of their folder.
bool SafeContentName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
  size_t start = 0;
  // The loop also runs with start equal to the size, which catches a trailing slash: in "hero/"
  // the second part starts at 5, is empty and is refused. A last part that passes sets start to
  // size + 1 and ends the loop.
  while (start <= name.size()) {
    const size_t slash = std::min(name.find('/', start), name.size());
    const std::string_view part(name.data() + start, slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = slash + 1;
  }
  return true;
}
}  // namespace

void AnimationSystem::Add(Animator* animator) {
  Ref<Animator> ref(animator);
  // References to destroyed animators must go first, because the search below dereferences the
  // entries it compares.
  std::erase_if(animators_, [](const Ref<Animator>& r) { return !r.get(); });
  const auto at = std::lower_bound(animators_.begin(), animators_.end(), animator->InstanceId(),
                                   [](const Ref<Animator>& r, uint64_t id) { return r.get()->InstanceId() < id; });
  if (at != animators_.end() && *at == ref) return;
  animators_.insert(at, ref);
}

void AnimationSystem::Remove(const Animator* animator) {
  std::erase_if(animators_, [animator](const Ref<Animator>& r) { return !r.get() || r.get() == animator; });
}

void AnimationSystem::Run(FrameSlot) {
  std::erase_if(animators_, [](const Ref<Animator>& r) { return !r.get(); });
  // A handler may disable or destroy an animator, or enable another: each
  // phase looks again at who is still running, and one enabled during the
  // step joins at the next frame.
  const std::vector<Ref<Animator>> running = animators_;
  const float dt = Time::deltaTime();
  // A phase finishes for the whole list before the next begins, so an event handler sees the other
  // running animators with this frame's root motion already applied.
  auto phase = [&](const char* what, void (*run)(Animator&, float)) {
    for (const Ref<Animator>& r : running) {
      Animator* a = r.get();
      if (!a || !a->isActiveAndEnabled()) continue;
      World::Guard(what, a, [&] { run(*a, dt); });
    }
  };
  phase("pose reset", [](Animator& a, float) { a.RestorePose(); });
  phase("state update", [](Animator& a, float t) { a.AdvanceStates(t); });
  phase("root motion", [](Animator& a, float) { a.MoveRoot(); });
  phase("animation events", [](Animator& a, float) { a.RaiseEvents(); });
  phase("inverse kinematics", [](Animator& a, float) { a.RunInverseKinematics(); });
}

template <class Def>
std::shared_ptr<const Def> AnimationSystem::Load(std::map<std::string, std::shared_ptr<const Def>>& cache,
                                                 const char* folder, const std::string& name,
                                                 Def (*read)(const Value&, const std::string&)) {
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  // The null entry is stored before anything can fail, so an early return leaves the failure
  // remembered. References into a std::map survive later inserts, so the slot can be filled at the
  // end.
  std::shared_ptr<const Def>& slot = cache[name];
  const std::string label = std::string(folder) + "/" + name + ".json";
  if (!SafeContentName(name)) {
    Log::Error("animation: '" + name + "' is not a content name (" + folder + ")");
    return slot;
  }
  const std::string path = ContentFolder::File(label);
  const std::optional<std::string> text = ReadFile(path);
  if (!text) {
    Log::Error("animation: cannot read " + path);
    return slot;
  }
  try {
    Def def = read(ParseJson(*text), label);
    def.name = name;
    // Animators that name the same file share this one definition, hence the const.
    slot = std::make_shared<const Def>(std::move(def));
  } catch (const JsonError& e) {
    Log::Error("animation: " + label + ":" + std::to_string(e.Line()) + ":" + std::to_string(e.Column()) + ": " +
               e.what());
  } catch (const AnimationContentError& e) {
    Log::Error(std::string("animation: ") + e.what());
  }
  return slot;
}

std::shared_ptr<const AnimatorControllerDef> AnimationSystem::Controller(const std::string& name) {
  return Load(controllers_, "animators", name, &ReadAnimatorController);
}

std::shared_ptr<const AvatarDef> AnimationSystem::Avatar(const std::string& name) {
  return Load(avatars_, "avatars", name, &ReadAvatar);
}

}  // namespace engine
