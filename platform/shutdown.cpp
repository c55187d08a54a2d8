#include "platform/shutdown.h"

namespace engine {

// Each service adds its reset and shutdown here.
void ResetPlatformState() {}

void ShutdownPlatform() {}

}  // namespace engine
