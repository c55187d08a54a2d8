#pragma once
// Reading objects from scene-format data and writing them back, through
// the component descriptions. Scene files, template files and copies
// (Instantiate) all use these two classes.
//
// An object is written as:
//   { "name": "Door", "id": "door1", "tag": "Untagged", "layer": 0 or "Ground",
//     "active": true, "position": [x, y, z], "rotation": [x, y, z] (Euler) or [x, y, z, w],
//     "scale": [x, y, z],
//     "components": [ { "type": "Door", "enabled": true, "speed": 2, ... } ],
//     "children": [ ... ] }
// or as an instance of a template with overrides:
//   { "template": "Car", "name": "Car 1", "position": [...],
//     "components": [ { "type": "CarController", "maxSpeed": 30 } ], "children": [...] }
// A reference field holds null, the path of an object of the same file from
// one of its top-level objects ("Canvas/Dialog"), "#id", or "template:Name".
// Copies write theirs as {"$local": n} (the n-th object of the copied tree,
// with "$component": k for the k-th entry of its "components", -1 for its
// transform) or {"$ext": [slot, generation]} (an object or component outside
// it). A reference resolves only to a target of the handle's type.
#include <string>
#include <unordered_map>
#include <vector>
#include "platform/core/value.h"
#include "platform/engine/field_codec.h"
#include "platform/engine/world.h"

namespace engine {

class SceneReader final : public FieldReader {
 public:
  // Objects are created inert in `scene` (or under `parent`); the caller wakes them.
  SceneReader(World& world, std::string fileLabel, Scene* scene, Transform* parent, bool asTemplate);
  GameObject* ReadObject(const Value& desc);
  std::vector<GameObject*> ReadObjects(const Value& array);
  // Points every queued reference at its target. Throws SceneError.
  void ResolveReferences();
  // Destroys what was created so far (after a failure).
  void Discard();

  void Reference(RefBase* target, const Value& desc, Resolver resolve, std::string_view typeName) override;
  [[noreturn]] void Fail(const std::string& message) override;

 private:
  struct Pending {
    RefBase* target;
    Value desc;
    Resolver resolve;
    std::string typeName;
    std::string where;
    size_t localBase;
  };
  GameObject* ReadOne(const Value& desc, Transform* parent);
  GameObject* ReadTemplateInstance(const Value& desc, Transform* parent);
  Component* ReadComponent(GameObject* go, const Value& desc);
  // The object or component a reference names; null when there is none.
  Object* Target(const Pending& p);
  Component* LocalComponent(GameObject* go, const Value& index) const;
  std::string Where() const;

  World& world_;
  std::string file_;
  Scene* scene_;
  Transform* parent_;
  bool asTemplate_;
  std::vector<GameObject*> created_;  // in creation order (depth first)
  std::vector<GameObject*> tops_;
  std::vector<std::pair<std::string, GameObject*>> ids_;
  // The component read from each entry of each object's "components", in
  // reading order (an object's entries lie together); indexed by object only
  // when a reference first asks, since only copies refer to components by entry.
  std::vector<std::pair<const GameObject*, Component*>> componentsRead_;
  mutable std::unordered_map<const GameObject*, std::pair<size_t, size_t>> componentsIndex_;  // first, count
  mutable size_t componentsIndexed_ = 0;
  std::vector<Pending> pending_;
  size_t localBase_ = 0;
  int depth_ = 0;  // objects being read, one inside the other
};

// Writes an object and its children. References to objects inside the
// written tree become local; others keep pointing at the same target.
class SceneWriter final : public FieldWriter {
 public:
  Value WriteTree(const GameObject* root);
  Value Reference(const Object* target) override;

 private:
  Value WriteOne(const GameObject* go);
  std::vector<const GameObject*> order_;
};

}  // namespace engine
