#pragma once
// How script steps name objects: by path from a root object (inactive ones
// too), else an active object by name, else any object by name.
#include <string>

namespace engine {

class GameObject;

// Null when no object is named so.
GameObject* FindScriptObject(const std::string& name);

}  // namespace engine
