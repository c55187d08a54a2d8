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
  const std::vector<GameObject*>& Roots() const { return roots_; }

 private:
  friend class World;
  friend class GameObject;
  friend class Transform;
  static uint64_t NextHandle() {
    static uint64_t next = 0;
    return ++next;
  }
  std::string name_;
  int buildIndex_ = -1;
  uint64_t handle_ = NextHandle();
  bool loaded_ = false;
  std::vector<GameObject*> roots_;
};

}  // namespace engine
