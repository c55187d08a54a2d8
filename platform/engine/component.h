#pragma once
// A component: the unit of behaviour attached to a scene object. The engine
// calls the virtual callbacks below in the order written down in
// platform/engine/frame_order.h. Components are created only through
// GameObject::AddComponent (or a scene/template/copy), never directly.
#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <new>
#include "platform/engine/component_pool.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
struct TypeInfo;
template <class T>
class TypeBuilder;

class Component : public Object {
 public:
  ~Component() override;

  // From pools by size (component_pool.h); over-aligned types get plain allocations.
  static void* operator new(std::size_t size) { return detail::AllocateComponent(size); }
  static void operator delete(void* p, std::size_t size) noexcept { detail::FreeComponent(p, size); }
  static void* operator new(std::size_t size, std::align_val_t a) { return ::operator new(size, a); }
  static void operator delete(void* p, std::size_t size, std::align_val_t a) noexcept {
    ::operator delete(p, size, a);
  }

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const override;
  const std::string& tag() const;
  bool CompareTag(std::string_view t) const;
  const TypeInfo& Type() const { return *type_; }
  // Destroyed during this frame; gone at its end.
  bool IsPendingDestroy() const { return pendingDestroy_; }

  // Enabled flag. Disabling runs OnDisable (when the object is active);
  // enabling runs OnEnable. Timed routines keep running while disabled.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  // Enabled, and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  // Timed routines hosted by this component. The routine runs at once up to
  // its first wait. It ends when this component's object is deactivated or
  // destroyed, and also when the component whose member function it is
  // (if any) is destroyed.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(const RoutineHandle& handle);
  void StopAllCoroutines();

  // Delayed calls of a method declared callable by name, in game seconds.
  // Several with one name are kept apart; they survive disabling and
  // deactivation and end with the component.
  void Invoke(std::string_view method, float delaySeconds);
  void InvokeRepeating(std::string_view method, float delaySeconds, float repeatSeconds);
  void CancelInvoke(std::string_view method);
  void CancelInvoke();
  bool IsInvoking(std::string_view method) const;
  bool IsInvoking() const;

  // Messages by name to every component of this object that declares the
  // method (a receiver is never required).
  void SendMessage(std::string_view method, std::any arg = {}) const;
  void SendMessageUpwards(std::string_view method, std::any arg = {}) const;

  // Callbacks. Override the ones a component needs.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerStay(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  // The immediate-mode interface pass (frame_order.h); GUI drawing calls work only here.
  virtual void OnGUI() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationQuit() {}

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class World;
  friend struct ComponentAccess;
  friend struct GameObjectSetup;

  GameObject* gameObject_ = nullptr;
  const TypeInfo* type_ = nullptr;
  uint64_t sequence_ = 0;  // creation order: the order components run in
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool onEnableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool pendingDestroy_ = false;
  bool inStartQueue_ = false;
  bool hostedTimed_ = false;  // has hosted a routine or a delayed call: teardown looks for them
};

}  // namespace engine
