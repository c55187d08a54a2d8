#include "diagnostics/ad_credentials.h"

#include <algorithm>
#include "ads/ad_config.h"

namespace game {
namespace {

// The mediation network's test credentials: the build's default first, then
// a second set the network also hands out for development.
struct TestPair {
  std::string_view builtIn;
  std::string_view second;
};

TestPair TestValues(Credential which) {
  switch (which) {
    case Credential::AppKey: return {"3c7b9e21", "61f0a7b2"};
    case Credential::RewardedVideo: return {"q8w2e4r6t1y3u5i7", "k7rewardedtest02"};
    case Credential::Interstitial: return {"a9s8d7f6g5h4j3k2", "k7interstitest02"};
    case Credential::Banner: return {"z1x2c3v4b5n6m7l8", "k7bannerunitte02"};
  }
  return {};
}

}  // namespace

AdCredentials AdCredentials::Current() {
  return {AdConfig::AppKey(), AdConfig::RewardedVideoAdUnitId(), AdConfig::InterstitalAdUnitId(),
          AdConfig::BannerAdUnitId()};
}

const std::string& ValueOf(const AdCredentials& c, Credential which) {
  switch (which) {
    case Credential::AppKey: return c.appKey;
    case Credential::RewardedVideo: return c.rewardedVideoAdUnitId;
    case Credential::Interstitial: return c.interstitialAdUnitId;
    case Credential::Banner: return c.bannerAdUnitId;
  }
  return c.appKey;
}

bool IsTestValue(Credential which, std::string_view value) {
  const TestPair pair = TestValues(which);
  return value == pair.builtIn || value == pair.second;
}

}  // namespace game
