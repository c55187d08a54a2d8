// The stored progress view: fresh reads, writes of all four keys, direct
// writes between accesses, and the full reset.
#include "frontend/progress/preferences.h"
#include "frontend_fixture.h"

namespace frontend_tests {
namespace {

using engine::PlayerPrefs::Store;
using game::Preferences;

class PreferencesTest : public FrontendTest {};

TEST_F(PreferencesTest, AFreshInstallReadsZeroEverywhereAndReadingCreatesNoKey) {
  const Preferences p = Preferences::Instance();
  EXPECT_EQ(p.Level(), 0);
  EXPECT_EQ(p.UnlockLevel(), 0);
  EXPECT_EQ(p.Sound(), 0);
  EXPECT_EQ(p.Score(), 0);
  EXPECT_TRUE(Store().Entries().empty());
}

TEST_F(PreferencesTest, ASetterStoresAllFourKeysWithoutWritingTheStore) {
  engine::PlayerPrefs::SetInt("_score", 12);
  engine::PlayerPrefs::Save();
  Preferences::Instance().SetLevel(3);
  EXPECT_EQ(GetInt("_sound", -1), 0);
  EXPECT_EQ(GetInt("_Level"), 3);
  EXPECT_EQ(GetInt("_LevelUnlock", -1), 0);
  EXPECT_EQ(GetInt("_score"), 12);  // rewritten with the value loaded at that access
  EXPECT_TRUE(Store().Dirty());
  EXPECT_EQ(Preferences::Instance().Level(), 3);
}

TEST_F(PreferencesTest, EveryAccessSeesDirectWritesAndAStaleViewWritesItsOldValuesBack) {
  Preferences stale = Preferences::Instance();
  engine::PlayerPrefs::SetInt("_Level", 7);
  engine::PlayerPrefs::SetInt("_LevelUnlock", 4);
  EXPECT_EQ(Preferences::Instance().Level(), 7);
  EXPECT_EQ(Preferences::Instance().UnlockLevel(), 4);
  // An increment is one access; a view held across writes carries what it loaded.
  Preferences p = Preferences::Instance();
  p.SetUnlockLevel(p.UnlockLevel() + 1);
  EXPECT_EQ(GetInt("_LevelUnlock"), 5);
  stale.SetScore(1);
  EXPECT_EQ(GetInt("_Level"), 0);
  EXPECT_EQ(GetInt("_LevelUnlock"), 0);
}

TEST_F(PreferencesTest, ResetDeletesEveryKeyOfTheGameAndWritesTheStore) {
  engine::PlayerPrefs::SetInt("Coins", 900);
  engine::PlayerPrefs::SetInt("CharacterUnlocked_2", 1);
  engine::PlayerPrefs::SetFloat("bestTime", 42.5f);
  Preferences p = Preferences::Instance();
  p.SetLevel(6);
  p.Reset();
  EXPECT_EQ(p.Level(), 0);
  EXPECT_TRUE(Store().Entries().empty());
  EXPECT_FALSE(Store().Dirty());
}

}  // namespace
}  // namespace frontend_tests
