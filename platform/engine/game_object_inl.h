/*
 * Finds components by testing each one with dynamic_cast, so T can be a base class or interface as
 * well as a concrete type. The child and parent searches reuse the single-object lookups and move
 * between objects through their transforms, while the Component versions forward to the owning
 * object. Returned pointers are borrowed, since components_ keeps ownership.
 */
#pragma once
// Template members of GameObject and Component (included by game_object.h).
#include "platform/engine/transform.h"

namespace engine {

namespace detail {
// Registered type of T; throws std::logic_error naming T when it is not registered.
const TypeInfo& RequireType(const std::type_info& t);
}  // namespace detail

template <class T>
T* GameObject::AddComponent() {
  // An unregistered T throws before anything is added. The cast is unchecked, so the component
  // built from T's TypeInfo must really be a T.
  return static_cast<T*>(AddComponent(detail::RequireType(typeid(T))));
}

template <class T>
T* GameObject::GetComponent() const {
  // Exactly Transform is answered from the stored pointer, with no scan and no pendingDestroy_
  // test.
  if constexpr (std::is_same_v<T, Transform>) {
    return transform_;
  } else {
    for (const auto& c : components_) {
      if (c->pendingDestroy_) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_) {
    if (c->pendingDestroy_) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  // Ends the search for this whole branch, as nothing below an inactive object is active in the
  // hierarchy.
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (Transform* child : transform_->Children()) {
    if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  for (T* t : GetComponents<T>()) out.push_back(t);
  for (Transform* child : transform_->Children()) {
    for (T* t : child->gameObject()->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const Transform* t = transform_; t; t = t->parent()) {
    const GameObject* go = t->gameObject();
    // Skips only this object: its parent may still be active, so the climb goes on.
    if (!includeInactive && !go->activeInHierarchy_) continue;
    if (T* c = go->GetComponent<T>()) return c;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
