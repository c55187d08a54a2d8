/*
 * Sets the target's active state, or logs a warning that names the field and the action, ending in
 * "nothing to hide" when on is false.
 */
#include "level/show_object.h"

#include <string>
#include "platform/engine/debug.h"

namespace game {

void ShowObject(const engine::Ref<engine::GameObject>& target, bool on, std::string_view field,
                const engine::Object* context) {
  if (engine::GameObject* go = target.get()) {
    go->SetActive(on);
    return;
  }
  engine::Debug::LogWarning(std::string(field) + " is not in the scene; nothing to " + (on ? "show" : "hide"), context);
}

}  // namespace game
