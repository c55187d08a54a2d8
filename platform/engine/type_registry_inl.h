/*
 * Converts between scene objects and their components when a reference or call argument is
 * resolved to a wanted type.
 */
#pragma once
// Templates that need both the registry and the scene object (included by type_registry.h).
#include "platform/engine/game_object.h"

namespace engine::detail {

template <class T>
Object* ResolveAs(Object* named) {
  // A game object stands for its component of type T; a null input falls through and gives null.
  if (auto* go = dynamic_cast<GameObject*>(named)) {
    if constexpr (std::is_same_v<T, GameObject>) return go;
    else return go->GetComponent<T>();
  }
  if constexpr (std::is_same_v<T, GameObject>) return nullptr;
  else return dynamic_cast<T*>(named);
}

template <class T>
std::string_view RefTypeName() {
  if constexpr (std::is_same_v<T, GameObject>) {
    return "GameObject";
  } else {
    const TypeInfo* info = TypeRegistry::Of<T>();
    // The view points into the registered TypeInfo, which is never freed.
    return info ? std::string_view(info->name) : std::string_view("component");
  }
}

template <class P>
Object* ObjectArgAs(const std::any& a) {
  GameObject* go = AnyAsGameObject(a);
  Component* comp = go ? nullptr : AnyAsComponent(a);
  if constexpr (std::is_same_v<P, GameObject>) {
    if (go) return go;
    return comp ? comp->gameObject() : nullptr;
  } else {
    if (comp) {
      // The component passed in is preferred if it fits; otherwise its object is searched for a P.
      if (auto* t = dynamic_cast<P*>(comp)) return t;
      go = comp->gameObject();
    }
    return go ? go->GetComponent<P>() : nullptr;
  }
}

}  // namespace engine::detail
