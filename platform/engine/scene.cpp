/*
 * Keeps a scene's roots in order while making removal cheap: a root leaves a null place behind,
 * and Compact later closes the gaps and renumbers rootIndex_.
 */
#include "platform/engine/scene.h"

#include <algorithm>
#include "platform/engine/game_object.h"

namespace engine {

void Scene::AddRoot(GameObject* go) {
  go->rootIndex_ = static_cast<uint32_t>(roots_.size());
  roots_.push_back(go);
}

void Scene::RemoveRoot(GameObject* go) {
  size_t at = go->rootIndex_;
  // The stored index counts only if that place holds `go`; otherwise search, and ignore an unknown
  // root.
  if (at >= roots_.size() || roots_[at] != go) {
    const auto it = std::find(roots_.begin(), roots_.end(), go);
    if (it == roots_.end()) return;
    at = static_cast<size_t>(it - roots_.begin());
  }
  if (at + 1 == roots_.size()) {
    roots_.pop_back();
    // Trailing holes go too, so a list emptied from the back never compacts.
    while (!roots_.empty() && !roots_.back()) {
      roots_.pop_back();
      --holes_;
    }
    return;
  }
  roots_[at] = nullptr;
  // With 5 places the third hole compacts, as 6 > 5.
  if (++holes_ * 2 > roots_.size()) Compact();
}

void Scene::Compact() const {
  if (holes_ == 0) return;
  std::erase(roots_, nullptr);
  holes_ = 0;
  for (size_t i = 0; i < roots_.size(); ++i) roots_[i]->rootIndex_ = static_cast<uint32_t>(i);
}

}  // namespace engine
