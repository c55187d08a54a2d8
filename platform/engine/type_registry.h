#pragma once
// Each component type describes once, in a static Describe function, its
// editor-visible fields (name and member) and the methods callable by name.
// Scene loading, templates, copies, buttons, delayed calls and messages all
// go through that one description:
//
//   class Door : public Component {
//    public:
//     static void Describe(TypeBuilder<Door>& t) {
//       t.Field("speed", &Door::speed);
//       t.Method("Open", &Door::Open);
//     }
//     float speed = 1;
//     void Open();
//   };
//   TypeRegistry::Register<Door>("Door");
//
// Plain serialisable records describe themselves the same way with a
// RecordBuilder, and are then usable as field types and in JSON files.
#include <any>
#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>
#include "platform/engine/call_arg.h"
#include "platform/engine/component.h"
#include "platform/engine/field_codec.h"

namespace engine {

struct FieldInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::string_view typeName;
  std::function<void*(void* owner)> address;
  void (*read)(void* field, const Value& v, FieldReader& r) = nullptr;
  Value (*write)(const void* field, FieldWriter& w) = nullptr;
  // False for a field that code reaches by name but that is no scene data:
  // scenes and templates may not set it and copies start it afresh.
  bool sceneData = true;
};

struct MethodInfo {
  std::string name;
  int arity = 0;
  std::string_view paramType;  // empty for no parameter
  std::string (*numberProblem)(double) = nullptr;  // for a numeric parameter: why a number does not fit
  std::function<void(Component&, const std::any&)> call;
};

enum CallbackBits : uint32_t {
  kHasUpdate = 1u << 0,
  kHasFixedUpdate = 1u << 1,
  kHasLateUpdate = 1u << 2,
  kHasOnGUI = 1u << 3,
  kHasTriggerCallbacks = 1u << 4,    // overrides one of OnTriggerEnter, Stay or Exit
  kHasCollisionCallbacks = 1u << 5,  // overrides one of OnCollisionEnter, Stay or Exit
};

struct TypeInfo {
  std::string name;
  const TypeInfo* base = nullptr;
  std::function<std::unique_ptr<Component>()> create;  // empty for abstract types
  std::function<bool(const Component&)> isInstance;
  std::vector<FieldInfo> fields;    // own and inherited, in declaration order
  std::vector<MethodInfo> methods;  // own and inherited
  uint32_t callbacks = 0;
  bool singlePerObject = false;  // like the transform: at most one per object

  const FieldInfo* FindField(std::string_view n) const;
  const MethodInfo* FindMethod(std::string_view n) const;
  bool IsA(const TypeInfo& other) const;
};

namespace detail {
template <class F>
void ReadThunk(void* field, const Value& v, FieldReader& r) {
  Codec<F>::Read(*static_cast<F*>(field), v, r);
}
template <class F>
Value WriteThunk(const void* field, FieldWriter& w) {
  return Codec<F>::Write(*static_cast<const F*>(field), w);
}
template <class F>
std::string_view CodecName() {
  return Codec<F>::Name();
}
template <class Owner, class C, class F>
FieldInfo MakeField(std::string name, F C::*member) {
  FieldInfo f;
  f.name = std::move(name);
  f.type = typeid(F);
  f.typeName = CodecName<F>();
  f.address = [member](void* owner) -> void* { return &(static_cast<C*>(static_cast<Owner*>(owner))->*member); };
  f.read = &ReadThunk<F>;
  f.write = &WriteThunk<F>;
  return f;
}
}  // namespace detail

class TypeRegistry {
 public:
  static TypeRegistry& Get();

  template <class T>
  static TypeInfo& Register(std::string name);

  const TypeInfo* Find(std::string_view name) const;
  template <class T>
  static const TypeInfo* Of() {
    // Types stay registered for the process's life, so one found is kept.
    static std::atomic<const TypeInfo*> found{nullptr};
    if (const TypeInfo* known = found.load(std::memory_order_acquire)) return known;
    auto& map = Get().byType_;
    auto it = map.find(typeid(T));
    if (it == map.end()) return nullptr;
    found.store(it->second, std::memory_order_release);
    return it->second;
  }
  const TypeInfo* FindByTypeId(std::type_index t) const {
    auto it = byType_.find(t);
    return it == byType_.end() ? nullptr : it->second;
  }
  std::vector<const TypeInfo*> All() const { return order_; }

 private:
  TypeInfo& Add(std::type_index key, std::string name);
  // Looked up by view: every component of every scene file names its type.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>()(s); }
  };
  std::unordered_map<std::string, std::unique_ptr<TypeInfo>, NameHash, std::equal_to<>> byName_;
  std::unordered_map<std::type_index, TypeInfo*> byType_;
  std::vector<const TypeInfo*> order_;
};

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class C, class F>
    requires std::is_base_of_v<C, T>
  TypeBuilder& Field(std::string name, F C::*member) {
    info_.fields.push_back(detail::MakeField<Component, C, F>(std::move(name), member));
    return *this;
  }

  // A field that code reads and writes by name (FieldByName) but that is
  // not editor-visible: never read from scenes, never written to copies.
  template <class C, class F>
    requires std::is_base_of_v<C, T>
  TypeBuilder& CodeField(std::string name, F C::*member) {
    FieldInfo f = detail::MakeField<Component, C, F>(std::move(name), member);
    f.sceneData = false;
    info_.fields.push_back(std::move(f));
    return *this;
  }

  template <class C, class R, class... A>
    requires(std::is_base_of_v<C, T> && sizeof...(A) <= 1)
  TypeBuilder& Method(std::string name, R (C::*fn)(A...)) {
    MethodInfo m;
    m.name = name;
    m.arity = sizeof...(A);
    if constexpr (sizeof...(A) == 1) DescribeParameter<std::decay_t<A>...>(m);
    m.call = [fn, name](Component& c, const std::any& arg) {
      auto& self = static_cast<C&>(static_cast<T&>(c));
      if constexpr (sizeof...(A) == 0) {
        (void)arg;
        (self.*fn)();
      } else {
        (self.*fn)(ArgAs<std::decay_t<A>...>(arg, name));
      }
    };
    for (auto& existing : info_.methods) {
      if (existing.name == m.name) {  // an override replaces the inherited entry
        existing = std::move(m);
        return *this;
      }
    }
    info_.methods.push_back(std::move(m));
    return *this;
  }

  // Takes over the fields and methods of an already registered base type.
  template <class Base>
    requires std::is_base_of_v<Base, T>
  TypeBuilder& Inherit() {
    const TypeInfo* base = TypeRegistry::Of<Base>();
    if (!base) throw std::logic_error(info_.name + ": base type registered after it");
    info_.base = base;
    info_.fields.insert(info_.fields.begin(), base->fields.begin(), base->fields.end());
    info_.methods.insert(info_.methods.begin(), base->methods.begin(), base->methods.end());
    return *this;
  }

  TypeBuilder& SinglePerObject() {
    info_.singlePerObject = true;
    return *this;
  }

 private:
  template <class P>
  static void DescribeParameter(MethodInfo& m) {
    m.paramType = ArgTypeName<P>();
    if constexpr ((std::is_arithmetic_v<P> || std::is_enum_v<P>) && !std::is_same_v<P, bool>)
      m.numberProblem = &detail::ArgNumberProblem<P>;
  }
  TypeInfo& info_;
};

template <class T>
TypeInfo& TypeRegistry::Register(std::string name) {
  static_assert(std::is_base_of_v<Component, T>, "only components are registered");
  if (const TypeInfo* existing = Of<T>()) return const_cast<TypeInfo&>(*existing);
  TypeInfo& info = Get().Add(typeid(T), std::move(name));
  if constexpr (!std::is_abstract_v<T>) {
    info.create = [] { return std::unique_ptr<Component>(new T()); };
  }
  info.isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
  if constexpr (!std::is_same_v<decltype(&T::Update), decltype(&Component::Update)>) info.callbacks |= kHasUpdate;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), decltype(&Component::FixedUpdate)>)
    info.callbacks |= kHasFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), decltype(&Component::LateUpdate)>)
    info.callbacks |= kHasLateUpdate;
  if constexpr (!std::is_same_v<decltype(&T::OnGUI), decltype(&Component::OnGUI)>) info.callbacks |= kHasOnGUI;
  if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), decltype(&Component::OnTriggerEnter)> ||
                !std::is_same_v<decltype(&T::OnTriggerStay), decltype(&Component::OnTriggerStay)> ||
                !std::is_same_v<decltype(&T::OnTriggerExit), decltype(&Component::OnTriggerExit)>)
    info.callbacks |= kHasTriggerCallbacks;
  if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter), decltype(&Component::OnCollisionEnter)> ||
                !std::is_same_v<decltype(&T::OnCollisionStay), decltype(&Component::OnCollisionStay)> ||
                !std::is_same_v<decltype(&T::OnCollisionExit), decltype(&Component::OnCollisionExit)>)
    info.callbacks |= kHasCollisionCallbacks;
  TypeBuilder<T> builder(info);
  T::Describe(builder);
  return info;
}

// Plain serialisable records: `static void Describe(RecordBuilder<T>& r)`.
template <class T>
class RecordBuilder {
 public:
  template <class C, class F>
    requires std::is_base_of_v<C, T>
  RecordBuilder& Field(std::string name, F C::*member) {
    fields.push_back(detail::MakeField<T, C, F>(std::move(name), member));
    return *this;
  }
  std::vector<FieldInfo> fields;
};

template <class T>
concept DescribedRecord = !std::is_base_of_v<Component, T> && requires(RecordBuilder<T>& b) { T::Describe(b); };

namespace detail {
template <class T>
const std::vector<FieldInfo>& RecordFields() {
  static const std::vector<FieldInfo> fields = [] {
    RecordBuilder<T> b;
    T::Describe(b);
    return std::move(b.fields);
  }();
  return fields;
}
// Reads `v` (an object) member by member into the described fields of `owner`.
void ReadFields(void* owner, const std::vector<FieldInfo>& fields, const Value& v, FieldReader& r,
                std::string_view what);
Value WriteFields(const void* owner, const std::vector<FieldInfo>& fields, FieldWriter& w);
}  // namespace detail

template <DescribedRecord T>
struct Codec<T> {
  static void Read(T& out, const Value& v, FieldReader& r) {
    detail::ReadFields(&out, detail::RecordFields<T>(), v, r, "record");
  }
  static Value Write(const T& v, FieldWriter& w) { return detail::WriteFields(&v, detail::RecordFields<T>(), w); }
  static constexpr const char* Name() { return "record"; }
};

// Typed access to a field by its described name ("hMove"), scene data or
// code field; null when the component has no such field or it has another type.
template <class F>
F* FieldByName(Component& c, std::string_view name) {
  const FieldInfo* f = c.Type().FindField(name);
  if (!f || f->type != typeid(F)) return nullptr;
  return static_cast<F*>(f->address(&c));
}

}  // namespace engine

#include "platform/engine/type_registry_inl.h"
