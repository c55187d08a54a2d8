/*
 * Registers the touch controls component under the type name "TouchControls".
 */
#include "platform/input/register_types.h"

#include "platform/input/touch_controls.h"

namespace engine {

void RegisterInputTypes() { TypeRegistry::Register<TouchControls>("TouchControls"); }

}  // namespace engine
