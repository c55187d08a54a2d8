#pragma once

namespace engine {
// Registers the camera component. Idempotent.
void RegisterCameraTypes();
}  // namespace engine
