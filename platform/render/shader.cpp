/*
 * Looks shaders up by exact, case-sensitive name in a fixed table built on first use, so the
 * pointers it gives out stay valid while the program runs.
 */
#include "platform/render/shader.h"

#include <array>

namespace engine {

namespace {
const std::array<Shader, 7>& BuiltIn() {
  static const std::array<Shader, 7> shaders = {
      Shader("Standard"),        Shader("Unlit/Color"),      Shader("Unlit/Texture"),
      Shader("Unlit/Transparent"), Shader("Sprites/Default"), Shader("UI/Default"),
      Shader("Particles/Standard Unlit"),
  };
  return shaders;
}
}  // namespace

const Shader* Shader::Find(std::string_view name) {
  for (const Shader& s : BuiltIn()) {
    if (s.name() == name) return &s;
  }
  return nullptr;
}

// Kept apart from the table, so Find gives null for this shader's name.
const Shader& Shader::Error() {
  static const Shader error("Hidden/InternalErrorShader");
  return error;
}

}  // namespace engine
