/*
 * Holds the layer names in one process-wide table, filled with the built-in names on first use.
 * Masks are built through the same name lookup, so renaming a layer affects later calls but not
 * masks already computed.
 */
#include "platform/engine/layers.h"

#include <array>

namespace engine::LayerMask {

namespace {
std::array<std::string, 32> Builtins() {
  std::array<std::string, 32> n;
  n[0] = "Default";
  n[1] = "TransparentFX";
  n[2] = "Ignore Raycast";
  n[4] = "Water";
  n[5] = "UI";
  return n;
}
std::array<std::string, 32>& Names() {
  static std::array<std::string, 32> names = Builtins();
  return names;
}
}  // namespace

int NameToLayer(std::string_view name) {
  // Unnamed layers are stored as empty strings, so an empty name would otherwise match the first
  // of them.
  if (name.empty()) return -1;
  auto& n = Names();
  for (int i = 0; i < 32; ++i) {
    // When two layers share a name, the lower number wins.
    if (n[static_cast<size_t>(i)] == name) return i;
  }
  return -1;
}

std::string LayerToName(int layer) {
  if (layer < 0 || layer > 31) return {};
  return Names()[static_cast<size_t>(layer)];
}

int GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (auto name : names) {
    int l = NameToLayer(name);
    // An unknown name yields -1, which must not reach the shift.
    if (l >= 0) mask |= 1 << l;
  }
  return mask;
}

void SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer > 31) return;
  Names()[static_cast<size_t>(layer)] = std::move(name);
}

void ResetNames() { Names() = Builtins(); }

}  // namespace engine::LayerMask
