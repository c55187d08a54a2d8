#pragma once
// The multiplayer overlay: the online counter and the stack of join
// notifications that slide in at the top, hold a few seconds and slide out.
// The bot manager feeds both.
#include <string>
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/type_registry.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace game {
using namespace engine;

class MultiplayerHUD : public Component {
 public:
  static void Describe(TypeBuilder<MultiplayerHUD>& t);

  // The first HUD that woke; a later one removes itself.
  static inline Ref<MultiplayerHUD> Instance;

  Ref<Text> playerCountText;
  std::string playerCountFormat = "Players Online: {0}";  // {0}: the count in decimal
  Ref<GameObject> notificationPrefab;                    // one notification; built in code when unset
  Ref<Transform> notificationParent;                     // made on the first frame when unset
  float notificationDuration = 3;                        // seconds in place
  float notificationSpacing = 60;                        // between slots, downwards
  Vector2 notificationPosition{0, 200};                  // slot 0; also where a made parent sits
  int currentPlayerCount = 0;
  int notificationCount = 0;  // on screen; the slot of the next one

  void Awake() override;
  void Start() override;

  void UpdatePlayerCount(int count);
  // The join notification of one bot: in, hold, out; runs on the HUD.
  Routine ShowNotificationCoroutine(std::string playerName);
  void ShowPlayerJoinedNotification(std::string playerName);

  // Where slot `n` lies within the notification parent.
  Vector2 SlotPosition(int n) const;

 private:
  Transform* NotificationParent();
  GameObject* CreateNotification(const std::string& playerName);
  void UpdateNotificationPositions(const GameObject* leaving);
};

}  // namespace game
