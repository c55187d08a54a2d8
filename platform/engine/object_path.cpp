/*
 * Collects names from the object up to its root, then joins them in reverse with '/'.
 */
#include "platform/engine/object_path.h"

#include <vector>
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace engine {

std::string ObjectPath(const GameObject* object) {
  if (!object) return {};
  std::vector<const std::string*> names;
  // Stores pointers into the objects' own names, which stay unchanged until the path is joined.
  for (const Transform* t = object->transform(); t; t = t->parent()) names.push_back(&t->gameObject()->name());
  std::string path;
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    if (!path.empty()) path += '/';
    path += **it;
  }
  return path;
}

}  // namespace engine
