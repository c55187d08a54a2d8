/*
 * Builds a bot's floating name as a child object with a world-space canvas, and keeps it above the
 * bot, turned to the camera and scaled by distance. BuildNameTag fills in the target and text,
 * Start finds the camera, and the bot calls UpdatePosition after each movement step, as the tag
 * has no update of its own. Until both target and camera are there, UpdatePosition changes
 * nothing.
 */
#include "multiplayer/player_name_tag.h"

#include <cmath>
#include "multiplayer/fake_player_ai.h"
#include "multiplayer/label_font.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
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
constexpr float kSizeDistance = 10;  // at this distance the tag has its own scale
constexpr float kLeastScale = 0.5f, kMostScale = 2;
constexpr float kFlatSqr = 1e-10f;   // a camera straight above leaves the tag's turn alone

Camera* SceneCamera() {
  if (Camera* main = Camera::main()) return main;
  return FindObjectOfType<Camera>();
}
}  // namespace

void PlayerNameTag::Describe(TypeBuilder<PlayerNameTag>& t) {
  t.Field("targetTransform", &PlayerNameTag::targetTransform);
  t.Field("nameText", &PlayerNameTag::nameText);
  t.Field("mainCamera", &PlayerNameTag::mainCamera);
  t.Method("UpdatePosition", &PlayerNameTag::UpdatePosition);
}

void PlayerNameTag::Initialize(Transform* target, Text* text) {
  targetTransform = target;
  nameText = text;
}

// Looked up once; UpdatePosition does not search for another camera if this one goes away.
void PlayerNameTag::Start() { mainCamera = SceneCamera(); }

void PlayerNameTag::UpdatePosition() {
  Transform* target = targetTransform.get();
  Camera* camera = mainCamera.get();
  if (!target || !camera) return;
  Transform& tag = *transform();
  // A world position, so the tag stays straight above a bot that tilts, where the local offset
  // would lean with it.
  tag.SetPosition(target->position() + kAboveBot);
  const Vector3 eye = camera->transform()->position();
  Vector3 towards = eye - tag.position();
  // Dropping the height difference keeps the tag upright when the camera looks from above or
  // below.
  towards.y = 0;
  // Its forward points away from the camera, so the text reads the right way round.
  if (towards.SqrMagnitude() >= kFlatSqr) tag.SetRotation(Quaternion::LookRotation(-towards, Vector3::up()));
  // At distance 10 the factor is 1; at 4 the ratio 2.5 is cut to 2, and at 40 the ratio 0.25 is
  // raised to 0.5.
  const float scale = Mathf::Clamp(kSizeDistance / Vector3::Distance(tag.position(), eye), kLeastScale, kMostScale);
  // Keeps a scale that is not a number, from a bot or camera at such a point, out of the
  // transform.
  if (std::isfinite(scale)) tag.SetLocalScale(Vector3::one() * (kTagScale * scale));
}

// The text is copied from playerName here, so a later rename does not reach the tag. Being a
// child, the tag is destroyed with its bot.
PlayerNameTag* BuildNameTag(FakePlayerAI& bot) {
  GameObject* go = GameObject::Create("NameTag_" + bot.playerName, bot.transform());
  go->transform()->SetLocalPosition(kAboveBot);
  go->transform()->SetLocalScale(Vector3::one() * kTagScale);
  auto* canvas = go->AddComponent<Canvas>();
  canvas->renderMode = RenderMode::WorldSpace;
  canvas->worldCamera = Camera::main();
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
