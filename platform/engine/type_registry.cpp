/*
 * Holds the registered component types and moves described fields to and from Value objects. Add
 * fills a name map that owns each TypeInfo, plus a type map and an ordered list that point to the
 * same objects.
 */
#include "platform/engine/type_registry.h"


namespace engine {

TypeRegistry& TypeRegistry::Get() {
  // Never freed: types stay registered for the life of the process.
  static TypeRegistry* registry = new TypeRegistry();
  return *registry;
}

TypeInfo& TypeRegistry::Add(std::type_index key, std::string name) {
  // Checked before anything is stored, so a duplicate name leaves the registry unchanged.
  if (byName_.count(name)) throw std::logic_error("two component types named " + name);
  auto info = std::make_unique<TypeInfo>();
  info->name = name;
  // The heap object stays put when the map rehashes, so this pointer can be shared.
  TypeInfo* raw = info.get();
  byName_[name] = std::move(info);
  byType_[key] = raw;
  order_.push_back(raw);
  return *raw;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

const FieldInfo* TypeInfo::FindField(std::string_view n) const {
  // The first match wins, and Inherit puts base fields in front.
  for (const auto& f : fields) {
    if (f.name == n) return &f;
  }
  return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view n) const {
  for (const auto& m : methods) {
    if (m.name == n) return &m;
  }
  return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base) {
    // Compares addresses, which works because each type has one TypeInfo.
    if (t == &other) return true;
  }
  return false;
}

namespace detail {

// Driven by the keys in the input: described fields that are absent keep their current value.
void ReadFields(void* owner, const std::vector<FieldInfo>& fields, const Value& v, FieldReader& r,
                std::string_view what) {
  if (!v.IsObject()) r.Fail("expected an object for the " + std::string(what));
  for (const auto& [key, value] : v.AsObject()) {
    const FieldInfo* field = nullptr;
    for (const auto& f : fields) {
      if (f.name == key) {
        field = &f;
        break;
      }
    }
    if (!field) r.Fail("unknown field '" + key + "'");
    PathScope scope(r, ".", key);
    if (!field->sceneData) r.Fail("field '" + key + "' is not scene data");
    field->read(field->address(owner), value, r);
  }
}

Value WriteFields(const void* owner, const std::vector<FieldInfo>& fields, FieldWriter& w) {
  Value out = Value::MakeObject();
  for (const auto& f : fields) {
    // The cast only satisfies the signature of address; write takes the field as const.
    if (f.sceneData) out.Set(f.name, f.write(f.address(const_cast<void*>(owner)), w));
  }
  return out;
}

}  // namespace detail
}  // namespace engine
