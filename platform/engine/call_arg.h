#pragma once
// The argument of a call by name (a button binding, a message, a delayed
// call) converted to the parameter type of the method it reaches.
#include <any>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include "platform/core/number_fit.h"
#include "platform/core/value.h"
#include "platform/engine/object.h"

namespace engine {

class GameObject;
class Component;

class ArgumentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace detail {
bool AnyAsNumber(const std::any& a, double& out);
GameObject* AnyAsGameObject(const std::any& a);
Component* AnyAsComponent(const std::any& a);
template <class P>
Object* ObjectArgAs(const std::any& a);  // defined with the component lookups
[[noreturn]] void ThrowArgumentError(std::string_view method, std::string_view expected, const std::any& a);

// The number type a numeric parameter is read as: an enumeration's underlying type.
template <class P>
struct ArgNumber {
  using type = P;
};
template <class P>
  requires std::is_enum_v<P>
struct ArgNumber<P> {
  using type = std::underlying_type_t<P>;
};

// Why `d` cannot be passed where P is taken; empty when it can. Scene data
// (a button's argument) has to give an integer parameter a whole number.
template <class P>
std::string ArgNumberProblem(double d) {
  return NumberProblem<typename ArgNumber<P>::type>(d);
}
[[noreturn]] void ThrowNumberArgError(std::string_view method, std::string_view expected, double d,
                                      const std::string& problem);

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
  using Target = T;
};
}  // namespace detail

template <class P>
std::string_view ArgTypeName() {
  if constexpr (std::is_same_v<P, bool>) return "bool";
  else if constexpr (std::is_integral_v<P> || std::is_enum_v<P>) return "int";
  else if constexpr (std::is_floating_point_v<P>) return "float";
  else if constexpr (std::is_same_v<P, std::string>) return "string";
  else if constexpr (detail::IsRef<P>::value || std::is_pointer_v<P>) return "object";
  else return "value";
}

template <class P>
P ArgAs(const std::any& a, std::string_view method) {
  if (!a.has_value()) {
    if constexpr (std::is_default_constructible_v<P>) return P{};
    else detail::ThrowArgumentError(method, ArgTypeName<P>(), a);
  }
  if (const P* exact = std::any_cast<P>(&a)) return *exact;
  if constexpr (std::is_same_v<P, bool>) {
    double d;
    if (detail::AnyAsNumber(a, d)) return d != 0;
  } else if constexpr (std::is_arithmetic_v<P> || std::is_enum_v<P>) {
    // A fraction from code is cut to an integer; what does not fit at all is refused.
    using N = typename detail::ArgNumber<P>::type;
    double d;
    if (detail::AnyAsNumber(a, d)) {
      if (!FitsIn<N>(d)) detail::ThrowNumberArgError(method, ArgTypeName<P>(), d, NumberProblem<N>(d));
      return static_cast<P>(static_cast<N>(d));
    }
  } else if constexpr (std::is_same_v<P, std::string>) {
    if (const char* const* s = std::any_cast<const char*>(&a)) return std::string(*s);
    if (const std::string_view* s = std::any_cast<std::string_view>(&a)) return std::string(*s);
    if (const Value* v = std::any_cast<Value>(&a); v && v->IsString()) return v->AsString();
  } else if constexpr (detail::IsRef<P>::value) {
    using T = typename detail::IsRef<P>::Target;
    return P(static_cast<T*>(detail::ObjectArgAs<T>(a)));
  } else if constexpr (std::is_pointer_v<P> && std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<P>>>) {
    using T = std::remove_cv_t<std::remove_pointer_t<P>>;
    return static_cast<P>(detail::ObjectArgAs<T>(a));
  }
  detail::ThrowArgumentError(method, ArgTypeName<P>(), a);
}

}  // namespace engine
