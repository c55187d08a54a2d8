// The multiplayer HUD: the online counter and the join notifications' slots.
#include "multiplayer/multiplayer_hud.h"
#include "platform/engine/time.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "tests/multiplayer/multiplayer_fixture.h"

using namespace multiplayer_tests;
using game::MultiplayerHUD;

namespace {

// Builds a multiplayer HUD, alone or in the bot arena, feeds it joins and counts, and checks the
// notifications and the counter as game time passes. BareHud runs one frame before handing out the
// instance, so its parent object is ready for the first join. The notifications are read back as
// the children of that parent, in the order they joined, and the anchored position of each tells
// its slot. Most timing checks add up the seconds run since a notification started, so changing
// one wait shifts the later ones.
class HudTest : public MultiplayerTest {
 protected:
  // A HUD with the defaults, and no counter text or template: all built in code.
  MultiplayerHUD* BareHud() {
    world().BuildObjects(engine::ParseJson(R"({"objects": [{"name": "HUD", "components": [{"type": "MultiplayerHUD"}]}]})"),
                         "hud");
    Frames(1);
    return MultiplayerHUD::Instance.get();
  }
  // Includes a notification that is still sliding out, until it is destroyed. The pointers are
  // plain, so fetch the list again after running frames in which one may leave.
  std::vector<engine::GameObject*> Notifications(MultiplayerHUD& hud) {
    std::vector<engine::GameObject*> out;
    for (engine::Transform* t : hud.notificationParent->Children()) out.push_back(t->gameObject());
    return out;
  }
  engine::Vector2 SlotOf(engine::GameObject* n) { return n->GetComponent<engine::RectTransform>()->anchoredPosition(); }
};

TEST_F(HudTest, NotificationsStackDownFromSlotZeroAndCloseUpWhenOneLeaves) {
  MultiplayerHUD* hud = BareHud();
  engine::Transform* parent = hud->notificationParent.get();
  ASSERT_NE(parent, nullptr);
  EXPECT_EQ(parent->name(), "NotificationParent");
  auto* parentRect = parent->gameObject()->GetComponent<engine::RectTransform>();
  EXPECT_EQ(parentRect->anchoredPosition(), engine::Vector2(0, 200));
  EXPECT_EQ(parentRect->pivot, engine::Vector2(0.5f, 1));

  hud->ShowPlayerJoinedNotification("A");
  // Gives A a head start of one second, so it leaves alone while B and C are still held.
  Seconds(1);
  hud->ShowPlayerJoinedNotification("B");
  hud->ShowPlayerJoinedNotification("C");
  EXPECT_EQ(hud->notificationCount, 3);
  Seconds(0.4);  // all slid in
  auto shown = Notifications(*hud);
  ASSERT_EQ(shown.size(), 3u);
  // Slots lie 60 units apart going down from 200, so the third is at 200 - 2 * 60 = 80.
  EXPECT_EQ(SlotOf(shown[0]), engine::Vector2(0, 200));
  EXPECT_EQ(SlotOf(shown[1]), engine::Vector2(0, 140));
  EXPECT_EQ(SlotOf(shown[2]), engine::Vector2(0, 80));

  // A holds 3 s from its start and slides out over 0.3 s; the other two move up within 0.2 s.
  Seconds(3.3 - 1.4 + 0.2 + 0.05);
  // By now 1.4 s had passed since A began, and the wait brings that to 3.55 s: 3.3 for A's life,
  // 0.2 for the others to move up and 0.05 to spare. B and C began at 1 s and last until 4.3 s, so
  // both are still there.
  shown = Notifications(*hud);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(hud->notificationCount, 2);
  EXPECT_EQ(SlotOf(shown[0]), engine::Vector2(0, 200));
  EXPECT_EQ(SlotOf(shown[1]), engine::Vector2(0, 140));
  // The next one takes the slot below them.
  hud->ShowPlayerJoinedNotification("D");
  Seconds(0.4);
  // Two remain above it, so D gets the third slot, at 80, and not the fourth that a count of all
  // joins would give.
  EXPECT_EQ(SlotOf(Notifications(*hud).back()), engine::Vector2(0, 80));
  // D began at about 3.55 s and ends near 6.85 s; this wait runs to about 8.95 s, so all of them
  // are gone.
  Seconds(5);
  // Prints something only when the next check is about to fail, naming what stayed behind and
  // where.
  for (auto* n : Notifications(*hud)) std::printf("left %s %s\n", n->name().c_str(), engine::ToString(SlotOf(n)).c_str());
  EXPECT_TRUE(Notifications(*hud).empty());
  EXPECT_EQ(hud->notificationCount, 0);
}

TEST_F(HudTest, ANotificationBuiltInCodeReadsTheNameAndFallsBackToTheEnginesFont) {
  struct Case {
    bool gameContent;
    const char* font;
  };
  for (const Case c : {Case{true, "InterDisplay-SemiBold"}, Case{false, "Arial.ttf"}}) {
    SCOPED_TRACE(c.font);
    // The world is emptied before the content is switched, and the log cleared before the HUD is
    // built, so a warning found below belongs to this round.
    engine::World::Reset();
    if (c.gameContent) UseGameContent(); else UseTestContent();  // the engine's tests list no fonts
    log.Clear();
    MultiplayerHUD* hud = BareHud();
    hud->ShowPlayerJoinedNotification("ShadowHunter");
    Frames(1);
    engine::GameObject* n = Notifications(*hud).at(0);
    EXPECT_EQ(n->name(), "Notification_ShadowHunter");
    EXPECT_EQ(n->GetComponent<engine::RectTransform>()->sizeDelta(), engine::Vector2(300, 50));
    EXPECT_EQ(n->GetComponent<engine::Image>()->color(), engine::Color(0, 0, 0, 0.7f));
    auto* text = n->GetComponentInChildren<engine::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "ShadowHunter entered the game");
    EXPECT_EQ(text->fontSize, 18);
    EXPECT_EQ(text->color(), engine::Color::white());
    EXPECT_EQ(text->alignment, engine::TextAnchor::MiddleCenter);
    EXPECT_EQ(text->font.name(), c.font);
    // The warning must appear exactly when the fallback is used, so it is also checked to be
    // absent when the font was found.
    EXPECT_EQ(log.Contains(engine::LogLevel::Warning,
                           "InterDisplay-SemiBold font not found in Resources. Using Arial as fallback."),
              !c.gameContent);
  }
}

TEST_F(HudTest, ThePausedGameHoldsANotificationWhereItIs) {
  MultiplayerHUD* hud = BareHud();
  hud->ShowPlayerJoinedNotification("A");
  Seconds(0.1);
  engine::GameObject* n = Notifications(*hud).at(0);
  const engine::Vector2 midSlide = SlotOf(n);
  // Makes sure the slide is still under way, coming from above the slot; a notification already at
  // rest would pass the pause check without proving anything.
  EXPECT_GT(midSlide.y, 200.0f);
  engine::Time::SetTimeScale(0);
  // Longer than a notification's whole life of 3.3 s, so one running on real time would have
  // vanished.
  Seconds(10);
  EXPECT_EQ(SlotOf(n), midSlide);
  engine::Time::SetTimeScale(1);
  // With the 0.1 s before the pause this makes 0.4 s of game time, enough to finish the slide.
  Seconds(0.3);
  EXPECT_EQ(SlotOf(n), engine::Vector2(0, 200));
  Seconds(3.4);
  EXPECT_TRUE(Notifications(*hud).empty());
}

TEST_F(HudTest, TheGamesHudCountsTheBotsAndAnnouncesEachFromItsTemplate) {
  Arena(R"("autoAdjustByRAM": false, "maxPlayers": 3, "spawnInterval": 0.5, "walkingPlayerChance": 1,
           "playerCharacterPrefabs": ["Templates/Walker"])",
        kStandingWalker, true);
  Frames(1);
  EXPECT_EQ(TextAt("HUD/PlayerCount"), "Players Online: 1");
  EXPECT_EQ(At("HUD/PlayerCount")->GetComponent<engine::Text>()->font.name(), "InterDisplay-SemiBold");
  // The first bot comes in the first frame and the others at intervals of 0.5 s, so 1.1 s is
  // enough for all three while the first notification is still held.
  Seconds(1.1);
  EXPECT_EQ(TextAt("HUD/PlayerCount"), "Players Online: 3");
  MultiplayerHUD* hud = MultiplayerHUD::Instance.get();
  auto shown = Notifications(*hud);
  ASSERT_EQ(shown.size(), 3u);
  for (size_t i = 0; i < shown.size(); ++i) {
    // The copy keeps the template's name, whereas a notification built in code is named after the
    // player.
    EXPECT_EQ(shown[i]->name(), "JoinNotification(Clone)");
    // The template's own label, with its own font and size.
    auto* label = shown[i]->transform()->Find("Label")->gameObject()->GetComponent<engine::Text>();
    // Relies on bots and notifications both being listed in joining order.
    EXPECT_EQ(label->text(), Bots()[i]->playerName + " entered the game");
    EXPECT_EQ(label->fontSize, 20);
  }
  // Bots leaving show at once.
  engine::Destroy(Bots()[0]->gameObject());
  // The bot is destroyed at the end of the first frame, so the second is the first to run without
  // it.
  Frames(2);
  EXPECT_EQ(TextAt("HUD/PlayerCount"), "Players Online: 2");
}

TEST_F(HudTest, TheCounterFillsItsFormatAndASecondHudRemovesItself) {
  world().BuildObjects(engine::ParseJson(R"({"objects": [
      {"name": "HUD", "components": [{"type": "MultiplayerHUD", "playerCountText": "HUD/Count",
        "playerCountFormat": "{0} online, {0} in all"}], "children": [{"name": "Count", "components": [{"type": "Text"}]}]},
      {"name": "Other", "components": [{"type": "MultiplayerHUD"}]}]})"),
                       "hud");
  Frames(1);
  // The counter shows zero from the first frame, without a manager or any bot to set it, and both
  // places in the format are filled.
  EXPECT_EQ(TextAt("HUD/Count"), "0 online, 0 in all");
  EXPECT_EQ(world().FindByPath("Other"), nullptr);
  // The call through Instance reaches the first HUD's text, so the second one did not take over
  // the instance before it was removed.
  MultiplayerHUD::Instance->UpdatePlayerCount(12);
  EXPECT_EQ(TextAt("HUD/Count"), "12 online, 12 in all");
}

}  // namespace
