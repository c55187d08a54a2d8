/*
 * Shows the online count and runs one coroutine for each join notification. The coroutine creates
 * the notification in the next free slot, slides it in, waits, slides it out, destroys it and
 * moves the remaining ones up. notificationCount ties these steps together: it is the slot of the
 * next notification, so it rises after one is created and falls before the others are laid out
 * again. The parent object is found or made on demand, because a notification may be asked for
 * before Start.
 */
#include "multiplayer/multiplayer_hud.h"

#include "multiplayer/label_font.h"
#include "platform/engine/world.h"
#include "platform/resources/resources.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"

namespace game {

namespace {
constexpr float kSlideSeconds = 0.3f;
constexpr float kRelayoutSeconds = 0.2f;
constexpr Vector2 kSlideOffset{0, 100};  // a notification slides in from, and out to, this far above its slot
constexpr Vector2 kTopCentre{0.5f, 1};
constexpr Vector2 kBuiltSize{300, 50};
constexpr Color kBuiltBackground{0, 0, 0, 0.7f};
constexpr int kBuiltFontSize = 18;
constexpr std::string_view kCountPlaceholder = "{0}";

void PinTopCentre(RectTransform& rect) {
  rect.anchorMin = kTopCentre;
  rect.anchorMax = kTopCentre;
  rect.pivot = kTopCentre;
}

// Replaces each placeholder and resumes the search behind the inserted digits. With "Players
// Online: {0}" and 12, the match at 16 becomes "12" and the search goes on at 18. A format without
// a placeholder comes back unchanged.
std::string FormatCount(const std::string& format, int count) {
  std::string out = format;
  const std::string value = std::to_string(count);
  for (size_t at = out.find(kCountPlaceholder); at != std::string::npos;
       at = out.find(kCountPlaceholder, at + value.size())) {
    out.replace(at, kCountPlaceholder.size(), value);
  }
  return out;
}

// The first text on an active object of the notification, itself first.
Text* FirstActiveText(GameObject& notification) { return notification.GetComponentInChildren<Text>(); }
}  // namespace

void MultiplayerHUD::Describe(TypeBuilder<MultiplayerHUD>& t) {
  t.Field("playerCountText", &MultiplayerHUD::playerCountText);
  t.Field("playerCountFormat", &MultiplayerHUD::playerCountFormat);
  t.Field("notificationPrefab", &MultiplayerHUD::notificationPrefab);
  t.Field("notificationParent", &MultiplayerHUD::notificationParent);
  t.Field("notificationDuration", &MultiplayerHUD::notificationDuration);
  t.Field("notificationSpacing", &MultiplayerHUD::notificationSpacing);
  t.Field("notificationPosition", &MultiplayerHUD::notificationPosition);
  t.Method("UpdatePlayerCount", &MultiplayerHUD::UpdatePlayerCount);
  t.Method("ShowPlayerJoinedNotification", &MultiplayerHUD::ShowPlayerJoinedNotification);
}

// A later HUD destroys its whole game object, not just this component, and returns before it can
// take over Instance.
void MultiplayerHUD::Awake() {
  if (MultiplayerHUD* first = Instance.get(); first && first != this) {
    Destroy(gameObject());
    return;
  }
  Instance = this;
}

void MultiplayerHUD::Start() {
  NotificationParent();
  if (Text* counter = playerCountText.get()) {
    // Without the game's font the counter keeps the one it has; the built-in fallback of LabelFont
    // is not used here.
    if (Font font = Resources::Load<FontKind>(kLabelFontName)) {
      counter->font = font;
      counter->fontStyle = FontStyle::Normal;
    }
  }
  UpdatePlayerCount(0);
}

// The made parent is stored in the field, so later calls return the same one.
Transform* MultiplayerHUD::NotificationParent() {
  if (Transform* parent = notificationParent.get()) return parent;
  // The bot manager may announce a bot before this HUD's first frame.
  GameObject* made = GameObject::Create("NotificationParent", transform());
  auto* rect = made->AddComponent<RectTransform>();
  PinTopCentre(*rect);
  rect->SetAnchoredPosition(notificationPosition);
  notificationParent = made->transform();
  return made->transform();
}

void MultiplayerHUD::UpdatePlayerCount(int count) {
  currentPlayerCount = count;
  if (Text* counter = playerCountText.get()) counter->SetText(FormatCount(playerCountFormat, count));
}

// With the default position and spacing, slots 0, 1 and 2 lie at y 200, 140 and 80.
Vector2 MultiplayerHUD::SlotPosition(int n) const {
  return {notificationPosition.x, notificationPosition.y - notificationSpacing * static_cast<float>(n)};
}

void MultiplayerHUD::ShowPlayerJoinedNotification(std::string playerName) {
  StartCoroutine(ShowNotificationCoroutine(std::move(playerName)));
}

// The name is taken by value so that it lives in the coroutine's own frame and not in the caller's
// string.
Routine MultiplayerHUD::ShowNotificationCoroutine(std::string playerName) {
  GameObject* made = CreateNotification(playerName);
  // Counted only now, because CreateNotification reads the old count as its slot: the first
  // notification takes slot 0 and leaves 1 for the next.
  ++notificationCount;
  // Held as references that can turn null, since the object may be destroyed during the waits
  // below.
  const Ref<GameObject> notification(made);
  const Ref<RectTransform> rect(made->GetComponent<RectTransform>());
  const Vector2 slot = rect->anchoredPosition();
  // CreateNotification put it in its slot; that position is read back as the goal and the start is
  // moved above it, so slot 0 at y 200 slides down from y 300.
  rect->SetAnchoredPosition(slot + kSlideOffset);
  Tween::AnchorPos(rect.get(), slot, kSlideSeconds).SetEase(Ease::OutBack);

  // The slide-in is not awaited, so the hold includes it: of the default 3 seconds, the first 0.3
  // are spent moving.
  co_await WaitForSeconds(notificationDuration);

  // A notification removed by someone else meanwhile no longer holds a slot either.
  if (RectTransform* r = rect.get()) {
    const TweenHandle out = Tween::AnchorPos(r, slot + kSlideOffset, kSlideSeconds).SetEase(Ease::InBack);
    // By reference: this compiler destroys a co_await's temporaries twice, and
    // a handle copied into the condition would be released twice.
    co_await WaitUntil([&out] { return !out.IsActive(); });
  }
  GameObject* leaving = notification.get();
  if (leaving) Destroy(leaving);
  // Done even when the notification was already gone, as its slot was counted all the same.
  --notificationCount;
  UpdateNotificationPositions(leaving);
}

GameObject* MultiplayerHUD::CreateNotification(const std::string& playerName) {
  Transform* parent = NotificationParent();
  // A template the engine refuses to copy (it says why) leaves the notification to be built.
  GameObject* made = notificationPrefab ? Instantiate(notificationPrefab.get(), parent) : nullptr;
  if (!made) {
    made = GameObject::Create("Notification_" + playerName, parent);
    made->AddComponent<Image>()->SetColor(kBuiltBackground);
    made->AddComponent<RectTransform>()->SetSizeDelta(kBuiltSize);
  }
  // Copied and built notifications share the steps from here on, so a template needs neither a
  // RectTransform nor a text of its own.
  RectTransform* rect = made->GetComponent<RectTransform>();
  if (!rect) rect = made->AddComponent<RectTransform>();
  PinTopCentre(*rect);
  rect->SetAnchoredPosition(SlotPosition(notificationCount));

  // A text found in the template keeps its font, size and colour; only its words are replaced.
  Text* text = FirstActiveText(*made);
  if (!text) {
    GameObject* child = GameObject::Create("Text", made->transform());
    auto* area = child->AddComponent<RectTransform>();
    // Anchors at opposite corners with no extra size make the text area fill the notification.
    area->anchorMin = Vector2::zero();
    area->anchorMax = Vector2::one();
    area->SetSizeDelta(Vector2::zero());
    area->SetAnchoredPosition(Vector2::zero());
    text = child->AddComponent<Text>();
    text->font = LabelFont(this);
    text->fontSize = kBuiltFontSize;
    text->SetColor(Color::white());
    text->alignment = TextAnchor::MiddleCenter;
    text->fontStyle = FontStyle::Normal;
  }
  text->SetText(playerName + " entered the game");
  return made;
}

// Gives out slots in child order: when the first of three leaves, the others glide from y 140 and
// 80 to 200 and 140. The leaving object is passed in because destruction waits for the end of the
// frame and it is still a child here. Any other child takes a slot, even one without a
// RectTransform, so a parent set in the scene should hold notifications only.
void MultiplayerHUD::UpdateNotificationPositions(const GameObject* leaving) {
  Transform* parent = notificationParent.get();
  if (!parent) return;
  int slot = 0;
  for (Transform* child : parent->Children()) {
    GameObject* go = child->gameObject();
    if (go == leaving || go->IsPendingDestroy()) continue;
    if (RectTransform* rect = go->GetComponent<RectTransform>()) {
      Tween::AnchorPos(rect, SlotPosition(slot), kRelayoutSeconds);
    }
    ++slot;
  }
}

}  // namespace game
