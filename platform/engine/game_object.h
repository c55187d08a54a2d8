#pragma once
// A scene object: name, tag, layer, active flag, a transform and components.
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace engine {

class Scene;
class Transform;
struct TypeInfo;

class GameObject final : public Object {
 public:
  // A new active object at the root of the active scene (or under `parent`),
  // woken at once like any object that becomes active.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  ~GameObject() override;

  const std::string& name() const override { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void SetLayer(int layer);

  Transform* transform() const { return transform_; }
  Scene* scene() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Runs wake/enable or disable callbacks on every object whose
  // active-in-hierarchy state changes, parents first.
  void SetActive(bool value);

  // Components, in the order they were added (the transform first).
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  Component* AddComponent(const TypeInfo& type);
  template <class T>
  T* AddComponent();
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  Component* GetComponent(const TypeInfo& type) const;
  // Self first, then children depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // Self first, then each parent.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  Component* GetComponentInParent(const TypeInfo& type, bool includeInactive = false) const;

  void SendMessage(std::string_view method, std::any arg = {}) const;
  void SendMessageUpwards(std::string_view method, std::any arg = {}) const;
  // Calls `method` on the first component of this object that declares it;
  // false when none does.
  bool CallMethod(std::string_view method, const std::any& arg = {}) const;

  bool IsPendingDestroy() const { return pendingDestroy_; }
  // Changes whenever any object gains or loses a component: what a service
  // worked out from an object's components holds while this stays the same.
  static uint64_t ComponentsEpoch() { return componentsEpoch_; }
  // An inert object kept as a template (not part of any scene): never woken.
  bool IsTemplate() const { return isTemplate_; }

  // Lookups over the loaded scenes.
  // By name (active objects only); a name with '/' is a path from a root object.
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

 private:
  friend class World;
  friend class Scene;
  friend class Transform;
  friend struct GameObjectAccess;
  friend struct GameObjectSetup;
  GameObject(std::string name);
  void RefreshActiveInHierarchy(bool parentActive, bool parentIsLive);

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool pendingDestroy_ = false;
  bool isTemplate_ = false;
  bool everActive_ = false;
  Transform* transform_ = nullptr;
  Scene* scene_ = nullptr;
  uint32_t rootIndex_ = 0;   // where it stands in its scene's root list, while a root
  uint32_t ownedIndex_ = 0;  // where it stands in the world's list of objects
  std::vector<std::unique_ptr<Component>> components_;
  inline static uint64_t componentsEpoch_ = 1;
};

}  // namespace engine

#include "platform/engine/game_object_inl.h"
