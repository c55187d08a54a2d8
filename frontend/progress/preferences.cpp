/*
 * Copies four stored integers into a short-lived view and writes them back. Since a setter saves
 * the whole view, one that is held while another view writes would put its old values back over
 * the newer ones.
 */
#include "frontend/progress/preferences.h"

#include "frontend/progress/pref_keys.h"
#include "platform/prefs/player_prefs.h"

namespace game {

using engine::PlayerPrefs::GetInt;
using engine::PlayerPrefs::SetInt;

Preferences Preferences::Instance() {
  Preferences view;
  view.Load();
  return view;
}

void Preferences::Load() {
  _sound = GetInt(PrefKeys::kSound);
  _Level = GetInt(PrefKeys::kLevel);
  _LevelUnlock = GetInt(PrefKeys::kLevelUnlock);
  _score = GetInt(PrefKeys::kScore);
}

void Preferences::Save() const {
  SetInt(PrefKeys::kSound, _sound);
  SetInt(PrefKeys::kLevel, _Level);
  SetInt(PrefKeys::kLevelUnlock, _LevelUnlock);
  SetInt(PrefKeys::kScore, _score);
}

void Preferences::SetSound(int32_t value) {
  _sound = value;
  Save();
}

void Preferences::SetLevel(int32_t value) {
  _Level = value;
  Save();
}

void Preferences::SetUnlockLevel(int32_t value) {
  _LevelUnlock = value;
  Save();
}

void Preferences::SetScore(int32_t value) {
  _score = value;
  Save();
}

void Preferences::Reset() {
  engine::PlayerPrefs::DeleteAll();
  engine::PlayerPrefs::Save();
  // With the keys deleted, all four fields now read 0.
  Load();
}

}  // namespace game
