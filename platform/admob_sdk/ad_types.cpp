/*
 * Turns the ad enumerations and errors into text for logs and settings, and works out the size of
 * adaptive banners.
 */
#include "platform/admob_sdk/ad_types.h"

#include <algorithm>

#include "platform/device/screen.h"

namespace engine::admob {

const char* AdPositionName(AdPosition position) {
  switch (position) {
    case AdPosition::Top: return "Top";
    case AdPosition::Bottom: return "Bottom";
    case AdPosition::TopLeft: return "TopLeft";
    case AdPosition::TopRight: return "TopRight";
    case AdPosition::BottomLeft: return "BottomLeft";
    case AdPosition::BottomRight: return "BottomRight";
    case AdPosition::Center: return "Center";
  }
  // Reached only by a number cast to the enumeration that matches none of its values.
  return "Bottom";
}

AdSize AdSize::AnchoredAdaptiveForCurrentOrientation(int width) {
  // Zero and negative widths also mean the full screen. For the height, 360 gives 45, raised to
  // 50; 600 gives 75; 1080 gives 135, cut to 90.
  const int w = width == kFullWidth || width <= 0 ? Screen::width() : width;
  // Taller on wider screens, within the banner heights phones use.
  return {w, std::clamp(w / 8, 50, 90), Type::AnchoredAdaptive};
}

const char* PrecisionName(Precision precision) {
  switch (precision) {
    case Precision::Unknown: return "Unknown";
    case Precision::Estimated: return "Estimated";
    case Precision::PublisherProvided: return "PublisherProvided";
    case Precision::Precise: return "Precise";
  }
  return "Unknown";
}

std::string AdError::ToString() const {
  return "Code: " + std::to_string(code) + ", Message: " + message + ", Domain: " + domain;
}

}  // namespace engine::admob
