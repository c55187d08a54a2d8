#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: its name, its place in the build list and its root objects in order.
class Scene {
 public:
  Scene() = default;
  Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  // Unique for the process: a scene loaded again is a new scene with a new handle.
  uint64_t handle() const { return handle_; }
  bool isLoaded() const { return loaded_; }
  const std::vector<GameObject*>& Roots() const {
    Compact();
    return roots_;
  }

 private:
  friend class World;
  friend class GameObject;
  friend class Transform;
  // A root leaves its place empty, so that unloading many roots stays linear;
  // the list closes up once half of it is empty, or when it is read.
  void AddRoot(GameObject* go);
  void RemoveRoot(GameObject* go);
  void Compact() const;
  // Every root in order, skipping the empty places. `visit` returns false to stop.
  template <class F>
  bool ForEachRoot(F&& visit) const {
    for (size_t i = 0; i < roots_.size(); ++i) {
      if (roots_[i] && !visit(roots_[i])) return false;
    }
    return true;
  }
  static uint64_t NextHandle() {
    static uint64_t next = 0;
    return ++next;
  }
  std::string name_;
  int buildIndex_ = -1;
  uint64_t handle_ = NextHandle();
  bool loaded_ = false;
  mutable std::vector<GameObject*> roots_;
  mutable size_t holes_ = 0;
};

}  // namespace engine
