/*
 * Resolves the name through the type registry, then searches upwards; a null object or unknown
 * name gives null.
 */
#include "level/named_components.h"

#include "platform/engine/type_registry.h"

namespace game {

engine::Component* FindComponentInParentsByTypeName(const engine::GameObject* go, std::string_view typeName) {
  const engine::TypeInfo* type = engine::TypeRegistry::Get().Find(typeName);
  return go && type ? go->GetComponentInParent(*type, true) : nullptr;
}

}  // namespace game
