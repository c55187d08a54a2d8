/*
 * Turns a button's scene bindings, which are plain names and values, into calls on live objects.
 * Awake and Click share one resolving step: Awake only logs the error it gives, while Click
 * resolves afresh and then makes the call, so a target lost since loading is caught at the click.
 * No resolved pointer is kept between clicks.
 */
#include "platform/ui/button.h"

#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/engine/object_path.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas_group.h"

namespace engine {

namespace {

struct ResolvedCall {
  Component* component = nullptr;
  const MethodInfo* method = nullptr;
  GameObject* switchObject = nullptr;  // for GameObject.SetActive
  std::string error;  // empty when the call can be made
};

// Checks the argument against what the method takes, so a mismatch is
// reported when the scene loads rather than on every click.
std::string ArgumentProblem(const ButtonBinding& b, const MethodInfo& m) {
  // A method without a parameter, or one that takes a plain value, passes whatever the binding
  // holds.
  if (m.arity == 0 || m.paramType == "value") return {};
  const Value& a = b.arg;
  const std::string_view want = m.paramType;
  if (want == "object") {
    return a.IsNull() ? std::string() : "method '" + b.method + "' takes an object; use \"object\", not \"arg\"";
  }
  if (b.object.IsSet()) return "method '" + b.method + "' takes " + std::string(want) + ", not an object";
  if (a.IsNull()) return {};
  // A number is settled here when the method has its own number check. Without one it falls
  // through and is refused, because only text and bools can fit below.
  if (a.IsNumber() && m.numberProblem) {
    const std::string problem = m.numberProblem(a.AsDouble());
    if (problem.empty()) return {};
    return "method '" + b.method + "' takes " + std::string(want) + ", and " + DumpJson(a) + " is " + problem;
  }
  const bool fits = (want == "string" && a.IsString()) || (want == "bool" && a.IsBool());
  if (fits) return {};
  return "method '" + b.method + "' takes " + std::string(want) + ", not " + Value::KindName(a.GetKind());
}

ResolvedCall Resolve(const ButtonBinding& b) {
  ResolvedCall out;
  GameObject* target = b.target.get();
  if (!target) {
    out.error = b.target.IsSet() ? "its target object is gone" : "no target object";
    return out;
  }
  // Handled before the registry lookup: this name stands for the target itself, not for one of its
  // components.
  if (b.component == kGameObjectTarget) {
    if (b.method != "SetActive" || !b.arg.IsBool()) {
      out.error = "a GameObject binding is SetActive with true or false";
      return out;
    }
    out.switchObject = target;
    return out;
  }
  const TypeInfo* type = TypeRegistry::Get().Find(b.component);
  if (!type) {
    out.error = "unknown component type '" + b.component + "'";
    return out;
  }
  out.method = type->FindMethod(b.method);
  if (!out.method) {
    out.error = type->name + " has no method '" + b.method + "' callable by name";
    return out;
  }
  out.component = target->GetComponent(*type);
  if (!out.component) {
    out.error = "'" + ObjectPath(target) + "' has no " + type->name;
    return out;
  }
  // Component and method are already set when this reports a problem, so callers must test the
  // error, not the pointers.
  out.error = ArgumentProblem(b, *out.method);
  return out;
}

// A set object wins over arg; an empty result means the call gets no argument.
std::any ArgumentOf(const ButtonBinding& b) {
  if (b.object.IsSet()) return std::any(b.object);
  if (!b.arg.IsNull()) return std::any(b.arg);
  return {};
}

}  // namespace

void Button::Awake() {
  for (size_t i = 0; i < onClick.size(); ++i) {
    const std::string error = Resolve(onClick[i]).error;
    if (!error.empty()) {
      Log::Error("Button '" + ObjectPath(gameObject()) + "' onClick[" + std::to_string(i) + "]: " + error, name());
    }
  }
}

void Button::Click() {
  // Copies: a call may edit the bindings or the listeners.
  const std::vector<ButtonBinding> bindings = onClick;
  const auto listeners = listeners_;
  const std::string path = ObjectPath(gameObject());
  for (size_t i = 0; i < bindings.size(); ++i) {
    const ButtonBinding& b = bindings[i];
    // Resolved just before its own call, since an earlier binding may have destroyed this target
    // or removed its component.
    ResolvedCall call = Resolve(b);
    if (!call.error.empty()) {
      Log::Error("Button '" + path + "' onClick[" + std::to_string(i) + "] skipped: " + call.error, name());
      continue;
    }
    if (call.switchObject) {
      call.switchObject->SetActive(b.arg.AsBool());
      continue;
    }
    const std::any arg = ArgumentOf(b);
    World::Guard(call.method->name.c_str(), call.component, [&] { call.method->call(*call.component, arg); });
  }
  for (const auto& listener : listeners) {
    World::Guard("onClick listener", this, listener);
  }
}

bool Button::IsInteractable() const {
  if (!interactable || !gameObject()->activeInHierarchy()) return false;
  // The walk starts at the button's own transform and one blocking group is enough: an
  // interactable group nearer the button does not override a blocked one above it.
  for (const Transform* t = transform(); t; t = t->parent()) {
    for (const CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
      if (g->enabled() && !g->interactable) return false;
    }
  }
  return true;
}

void Button::AddListener(std::function<void()> listener) {
  // An empty function is dropped here, as calling one would throw on each click.
  if (listener) listeners_.push_back(std::move(listener));
}

}  // namespace engine
