/*
 * Keeps the single trace that probes share and registers both component types by name.
 */
#include "tests/platform/probe_components.h"

namespace probes {

std::vector<std::string>& Trace() {
  static std::vector<std::string> trace;
  return trace;
}

void RegisterProbeTypes() {
  engine::TypeRegistry::Register<Probe>("Probe");
  engine::TypeRegistry::Register<Marker>("Marker");
}

}  // namespace probes
