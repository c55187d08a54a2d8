#pragma once
// Components that level play reaches by their registered type name rather
// than by their class: the player's fly behaviour (its module builds on this
// one) and the animator and mesh renderer of a goal marker. A name that no
// type is registered under finds nothing.
#include <string_view>
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"

namespace game {

// The first component of that type on `go`.
engine::Component* FindComponentByTypeName(const engine::GameObject* go, std::string_view typeName);
// The first on `go`, else on its nearest parent that has one.
engine::Component* FindComponentInParentsByTypeName(const engine::GameObject* go, std::string_view typeName);

}  // namespace game
