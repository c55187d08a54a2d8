#pragma once
// Everything Application, SystemInfo and Screen remember, reset at once.
namespace engine::DeviceState {

// Back to the defaults and settings: no quit request, no opened links, no
// values set in code.
void Reset();

}  // namespace engine::DeviceState
