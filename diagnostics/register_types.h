#pragma once

namespace game {
// Registers the ad diagnostics tools' component types. Idempotent.
void RegisterDiagnosticsTypes();
}  // namespace game
