#include "frontend/level_selection.h"

#include "frontend/canvas_menu.h"
#include "frontend/progress/preferences.h"
#include "frontend/scene_names.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/transform.h"
#include "platform/ui/image.h"

namespace game {

namespace {
// Only a grid of ten buttons is marked, up to its last one.
constexpr int kLastMarkedLevel = 9;

// A stored value below the first level would lock the whole grid: the first level stays open.
int OpenUpTo(int storedUnlockLevel) { return storedUnlockLevel < 0 ? 0 : storedUnlockLevel; }

GameObject* Child(const Button& button, std::string_view name) {
  Transform* t = button.transform()->Find(name);
  return t ? t->gameObject() : nullptr;
}
}  // namespace

void LevelSelection::Start() {
  for (size_t i = 0; i < Levels.size(); ++i) {
    Button* button = Levels[i].get();
    if (!button) {
      Debug::LogError("Level button " + std::to_string(i) + " is missing", this);
      continue;
    }
    // The store is read afresh for every button.
    const bool open = static_cast<int>(i) <= OpenUpTo(Preferences::Instance().UnlockLevel());
    GameObject* lock = Child(*button, "_lock");
    if (lock) lock->SetActive(!open);
    if (!open) {
      if (GameObject* image = Child(*button, "Image")) image->SetActive(false);
    }
    button->interactable = open;
  }
  const int stored = Preferences::Instance().UnlockLevel();
  if (stored < 0) Debug::LogWarning("Stored unlocked level " + std::to_string(stored) + " is below 0; read as 0", this);
  const int newest = OpenUpTo(stored);
  if (newest > kLastMarkedLevel || newest >= static_cast<int>(Levels.size())) return;
  Button* button = Levels[static_cast<size_t>(newest)].get();
  GameObject* image = button ? Child(*button, "Image") : nullptr;
  if (Image* picture = image ? image->GetComponent<Image>() : nullptr) picture->SetSprite(disabletrophy);
}

void LevelSelection::PressLevel(int levelNo) {
  Preferences::Instance().SetLevel(levelNo);
  SceneManager::LoadScene(SceneNames::kLoading);
  if (CanvasMenu* menu = CanvasMenu::instance.get()) menu->BtnSound();
}

}  // namespace game
