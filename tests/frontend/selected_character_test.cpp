// The character applier on the player of the real gameplay scene: the
// stored choice put on when the player wakes, and the helicopter's trigger
// volume offering the enter button.
#include <gtest/gtest.h>
#include "frontend/selected_character.h"
#include "platform/animation/animator.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/prefs/player_prefs.h"
#include "tests/support/gameplay_fixture.h"
#include "vehicles/car_spawner.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using game::CarSpawner;

class SelectedCharacterTest : public testing_support::GameplayTest {
 protected:
  // Stores the choice and loads the gameplay scene: the player wakes with it.
  void Play(int police, int selected) {
    engine::PlayerPrefs::SetInt("PoliceMode", police);
    engine::PlayerPrefs::SetInt("SelectedCharacter", selected);
    ASSERT_TRUE(world().LoadSceneNow("GamePlay"));
  }
  std::vector<bool> Models() {
    std::vector<bool> out;
    for (int i = 0; i < 3; ++i) out.push_back(At("Player/Characters/Character" + std::to_string(i))->activeSelf());
    out.push_back(At("Player/PoliceOfficer")->activeSelf());
    return out;
  }
  std::string Avatar() { return At("Player")->GetComponent<engine::Animator>()->avatar.name(); }
  // The player, held where it is put, and the steps that report what it touches.
  void PlacePlayer(Vector3 at) {
    GameObject* player = At("Player");
    player->GetComponent<engine::Rigidbody>()->isKinematic = true;
    player->transform()->SetPosition(at);
    engine::Physics::SyncTransforms();
    Frames(3);
  }
  bool EnterShown() { return At("VehicleCanvas/PlayerControls/BtnEnterHeli")->activeSelf(); }
};

TEST_F(SelectedCharacterTest, ThePoliceChoiceWinsElseTheSelectedCharacterIsPutOn) {
  struct Case {
    int police, selected;
    std::vector<bool> models;  // characters 0 to 2, then the police officer
    const char* avatar;
    const char* warning;
  };
  const Case cases[] = {
      {1, 2, {false, false, false, true}, "PoliceOfficer", nullptr},
      {0, 0, {true, false, false, false}, "Character0", nullptr},
      {0, 2, {false, false, true, false}, "Character2", nullptr},
      {2, 1, {false, true, false, false}, "Character1", nullptr},  // only 1 means police
      // A stored choice the player does not carry: the default character, and the store is kept.
      {0, 7, {true, false, false, false}, "Character0", "The stored character 7 is not on the player"},
      {0, -1, {true, false, false, false}, "Character0", "The stored character -1 is not on the player"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "police " << c.police << ", selected " << c.selected);
    log.Clear();
    Play(c.police, c.selected);
    EXPECT_EQ(Models(), c.models);
    EXPECT_EQ(Avatar(), c.avatar);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SelectedCharacter"), c.selected);
    if (c.warning) {
      EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.warning));
    }
  }
}

TEST_F(SelectedCharacterTest, AHelicoptersTriggerOffersTheEnterButtonUntilThePlayerWalksOut) {
  Play(0, 0);
  Frames(1);
  GameObject* heli = At("Helicopters/Heli1");
  heli->SetActive(true);
  heli->transform()->SetPosition({-30, 0, 10});
  PlacePlayer({-25, 0, -30});
  EXPECT_FALSE(EnterShown());
  PlacePlayer({-26.5f, 0, 10});  // in its trigger volume, clear of its body
  EXPECT_TRUE(EnterShown());
  EXPECT_EQ(CarSpawner::Instance->heli.get(), heli->GetComponent<game::HelicopterController>());
  PlacePlayer({-25, 0, -30});
  EXPECT_FALSE(EnterShown());
  EXPECT_EQ(CarSpawner::Instance->heli.get(), nullptr);
}

TEST_F(SelectedCharacterTest, ASpawnerLeftUnlinkedIsFoundAndAHeliTagWithoutAControllerIsIgnored) {
  Play(0, 0);
  Frames(1);
  At("Player")->GetComponent<game::SelectedCharacter>()->carSpawner = nullptr;
  GameObject* fake = GameObject::Create("Prop");
  fake->SetTag("Heli");
  auto* box = fake->AddComponent<engine::BoxCollider>();
  box->isTrigger = true;
  box->size = {6, 6, 6};
  fake->transform()->SetPosition({-30, 0, 10});
  PlacePlayer({-30, 0, 10});
  EXPECT_FALSE(EnterShown());
  EXPECT_EQ(CarSpawner::Instance->heli.get(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'Prop' is tagged Heli but has no helicopter controller"));
  // A real one, with the spawner found by its instance.
  GameObject* heli = At("Helicopters/Heli0");
  heli->SetActive(true);
  heli->transform()->SetPosition({-30, 0, 40});
  PlacePlayer({-26.5f, 0, 40});
  EXPECT_TRUE(EnterShown());
  EXPECT_EQ(CarSpawner::Instance->heli.get(), heli->GetComponent<game::HelicopterController>());
}

}  // namespace
