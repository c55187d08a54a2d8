#pragma once
// An analytics event as the SDK receives it: a name and parameters (text or
// double) in the order given.
#include <string>
#include <utility>
#include <variant>
#include <vector>
#include "platform/analytics_sdk/date_time.h"

namespace engine {

struct AnalyticsParameter {
  AnalyticsParameter(std::string n, std::string text) : name(std::move(n)), value(std::move(text)) {}
  AnalyticsParameter(std::string n, const char* text) : name(std::move(n)), value(std::string(text)) {}
  AnalyticsParameter(std::string n, double number) : name(std::move(n)), value(number) {}

  bool IsText() const { return std::holds_alternative<std::string>(value); }
  const std::string& Text() const { return std::get<std::string>(value); }  // throws for a double
  double Number() const { return std::get<double>(value); }                 // throws for text
  friend bool operator==(const AnalyticsParameter&, const AnalyticsParameter&) = default;

  std::string name;
  std::variant<std::string, double> value;
};

struct AnalyticsEvent {
  DateTime time;
  std::string name;
  std::vector<AnalyticsParameter> parameters;

  // The parameter called `n`, or null.
  const AnalyticsParameter* Find(std::string_view n) const;
};

// {"time": "...", "name": "...", "parameters": {...}} on one line, parameters in order.
std::string EventJsonLine(const AnalyticsEvent& event);

// Names the SDK defines for its own events.
inline constexpr const char* kEventScreenView = "screen_view";
inline constexpr const char* kParameterScreenName = "screen_name";
inline constexpr const char* kEventAdImpression = "ad_impression";

}  // namespace engine
