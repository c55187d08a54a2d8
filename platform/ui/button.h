#pragma once
// A clickable UI button. Its scene bindings name, for each call, a target
// object, one of its component types, a method callable by name and an
// optional argument; code adds more with AddListener.
#include <functional>
#include <string>
#include <vector>
#include "platform/core/value.h"
#include "platform/engine/type_registry.h"

namespace engine {

// A binding's "component" may also be "GameObject", with the method
// "SetActive" and an "arg" of true or false: it switches the target on or off.
inline constexpr const char* kGameObjectTarget = "GameObject";

struct ButtonBinding {
  static void Describe(RecordBuilder<ButtonBinding>& r) {
    r.Field("target", &ButtonBinding::target);
    r.Field("component", &ButtonBinding::component);
    r.Field("method", &ButtonBinding::method);
    r.Field("arg", &ButtonBinding::arg);
    r.Field("object", &ButtonBinding::object);
  }
  Ref<GameObject> target;
  std::string component;  // a registered component type name
  std::string method;
  Value arg;               // null for none, else a number, text or bool
  Ref<GameObject> object;  // the argument of a method that takes an object
};

class Button : public Component {
 public:
  static void Describe(TypeBuilder<Button>& t) {
    t.Field("interactable", &Button::interactable);
    t.Field("onClick", &Button::onClick);
    t.Method("Click", &Button::Click);
  }

  bool interactable = true;
  std::vector<ButtonBinding> onClick;

  // Runs the scene bindings in order, then the listeners added in code. A
  // binding that cannot be resolved is logged and skipped; an exception in a
  // call is logged and the next call runs. Does not look at IsInteractable:
  // whoever stands for the player's finger checks that first.
  void Click();
  // Interactable, on an active object, and under no enabled CanvasGroup
  // (on this object or a parent) that is not interactable.
  bool IsInteractable() const;
  void AddListener(std::function<void()> listener);
  void RemoveAllListeners() { listeners_.clear(); }  // scene bindings stay

  // Reports bindings that name an unknown type, a missing component or
  // method, or an argument the method cannot take.
  void Awake() override;

 private:
  std::vector<std::function<void()>> listeners_;
};

}  // namespace engine
