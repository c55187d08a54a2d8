/*
 * Runs the shop on a cached coin balance and a current index, with PlayerPrefs as the lasting
 * record. Start fills the balance from the store; browsing moves the index and redraws the price
 * and the two buttons; buying and selecting act on the character the index points at. Ownership is
 * not cached: IsUnlocked reads the stored flag on every call. The rewarded ad starts in
 * GetFreeCoins, and its grant comes back through the static Instance as GiveCoins or, with no shop
 * alive, as StoreRewardedCoins.
 */
#include "frontend/character_shop.h"

#include "ads/admob_manager.h"
#include "ads/reward_option.h"
#include "analytics/analytics_calls.h"
#include "frontend/progress/coin_math.h"
#include "frontend/progress/pref_keys.h"
#include "frontend/scene_names.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/prefs/player_prefs.h"

namespace game {

namespace {
constexpr int kRewardedCoins = 500;
}  // namespace

void character::Describe(TypeBuilder<character>& t) {
  t.Field("characters", &character::characters);
  t.Field("characterPrices", &character::characterPrices);
  t.Field("priceText", &character::priceText);
  t.Field("coinsText", &character::coinsText);
  t.Field("buyButton", &character::buyButton);
  t.Field("selectButton", &character::selectButton);
  t.Field("Loading", &character::Loading);
  t.Method("NextCharacter", &character::NextCharacter);
  t.Method("PreviousCharacter", &character::PreviousCharacter);
  t.Method("BuyCharacter", &character::BuyCharacter);
  t.Method("SelectCharacter", &character::SelectCharacter);
  t.Method("GetFreeCoins", &character::GetFreeCoins);
  t.Method("GiveCoins", &character::GiveCoins);
  t.Method("Reward", &character::Reward);
  t.Method("AddCoins", &character::AddCoins);
  t.Method("ChangePosition", &character::ChangePosition);
  t.Method("BackBtn", &character::BackBtn);
}

void character::Awake() { Instance = this; }

void character::Start() {
  if (AdmobManager* ads = AdmobManager::Instance.get()) ads->rectBannerReference.HideRectBanner();
  coins = PlayerPrefs::GetInt(PrefKeys::kCoins);
  UpdateCoinsText();
  // Character 0 is always owned.
  PlayerPrefs::SetInt(PrefKeys::CharacterUnlocked(0), 1);
  PlayerPrefs::Save();
  SendEvent("Character_Selection_Screen");
  // The price line and the buttons keep the scene's state until the first browse.
}

void character::NextCharacter() { Browse(+1); }

void character::PreviousCharacter() { Browse(-1); }

void character::Browse(int step) {
  if (characters.empty()) return;
  const int count = static_cast<int>(characters.size());
  // The old model goes off before the index moves. With a single character both calls hit the same
  // model, and the order leaves it shown.
  characters[static_cast<size_t>(currentIndex)]->SetActive(false);
  // The remainder of a negative number is negative in C++, so count is added before the second
  // one. With 4 characters, index 0 and step -1 give -1, then 3; index 3 and step +1 give 4, then
  // 0.
  currentIndex = ((currentIndex + step) % count + count) % count;
  characters[static_cast<size_t>(currentIndex)]->SetActive(true);
  UpdateUI();
}

bool character::PriceOf(int index, int& price) const {
  if (index < 0 || index >= static_cast<int>(characterPrices.size())) {
    Debug::LogError("Character " + std::to_string(index) + " has no price", this);
    return false;
  }
  price = characterPrices[static_cast<size_t>(index)];
  return true;
}

bool character::IsUnlocked(int index) { return PlayerPrefs::GetInt(PrefKeys::CharacterUnlocked(index)) == 1; }

void character::BuyCharacter() {
  if (IsUnlocked(currentIndex)) {
    Debug::Log("Character already unlocked!");
    return;
  }
  int price = 0;
  // A character without a price entry cannot be bought: the purchase ends here, before anything is
  // stored.
  if (!PriceOf(currentIndex, price)) return;
  if (coins < price) {
    Debug::Log("Not enough coins!");
    return;
  }
  // The price is widened to 64 bits before it is negated, so no int value overflows. The check
  // above keeps the result from falling below 0: 800 coins and a price of 300 leave 500.
  coins = SaturatingAdd(coins, -static_cast<int64_t>(price));
  PlayerPrefs::SetInt(PrefKeys::kCoins, coins);
  // Balance and ownership are both set before the one Save, so the payment and the character are
  // written together.
  PlayerPrefs::SetInt(PrefKeys::CharacterUnlocked(currentIndex), 1);
  PlayerPrefs::Save();
  Debug::Log("Character purchased: " + characters.at(static_cast<size_t>(currentIndex))->name());
  UpdateUI();
  UpdateCoinsText();
  SendEvent("User_Purchase_Charatcer");
}

void character::SelectCharacter() {
  if (!IsUnlocked(currentIndex)) {
    Debug::Log("Character is locked! Buy it first.");
    return;
  }
  // SelectedCharacter reads this index when the player wakes in the gameplay scene.
  PlayerPrefs::SetInt(PrefKeys::kSelectedCharacter, currentIndex);
  PlayerPrefs::Save();
}

void character::GetFreeCoins() {
  AdmobManager* ads = AdmobManager::Instance.get();
  if (!ads) return;
  ads->Option = static_cast<int>(RewardOption::Coins);
  ads->ShowRewardedVideoAd();
}

void character::StoreRewardedCoins() {
  const int stored = PlayerPrefs::GetInt(PrefKeys::kCoins);
  PlayerPrefs::SetInt(PrefKeys::kCoins, SaturatingAdd(stored, kRewardedCoins));
}

void character::GiveCoins() {
  StoreRewardedCoins();
  // The total is read back from the store, so a differing cached balance is replaced: 200 cached
  // and 300 stored both end as 800.
  coins = PlayerPrefs::GetInt(PrefKeys::kCoins);
  UpdateCoinsText();
}

void character::Reward() { Loading->SetActive(true); }

void character::AddCoins(int amount) {
  // A negative amount takes coins away; the sum is held to the int range, not at 0.
  coins = SaturatingAdd(coins, amount);
  PlayerPrefs::SetInt(PrefKeys::kCoins, coins);
  PlayerPrefs::Save();
  UpdateCoinsText();
}

void character::ChangePosition(int pos) {
  PlayerPrefs::SetInt(PrefKeys::kStartPosition, pos);
  Loading->SetActive(true);
  SendEvent("StartPosition_" + std::to_string(pos));
}

void character::BackBtn() { SceneManager::LoadScene(SceneNames::kMainMenu); }

void character::UpdateUI() {
  const bool owned = IsUnlocked(currentIndex);
  int price = 0;
  // An owned character needs no price, so its lookup is skipped and a missing entry logs nothing.
  if (!owned && !PriceOf(currentIndex, price)) return;
  priceText->SetText(owned ? std::string("Unlocked") : std::to_string(price));
  buyButton->gameObject()->SetActive(!owned);
  selectButton->interactable = owned;
}

void character::UpdateCoinsText() { coinsText->SetText(std::to_string(coins)); }

}  // namespace game
