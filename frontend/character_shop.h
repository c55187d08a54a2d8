#pragma once
// The character shop: browse the models, buy one with coins, earn coins with
// a rewarded ad, select an owned character, and pick a start point, which
// starts the loading screen for the gameplay scene.
#include <string>
#include <vector>
#include "platform/engine/component.h"
#include "platform/engine/type_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace game {
using namespace engine;

class character : public Component {
 public:
  static void Describe(TypeBuilder<character>& t);

  // The shop that woke last; the reward dispatch grants through it.
  static inline Ref<character> Instance;

  std::vector<Ref<GameObject>> characters;  // by character index
  std::vector<int> characterPrices;         // same indices as `characters`
  Ref<Text> priceText;
  Ref<Text> coinsText;
  Ref<Button> buyButton;     // hidden for owned characters
  Ref<Button> selectButton;  // pressable only for owned characters
  Ref<GameObject> Loading;   // the loading screen for the gameplay scene

  void Awake() override;
  void Start() override;

  void NextCharacter();
  void PreviousCharacter();
  void BuyCharacter();
  void SelectCharacter();
  static bool IsUnlocked(int index);
  void GetFreeCoins();
  // The rewarded-ad grant: 500 more on the stored balance, whatever the shop's copy says.
  void GiveCoins();
  // Stores the rewarded 500 coins; the pay-out of a shop that is gone still gets them.
  static void StoreRewardedCoins();
  void Reward();
  void AddCoins(int amount);
  void ChangePosition(int pos);
  void BackBtn();
  void UpdateUI();
  void UpdateCoinsText();

 private:
  void Browse(int step);
  // The price of `index`; false (logged) when the scene gives none.
  bool PriceOf(int index, int& price) const;

  int currentIndex = 0;
  int coins = 0;
};

}  // namespace game
