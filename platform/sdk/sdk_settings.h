#pragma once
// How a stand-in reads its behaviour from the settings: the key of the ad
// format first ("admob.interstitial.fill"), then the network's
// ("admob.fill"), then the built-in default. A value that does not read
// (not a number, not finite, out of range, not a flag) is logged once per
// key and read as the default. Read when a request is made, so a test or a
// script can change the outcome of the next request.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class SdkSettings {
 public:
  explicit SdkSettings(std::string network) : network_(std::move(network)) {}

  // Seconds of the run's clock: 0 to a day.
  double Seconds(std::string_view kind, std::string_view key, double fallback) const;
  double Number(std::string_view kind, std::string_view key, double fallback, double min, double max) const;
  int64_t Whole(std::string_view kind, std::string_view key, int64_t fallback, int64_t min, int64_t max) const;
  bool Flag(std::string_view kind, std::string_view key, bool fallback) const;
  std::string Text(std::string_view kind, std::string_view key, std::string_view fallback) const;
  // The index in `names` of the value, matched in any letter case and with
  // '_' ignored ("not_required" is "NotRequired"); `fallback` when it is none.
  size_t Choice(std::string_view kind, std::string_view key, size_t fallback,
                std::initializer_list<std::string_view> names) const;

  // Forgets which keys were reported (SdkHost's shutdown).
  static void ForgetWarnings();

 private:
  // The first of the two keys that is set, or empty.
  std::string Key(std::string_view kind, std::string_view key) const;
  // The value when it is set and reads as a finite number in range (whole
  // when asked); nothing, after a warning when it is set, otherwise.
  std::optional<double> FittingNumber(std::string_view kind, std::string_view key, bool whole, double min, double max,
                                      const std::string& fallbackText) const;
  std::string network_;
};

}  // namespace engine
