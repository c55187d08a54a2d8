/*
 * Recovers numbers and objects from a type-erased argument and words the error when a call cannot
 * take it. any_cast matches the exact stored type, with no conversion, so the accepted types are
 * tried one after another. ArgAs turns to these helpers after its own exact match has failed.
 */
#include "platform/engine/call_arg.h"

#include <typeinfo>
#include "platform/core/number_text.h"
#include "platform/engine/game_object.h"

namespace engine::detail {

bool AnyAsNumber(const std::any& a, double& out) {
  if (auto* v = std::any_cast<int>(&a)) out = *v;
  else if (auto* v2 = std::any_cast<int64_t>(&a)) out = static_cast<double>(*v2);
  else if (auto* v3 = std::any_cast<float>(&a)) out = *v3;
  else if (auto* v4 = std::any_cast<double>(&a)) out = *v4;
  else if (auto* v5 = std::any_cast<bool>(&a)) out = *v5 ? 1 : 0;
  else if (auto* v6 = std::any_cast<Value>(&a)) {
    // A Value holding text is not parsed: "12" is no number here. On false, out keeps what it had.
    if (v6->IsNumber()) out = v6->AsDouble();
    else if (v6->IsBool()) out = v6->AsBool() ? 1 : 0;
    else return false;
  } else {
    return false;
  }
  return true;
}

GameObject* AnyAsGameObject(const std::any& a) {
  // A stored null pointer also returns null, so the result alone does not tell it from an argument
  // of another type.
  if (auto* p = std::any_cast<GameObject*>(&a)) return *p;
  if (auto* r = std::any_cast<Ref<GameObject>>(&a)) return r->get();
  return nullptr;
}

Component* AnyAsComponent(const std::any& a) {
  if (auto* p = std::any_cast<Component*>(&a)) return *p;
  if (auto* r = std::any_cast<Ref<Component>>(&a)) return r->get();
  return nullptr;
}

namespace {
const char* Describe(const std::any& a) {
  if (!a.has_value()) return "nothing";
  double d;
  // Just the outcome matters and d is dropped. A bool converts too, so it is described as a
  // number.
  if (AnyAsNumber(a, d)) return "a number";
  if (a.type() == typeid(std::string) || a.type() == typeid(const char*) || a.type() == typeid(std::string_view))
    return "text";
  if (AnyAsGameObject(a) || AnyAsComponent(a)) return "an object";
  return "a value of another type";
}
}  // namespace

void ThrowNumberArgError(std::string_view method, std::string_view expected, double d, const std::string& problem) {
  throw ArgumentError("method '" + std::string(method) + "' takes " + std::string(expected) + ", and " +
                      ShortestText(d) + " is " + problem);
}

void ThrowArgumentError(std::string_view method, std::string_view expected, const std::any& a) {
  throw ArgumentError("method '" + std::string(method) + "' takes " + std::string(expected) + ", not " + Describe(a));
}

}  // namespace engine::detail
