#pragma once
// The label above a bot: its name on a small world-space canvas that
// follows the bot, turns to the camera about the vertical and keeps a
// readable size at any distance.
#include "platform/camera/camera.h"
#include "platform/engine/component.h"
#include "platform/engine/transform.h"
#include "platform/engine/type_registry.h"
#include "platform/ui/text.h"

namespace game {
using namespace engine;

class FakePlayerAI;

class PlayerNameTag : public Component {
 public:
  static void Describe(TypeBuilder<PlayerNameTag>& t);

  Ref<Transform> targetTransform;  // the bot followed
  Ref<Text> nameText;              // kept for reference; the tag never changes it
  Ref<Camera> mainCamera;          // found on the tag's first frame

  void Initialize(Transform* target, Text* text);
  // Places, turns and scales the tag; called by the tag each frame and again by its bot.
  void UpdatePosition();

  void Start() override;
  void Update() override { UpdatePosition(); }
};

// The tag of `bot`, made as its child: "NameTag_" and the bot's name.
PlayerNameTag* BuildNameTag(FakePlayerAI& bot);

}  // namespace game
