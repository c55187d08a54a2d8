// The character shop: opening, browsing, buying, selecting, start points and
// coin grants, with the store's flushes where the shop makes them.
#include "frontend/character_shop.h"
#include "frontend_fixture.h"

namespace frontend_tests {
namespace {

using engine::PlayerPrefs::Store;
using game::character;

// Opens the shop scene on top of the started services and presses its buttons, then checks the
// preferences, the visible objects, the log and the analytics events. A balance has to be stored
// before the scene opens, because the shop takes its own copy then, and some grants work from that
// copy. The store's dirty flag shows whether an operation flushed its writes or left them pending.
// Tables of cases that change the balance start afresh for each row, while the browsing steps
// build on one another.
class CharacterShopTest : public FrontendTest {
 protected:
  void OpenShop(std::optional<int> coins = std::nullopt) {
    StartServices();
    if (coins) engine::PlayerPrefs::SetInt("Coins", *coins);
    log.Clear();
    Open("GameSelection");
  }
  std::string Price() { return TextAt("Canvas/PriceText"); }
  std::string CoinsShown() { return TextAt("Canvas/CoinsText"); }
  // Returns -1 when no model is visible. If several are, the expectation fails and the highest
  // index is returned.
  int ModelShown() {
    int shown = -1;
    for (int i = 0; i < 3; ++i) {
      if (Shown("Characters/Character" + std::to_string(i))) {
        EXPECT_EQ(shown, -1) << "two models on show";
        shown = i;
      }
    }
    return shown;
  }
};

TEST_F(CharacterShopTest, OpeningOwnsCharacterZeroWritesTheStoreAndReports) {
  OpenShop();
  EXPECT_EQ(GetInt("CharacterUnlocked_0"), 1);
  // Opening has written the unlock of character 0, so a clean store means that the shop flushed
  // it.
  EXPECT_FALSE(Store().Dirty());
  EXPECT_EQ(CoinsShown(), "0");
  EXPECT_TRUE(log.Contains("[ADMOB_DEBUG] Rect banner is null!"));  // the rectangle is hidden
  EXPECT_TRUE(Sent("character_selection_screen"));
  EXPECT_EQ(character::Instance.get(), At("Canvas")->GetComponent<character>());
  // Character 0 owned: selecting it stores it.
  Click("character", "SelectCharacter");
  // The default of -1 tells a missing key from a stored 0, which is the value expected here.
  EXPECT_EQ(GetInt("SelectedCharacter", -1), 0);
}

TEST_F(CharacterShopTest, BrowsingWrapsAroundAndShowsEachPriceLine) {
  OpenShop();
  struct Step {
    const char* method;
    int shown;
    const char* price;
    bool buyShown;
  };
  // Each step starts where the previous one ended: from 0 back to 2, forward to 0, then on to 1.
  // Both ends of the three characters are crossed.
  const Step steps[] = {
      {"PreviousCharacter", 2, "1000", true},
      {"NextCharacter", 0, "Unlocked", false},
      {"NextCharacter", 1, "300", true},
  };
  EXPECT_EQ(ModelShown(), 0);
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.method) + " to " + std::to_string(s.shown));
    Click("character", s.method);
    EXPECT_EQ(ModelShown(), s.shown);
    EXPECT_EQ(Price(), s.price);
    EXPECT_EQ(Shown("Canvas/BtnBuy"), s.buyShown);
    EXPECT_EQ(At("Canvas/BtnSelect")->GetComponent<engine::Button>()->IsInteractable(), !s.buyShown);
  }
}

TEST_F(CharacterShopTest, BuyingNeedsEnoughCoinsAndDoesNotSelect) {
  struct Case {
    int coins;
    bool bought;
    const char* logged;
  };
  // Character 1 costs 300, so the rows are too little, exactly enough and plenty; the last leaves
  // 4700.
  const Case cases[] = {
      {250, false, "Not enough coins!"},
      {300, true, "Character purchased: Character1"},
      {5000, true, "Character purchased: Character1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.coins) + " coins");
    FreshStart();
    OpenShop(c.coins);
    Click("character", "NextCharacter");
    Click("character", "BuyCharacter");
    EXPECT_TRUE(log.Contains(c.logged));
    EXPECT_EQ(GetInt("Coins"), c.bought ? c.coins - 300 : c.coins);
    EXPECT_EQ(GetInt("CharacterUnlocked_1"), c.bought ? 1 : 0);
    EXPECT_EQ(CoinsShown(), std::to_string(GetInt("Coins")));
    EXPECT_EQ(Price(), c.bought ? "Unlocked" : "300");
    EXPECT_FALSE(Store().Dirty());
    EXPECT_EQ(Sent("user_purchase_charatcer"), c.bought);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("SelectedCharacter"));
    if (!c.bought) continue;
    // A second purchase of an owned character is refused.
    log.Clear();
    // The buy button is hidden for an owned character, but a click on its component still reaches
    // the shop, which has to refuse without charging again.
    At("Canvas/BtnBuy")->GetComponent<engine::Button>()->Click();
    EXPECT_TRUE(log.Contains("Character already unlocked!"));
    EXPECT_EQ(GetInt("Coins"), c.coins - 300);
  }
}

TEST_F(CharacterShopTest, OnlyAnOwnedCharacterCanBeSelected) {
  // Exactly the price of character 2, so the purchase further down succeeds.
  OpenShop(1000);
  Click("character", "PreviousCharacter");  // character 2, locked
  // The select button is not interactable for a locked character, yet its click still arrives, so
  // the shop's own ownership check is what keeps the selection unset.
  At("Canvas/BtnSelect")->GetComponent<engine::Button>()->Click();
  EXPECT_TRUE(log.Contains("Character is locked! Buy it first."));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("SelectedCharacter"));
  Click("character", "BuyCharacter");
  Click("character", "SelectCharacter");
  EXPECT_EQ(GetInt("SelectedCharacter"), 2);
  EXPECT_FALSE(Store().Dirty());
}

TEST_F(CharacterShopTest, AStartPointIsStoredWithoutAFlushAndLoadsTheGameplayScene) {
  OpenShop();
  Click("character", "ChangePosition", 2);
  EXPECT_EQ(GetInt("startposition"), 2);
  EXPECT_TRUE(Store().Dirty());
  EXPECT_TRUE(Shown("Canvas/Loading"));
  EXPECT_TRUE(Sent("startposition_2"));
  // The helper returns -1 on a timeout, so a positive result means that the scene was reached
  // within about 5 seconds.
  EXPECT_GT(SecondsUntilScene("GamePlay", 5), 0);
}

TEST_F(CharacterShopTest, CoinGrantsAddToTheStoredBalanceAndSaturate) {
  constexpr int kMax = std::numeric_limits<int32_t>::max();
  constexpr int kMin = std::numeric_limits<int32_t>::min();
  struct Case {
    const char* name;
    int opened;  // the balance when the shop opened
    int stored;  // written straight to the store afterwards
    std::function<void(character&)> grant;
    int expected;
    bool flushed;
  };
  // The two grants start from different balances. GiveCoins adds 500 to the stored 1000 and gives
  // 1500, while AddCoins adds 50 to the shop's copy of 100 and stores 150 over the 1000. Sums past
  // either end of the 32-bit range stop at that end instead of wrapping.
  const Case cases[] = {
      {"rewarded coins on a stale copy", 100, 1000, [](character& s) { s.GiveCoins(); }, 1500, false},
      {"rewarded coins at the top", 0, kMax - 100, [](character& s) { s.GiveCoins(); }, kMax, false},
      {"added coins on the shop's copy", 100, 1000, [](character& s) { s.AddCoins(50); }, 150, true},
      {"added coins at the top", kMax - 1, kMax - 1, [](character& s) { s.AddCoins(kMax); }, kMax, true},
      {"added coins at the bottom", kMin + 1, kMin + 1, [](character& s) { s.AddCoins(kMin); }, kMin, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshStart();
    OpenShop(c.opened);
    // Written behind the open shop's back, so its copy goes stale. This also leaves the store
    // dirty, and only a grant that flushes can clear that.
    engine::PlayerPrefs::SetInt("Coins", c.stored);
    c.grant(*character::Instance);
    EXPECT_EQ(GetInt("Coins"), c.expected);
    EXPECT_EQ(CoinsShown(), std::to_string(c.expected));
    EXPECT_EQ(Store().Dirty(), !c.flushed);
  }
}

TEST_F(CharacterShopTest, FreeCoinsStartARewardedAdAndTheShopRewardStartsTheLoader) {
  OpenShop();
  Click("character", "GetFreeCoins");
  AdmobManager* ads = AdmobManager::Instance.get();
  EXPECT_EQ(ads->Option, 2);
  Seconds(0.1);
  EXPECT_TRUE(Sent("rewarded_gameplay"));
  EXPECT_EQ(GetInt("Coins"), 0);  // no ad, no coins
  // The ad pays out, twice: the option is not used up.
  ads->Reward();
  ads->Reward();
  // Each payout adds 500, so two calls with the same option give 1000.
  EXPECT_EQ(GetInt("Coins"), 1000);
  EXPECT_EQ(CoinsShown(), "1000");
  EXPECT_TRUE(Sent("rewarded_reward"));
  EXPECT_FALSE(Shown("Canvas/Loading"));
  // Under option 3 the same reward call brings up the loading screen, which stayed hidden for the
  // coin payouts.
  ads->Option = 3;
  ads->Reward();
  EXPECT_TRUE(Shown("Canvas/Loading"));
}

}  // namespace
}  // namespace frontend_tests
