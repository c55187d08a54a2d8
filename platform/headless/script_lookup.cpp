/*
 * Tries a path first, then GameObject::Find, and last walks the objects for an equal name; among
 * duplicates, the first the walk meets is returned.
 */
#include "platform/headless/script_lookup.h"

#include "platform/engine/world.h"

namespace engine {

GameObject* FindScriptObject(const std::string& name) {
  World& w = World::Get();
  if (GameObject* go = w.FindByPath(name)) return go;
  if (GameObject* go = GameObject::Find(name)) return go;
  GameObject* found = nullptr;
  w.ForEachObject(
      [&](GameObject* go) {
        if (go->name() == name) {
          found = go;
          return false;
        }
        return true;
      },
      true);
  return found;
}

}  // namespace engine
