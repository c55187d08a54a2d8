#pragma once
// The four mediation credentials the configuration checks look at, in the
// order they are checked, and how each is named in their lines.
#include <array>
#include <string>
#include <string_view>

namespace game {

struct AdCredentials {
  std::string appKey;
  std::string rewardedVideoAdUnitId;
  std::string interstitialAdUnitId;
  std::string bannerAdUnitId;

  // The build's built-in configuration as it reads now.
  static AdCredentials Current();
};

enum class Credential { AppKey, RewardedVideo, Interstitial, Banner };
inline constexpr std::array<Credential, 4> kCredentials = {Credential::AppKey, Credential::RewardedVideo,
                                                           Credential::Interstitial, Credential::Banner};

const std::string& ValueOf(const AdCredentials& credentials, Credential which);
// Whether `value` is one of the network's test values of the credential, as
// the settings "diagnostics.test_credentials.*" list them (none when unset).
bool IsTestValue(Credential which, std::string_view value);

}  // namespace game
