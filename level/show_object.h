#pragma once
// Switching a scene object that the scene wires into a field: a field the
// scene left empty (or whose object is gone) is logged and skipped.
#include <string_view>
#include "platform/engine/game_object.h"

namespace game {

void ShowObject(const engine::Ref<engine::GameObject>& target, bool on, std::string_view field,
                const engine::Object* context);

}  // namespace game
