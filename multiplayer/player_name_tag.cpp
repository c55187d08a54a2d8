#include "multiplayer/player_name_tag.h"

#include "multiplayer/fake_player_ai.h"
#include "multiplayer/label_font.h"
#include "platform/engine/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/outline.h"
#include "platform/ui/rect_transform.h"

namespace game {

namespace {
constexpr Vector3 kAboveBot{0, 2.5f, 0};
constexpr Vector2 kTagSize{2, 0.5f};
constexpr float kTagScale = 0.01f;
constexpr int kTagFontSize = 24;
constexpr Vector2 kOutlineDistance{2, 2};
}  // namespace

void PlayerNameTag::Describe(TypeBuilder<PlayerNameTag>& t) {
  t.Field("targetTransform", &PlayerNameTag::targetTransform);
  t.Field("nameText", &PlayerNameTag::nameText);
  t.Method("UpdatePosition", &PlayerNameTag::UpdatePosition);
}

void PlayerNameTag::Initialize(Transform* target, Text* text) {
  targetTransform = target;
  nameText = text;
}

void PlayerNameTag::UpdatePosition() {
  Transform* target = targetTransform.get();
  if (!target) return;
  transform()->SetPosition(target->position() + kAboveBot);
}

PlayerNameTag* BuildNameTag(FakePlayerAI& bot) {
  GameObject* go = GameObject::Create("NameTag_" + bot.playerName, bot.transform());
  go->transform()->SetLocalPosition(kAboveBot);
  go->transform()->SetLocalScale(Vector3::one() * kTagScale);
  go->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
  go->AddComponent<RectTransform>()->SetSizeDelta(kTagSize);

  auto* text = go->AddComponent<Text>();
  text->SetText(bot.playerName);
  text->font = LabelFont(&bot);
  text->fontSize = kTagFontSize;
  text->SetColor(Color::white());
  text->alignment = TextAnchor::MiddleCenter;
  text->fontStyle = FontStyle::Normal;

  auto* outline = go->AddComponent<Outline>();
  outline->effectColor = Color::black();
  outline->effectDistance = kOutlineDistance;

  auto* tag = go->AddComponent<PlayerNameTag>();
  tag->targetTransform = bot.transform();
  tag->nameText = text;
  return tag;
}

}  // namespace game
