#pragma once

namespace game {
// Registers the advertising module's component types. Idempotent.
void RegisterAdsTypes();
}  // namespace game
