// Banners of the primary network: the two adaptive slots of the start-up,
// their views replaced and dropped without leaking, and the medium
// rectangle that shows only when asked, on devices with enough memory.
#include "tests/ads/ads_fixture.h"

namespace ads_tests {
namespace {

class BannersTest : public AdsTest {};

TEST_F(BannersTest, TheAdaptiveSlotsLoadTenSecondsApartAndEachHidesTheMediationBanner) {
  StartAds();
  Frames(1);
  const auto started = GameTimeOf("[ADMOB_DEBUG] MobileAds initialization completed");
  ASSERT_TRUE(started);
  for (int slot = 0; slot < 2; ++slot) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    Mediation().isBannerVisible = true;
    Mediation().bannerRefreshTimer = 12;
    const auto loaded = GameTimeOf("[ADMOB_DEBUG] Banner ad loaded successfully! ID: unit-banner-" + std::to_string(slot));
    ASSERT_TRUE(loaded);
    // Requested 1.15 s (slot 1: 10 s later) after the start; a load takes 0.5 s.
    EXPECT_NEAR(*loaded - *started, 1.15 + 10 * slot + 0.5, 3 * kFrame);
    EXPECT_FALSE(Mediation().isBannerVisible);
    EXPECT_LE(Mediation().bannerRefreshTimer, kFrame * 1.01);  // reset at the load, then this frame's refresh step
    Frames(5);
    EXPECT_EQ(AdRecord::Count("admob:banner"), slot + 1);
    EXPECT_TRUE(Ads().bannerReferences[static_cast<size_t>(slot)].Banner->IsOnScreen());
  }
}

TEST_F(BannersTest, ARequestOrTheHideDestroysTheViewItLetsGo) {
  NoStartUp();
  StartAds();
  Frames(1);
  auto& slot0 = Ads().bannerReferences[0];
  slot0.RequestBanner();
  const auto first = slot0.Banner;
  Seconds(0.6);
  ASSERT_TRUE(first->IsOnScreen());
  slot0.RequestBanner();
  EXPECT_TRUE(first->IsDestroyed());
  EXPECT_FALSE(first->IsOnScreen());
  Ads().bannerReferences[1].RequestBanner();
  Seconds(0.6);
  EXPECT_EQ(AdRecord::Count("admob:banner"), 3);
  const auto views = {slot0.Banner, Ads().bannerReferences[1].Banner};
  Ads().HideAdaptiveBanner();
  for (const auto& view : views) {
    EXPECT_TRUE(view->IsDestroyed());
    EXPECT_FALSE(view->IsOnScreen());
  }
  EXPECT_FALSE(slot0.Banner);
  EXPECT_FALSE(Ads().bannerReferences[1].Banner);
  // A failed load keeps its view in the slot.
  Set("admob.banner.fill", "false");
  slot0.RequestBanner();
  Seconds(0.6);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[ADMOB_DEBUG] Banner ad failed to load! ID: unit-banner-0, Error: Code: 3"));
  EXPECT_TRUE(slot0.Banner);
  EXPECT_EQ(AdRecord::Count("admob:banner"), 3);
}

TEST_F(BannersTest, TheRectangleShowsOnlyWhenAskedAndItsLoadHidesItAgain) {
  NoStartUp();
  StartAds();
  Frames(1);
  AdmobManager::initializeOnce = true;
  const auto& rect = Ads().rectBannerReference;
  EXPECT_EQ(rect.GetRectBannerStatus(), "Not Initialized");
  Ads().HideRectBannerAd();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[ADMOB_DEBUG] Rect banner is null!"));

  Ads().ShowRectBannerAd();  // no view yet: loads one, hidden
  EXPECT_EQ(rect.GetRectBannerStatus(), "Loading");
  EXPECT_FALSE(rect.RectBanner->IsVisible());
  Ads().ShowRectBannerAd();  // shown while it loads...
  EXPECT_TRUE(rect.isShowing);
  Seconds(0.6);  // ... and hidden by the completed load
  EXPECT_EQ(rect.GetRectBannerStatus(), "Loaded but Hidden");
  EXPECT_FALSE(rect.RectBanner->IsVisible());
  EXPECT_TRUE(rect.IsRectBannerLoaded());

  const auto view = rect.RectBanner;
  const int shown = AdRecord::Count("admob:rect_banner");
  Ads().ShowRectBannerAd();
  Seconds(0.1);
  EXPECT_EQ(rect.GetRectBannerStatus(), "Loaded and Showing");
  EXPECT_EQ(rect.RectBanner, view);  // the one view is reused
  EXPECT_EQ(AdRecord::Count("admob:rect_banner"), shown + 1);
  Ads().HideRectBannerAd();
  EXPECT_EQ(rect.GetRectBannerStatus(), "Loaded but Hidden");
  EXPECT_FALSE(view->IsOnScreen());
}

TEST_F(BannersTest, TheRectangleNeedsAThousandMegabytes) {
  for (int memory : {999, 1000}) {
    SCOPED_TRACE(std::to_string(memory) + " MB");
    FreshStart();
    engine::SystemInfo::SetSystemMemorySize(memory);
    StartAds();
    EXPECT_TRUE(log.Contains("[ADMOB_DEBUG] Memory size stored: " + std::to_string(memory) + " MB"));
    Frames(1);
    ASSERT_TRUE(GameTimeOf("[ADMOB_DEBUG] Rect banner ad loaded successfully! ID: unit-rect"));  // loaded all the same
    Ads().ShowRectBannerAd();
    Seconds(0.2);
    EXPECT_EQ(Ads().rectBannerReference.isShowing, memory >= 1000);
    EXPECT_EQ(AdRecord::Count("admob:rect_banner"), memory >= 1000 ? 1 : 0);
  }
}

}  // namespace
}  // namespace ads_tests
