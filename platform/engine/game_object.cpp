/*
 * Keeps an object's components and own active flag, delivers calls to components by method name,
 * and searches the world for objects. Creating objects, running activation callbacks and walking
 * all objects are left to World, which reads the state set here, so that state is stored before
 * World is called. Component lookups and by-name calls pass over components already marked for
 * destruction.
 */
#include "platform/engine/game_object.h"

#include "platform/core/log.h"
#include "platform/engine/layer_collisions.h"
#include "platform/engine/scene.h"
#include "platform/engine/type_registry.h"
#include "platform/engine/world.h"

namespace engine {

namespace detail {
const TypeInfo& RequireType(const std::type_info& t) {
  const TypeInfo* found = TypeRegistry::Get().FindByTypeId(t);
  if (!found) throw std::logic_error(std::string("component type not registered: ") + t.name());
  return *found;
}
}  // namespace detail

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return World::Get().CreateObject(std::move(name), parent);
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Error("layer " + std::to_string(layer) + " is outside 0..31", name_);
    return;
  }
  if (layer == layer_) return;
  layer_ = layer;
  LayerCollisions::NoteObjectLayerChange();
}

// Only the root's scene_ is read, so a child belongs to whatever scene its current root is in.
Scene* GameObject::scene() const { return transform_->root()->gameObject()->scene_; }

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  // Stored before the refresh, which is given only the object and has to find the new value in it.
  activeSelf_ = value;
  World::Get().RefreshActivation(this);
}

Component* GameObject::AddComponent(const TypeInfo& type) {
  if (!type.create) throw std::logic_error("cannot add abstract component type " + type.name);
  // The lookup goes by IsA, so a component of a derived type counts as well, while one pending
  // destruction does not block a new one. The caller gets the existing component, not null.
  if (type.singlePerObject && GetComponent(type)) {
    Log::Warning("'" + name_ + "' already has a " + type.name, name_);
    return GetComponent(type);
  }
  std::unique_ptr<Component> c = type.create();
  // Owner and type must be set before OnComponentActivated, because Awake and OnEnable can run
  // inside it and may use both.
  c->gameObject_ = this;
  c->type_ = &type;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  ++componentsEpoch_;
  World::Get().OnComponentActivated(raw);
  return raw;
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
  for (const auto& c : components_) {
    if (!c->pendingDestroy_ && c->type_->IsA(type)) return c.get();
  }
  return nullptr;
}

Component* GameObject::GetComponentInParent(const TypeInfo& type, bool includeInactive) const {
  for (const Transform* t = transform_; t; t = t->parent()) {
    const GameObject* go = t->gameObject();
    // Skips the inactive object but keeps climbing, since a parent can be active while its child
    // is not.
    if (!includeInactive && !go->activeInHierarchy_) continue;
    if (Component* c = go->GetComponent(type)) return c;
  }
  return nullptr;
}

bool GameObject::CallMethod(std::string_view method, const std::any& arg) const {
  for (const auto& c : components_) {
    if (c->pendingDestroy_) continue;
    if (const MethodInfo* m = c->type_->FindMethod(method)) {
      Component* comp = c.get();
      World::Guard(m->name.c_str(), comp, [&] { m->call(*comp, arg); });
      // Only the first component declaring the method is called. Returning here also means the
      // loop does not go on over components_ after the call may have changed it.
      return true;
    }
  }
  return false;
}

void GameObject::SendMessage(std::string_view method, std::any arg) const {
  if (!activeInHierarchy_) return;
  // Copy the list: a receiver may add components.
  std::vector<RefBase> receivers;
  for (const auto& c : components_) {
    if (!c->pendingDestroy_ && c->type_->FindMethod(method)) receivers.emplace_back(c.get());
  }
  for (const RefBase& r : receivers) {
    auto* comp = static_cast<Component*>(r.GetObject());
    // An earlier receiver may have caused this one to be destroyed; its handle then gives null.
    // Components added meanwhile do not get this message.
    if (!comp) continue;
    const MethodInfo* m = comp->type_->FindMethod(method);
    World::Guard(m->name.c_str(), comp, [&] { m->call(*comp, arg); });
  }
}

void GameObject::SendMessageUpwards(std::string_view method, std::any arg) const {
  for (Transform* t = transform_; t;) {
    // The parent is held by a handle before the message goes out, as a receiver may move or
    // destroy objects. The climb follows the parent from before the call, and ends if that is
    // gone.
    RefBase next(t->parent());
    t->gameObject()->SendMessage(method, arg);
    t = static_cast<Transform*>(next.GetObject());
  }
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
  World& w = World::Get();
  // A '/' anywhere makes the text a path, so "Door/Handle" is not compared with object names.
  if (nameOrPath.find('/') != std::string_view::npos) {
    GameObject* go = w.FindByPath(nameOrPath);
    return go && go->activeInHierarchy_ ? go : nullptr;
  }
  GameObject* found = nullptr;
  w.ForEachObject(
      [&](GameObject* go) {
        if (go->name_ == nameOrPath) {
          found = go;
          return false;
        }
        return true;
      },
      false);
  return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  GameObject* found = nullptr;
  World::Get().ForEachObject(
      [&](GameObject* go) {
        if (go->tag_ == tag) {
          found = go;
          return false;
        }
        return true;
      },
      false);
  return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  World::Get().ForEachObject(
      [&](GameObject* go) {
        if (go->tag_ == tag) out.push_back(go);
        return true;
      },
      false);
  return out;
}

}  // namespace engine
