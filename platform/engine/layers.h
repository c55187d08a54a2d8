#pragma once
// The 32 object layers and their names. Layer 2 ("Ignore Raycast") is left
// out of the default cast mask. Names beyond the built-in ones come from the
// build list file ("layers").
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

namespace LayerMask {
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
inline constexpr int kAllLayers = ~0;

int NameToLayer(std::string_view name);  // -1 when no layer has that name
std::string LayerToName(int layer);      // empty for an unnamed layer
int GetMask(std::initializer_list<std::string_view> names);  // unknown names add nothing
void SetLayerName(int layer, std::string name);
void ResetNames();  // back to the built-in names
}  // namespace LayerMask

}  // namespace engine
