/*
 * Looks up event parameters by name and turns an event into its JSON line.
 */
#include "platform/analytics_sdk/analytics_event.h"

#include "platform/core/json.h"
#include "platform/core/value.h"

namespace engine {

// Names match exactly, and the first of duplicates wins. The pointer leads into the vector, so
// changing the parameters can invalidate it.
const AnalyticsParameter* AnalyticsEvent::Find(std::string_view n) const {
  for (const AnalyticsParameter& p : parameters) {
    if (p.name == n) return &p;
  }
  return nullptr;
}

std::string EventJsonLine(const AnalyticsEvent& event) {
  Value parameters = Value::MakeObject();
  for (const AnalyticsParameter& p : event.parameters) {
    parameters.Set(p.name, p.IsText() ? Value(p.Text()) : Value(p.Number()));
  }
  Value line = Value::MakeObject();
  line.Set("time", event.time.ToIsoString());
  line.Set("name", event.name);
  line.Set("parameters", std::move(parameters));
  return DumpJson(line);
}

}  // namespace engine
