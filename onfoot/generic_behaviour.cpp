#include "onfoot/generic_behaviour.h"

#include <map>
#include <string>
#include "onfoot/basic_behaviour.h"
#include "platform/animation/animator.h"
#include "platform/engine/debug.h"

namespace game {

int GenericBehaviour::CodeOf(const TypeInfo& type) {
  // Handed out in the order classes first ask; main thread only, like the registry.
  static std::map<std::string, int, std::less<>> codes;
  return codes.try_emplace(type.name, static_cast<int>(codes.size()) + 1).first->second;
}

void GenericBehaviour::Awake() {
  speedFloat = Animator::StringToHash("Speed");
  behaviourManager = GetComponent<BasicBehaviour>();
  behaviourCode = CodeOf(Type());
  canSprint = true;
  if (!behaviourManager) {
    Debug::LogError(Type().name + " needs a BasicBehaviour on its object; it does nothing without one", this);
  }
}

}  // namespace game
