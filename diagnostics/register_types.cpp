/*
 * Gives each diagnostics component the text name under which the engine's type registry holds it;
 * the strings are independent of the C++ names.
 */
#include "diagnostics/register_types.h"

#include "diagnostics/ad_diagnostic_script.h"
#include "diagnostics/ad_setup_helper.h"
#include "diagnostics/level_play_test_script.h"

namespace game {

void RegisterDiagnosticsTypes() {
  engine::TypeRegistry::Register<AdDiagnosticScript>("AdDiagnosticScript");
  engine::TypeRegistry::Register<AdSetupHelper>("AdSetupHelper");
  engine::TypeRegistry::Register<LevelPlayTestScript>("LevelPlayTestScript");
}

}  // namespace game
