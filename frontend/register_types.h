#pragma once

namespace game {
// Registers the front end's component types. Idempotent.
void RegisterFrontendTypes();
}  // namespace game
