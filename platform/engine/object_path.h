#pragma once
// The path of a scene object from its root ("Canvas/Panel/Btn"), as error
// messages and scripts name objects.
#include <string>

namespace engine {

class GameObject;

// Empty for null.
std::string ObjectPath(const GameObject* object);

}  // namespace engine
