#pragma once
// Components that level play reaches by their registered type name rather
// than by their class: the animator and mesh renderer of a goal marker. A
// name that no type is registered under finds nothing.
#include <string_view>
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"

namespace game {

// The first on `go`, else on its nearest parent that has one.
engine::Component* FindComponentInParentsByTypeName(const engine::GameObject* go, std::string_view typeName);

}  // namespace game
