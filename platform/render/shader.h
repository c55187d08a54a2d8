#pragma once
// Shaders are the engine's own and known by name; headless runs draw
// nothing, so a shader is only the name a material was made with.
#include <string>
#include <string_view>

namespace engine {

class Shader {
 public:
  // The built-in shader of that name ("Standard", "Sprites/Default", ...);
  // null when there is none.
  static const Shader* Find(std::string_view name);
  // What a material without a usable shader is drawn with.
  static const Shader& Error();

  const std::string& name() const { return name_; }

  explicit Shader(std::string name) : name_(std::move(name)) {}

 private:
  std::string name_;
};

}  // namespace engine
