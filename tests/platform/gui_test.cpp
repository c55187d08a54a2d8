// The immediate-mode interface pass: when OnGUI runs, and the record of what
// it drew that tests and scripts read.
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include "platform/core/json.h"
#include "platform/device/screen.h"
#include "platform/engine/time.h"
#include "platform/engine/type_registry.h"
#include "platform/headless/script.h"
#include "platform/ui/gui.h"
#include "platform/ui/gui_pass.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

// Draws its texture centred at its own size, as a crosshair is, and a label
// with the frame its late update saw.
class Crosshair : public Component {
 public:
  // Ties the names used in scene data to the members. lateFrame is left out, as it is only a
  // result that the tests read.
  static void Describe(TypeBuilder<Crosshair>& t) {
    t.Field("texture", &Crosshair::texture);
    t.Field("tinted", &Crosshair::tinted);
  }
  Texture2D texture;
  bool tinted = false;
  int64_t lateFrame = 0;

  void LateUpdate() override { lateFrame = Time::frameCount(); }
  void OnGUI() override {
    // Set before both draws, so the texture and the label share the tint. Nothing here sets the
    // colour back; that is left to the pass.
    if (tinted) GUI::SetColor(Color(1, 1, 1, 0.5f));
    if (texture) {
      // Half the screen less half the texture. For 64 x 32 on 1920 x 1080 this gives x = 960 - 32
      // = 928 and y = 540 - 16 = 524.
      GUI::DrawTexture(Rect(Screen::width() / 2 - texture.width() * 0.5f, Screen::height() / 2 - texture.height() * 0.5f,
                            static_cast<float>(texture.width()), static_cast<float>(texture.height())),
                       texture);
    }
    GUIStyle style;
    style.alignment = TextAnchor::MiddleCenter;
    style.fontSize = 36;
    GUI::Label(Rect(0, 0, 550, 100), "frame " + std::to_string(lateFrame), style);
  }
};

// Misuses the interface in two ways, drawing from Update and throwing from OnGUI, to show that a
// neighbour on the same object still draws.
class Faulty : public Component {
 public:
  static void Describe(TypeBuilder<Faulty>&) {}
  void Update() override { GUI::Label(Rect(0, 0, 1, 1), "from Update"); }
  void OnGUI() override { throw std::runtime_error("no paint"); }
};

class GuiTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    UseTestContent();  // tests/content/render.json sizes "crosshair" 64 x 32
    // Scene data names components by type, so both must be registered before Build is called.
    TypeRegistry::Register<Crosshair>("Crosshair");
    TypeRegistry::Register<Faulty>("Faulty");
  }
  // Wraps a JSON array of components in a scene with the single object "Hud", then hands back its
  // Crosshair. Errors in the data leave as a SceneError, which one test relies on.
  Crosshair* Build(const char* components) {
    world().BuildObjects(ParseJson(std::string(R"({"objects": [{"name": "Hud", "components": )") + components + "}]}"),
                         "hud");
    return world().FindByPath("Hud")->GetComponent<Crosshair>();
  }
};

TEST_F(GuiTest, ThePassRecordsWhatOnGuiDrewAfterTheLateUpdateUntilTheNextFrame) {
  Crosshair* hud = Build(R"([{"type": "Crosshair", "texture": "crosshair"}])");
  EXPECT_TRUE(GuiPass::LastFrame().empty());
  Frames(3);
  const std::vector<GuiDraw>& drawn = GuiPass::LastFrame();
  // Three frames ran but only two draws are held, so each pass replaces the record instead of
  // adding to it; adding would give six.
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].kind, GuiDraw::Kind::Texture);
  EXPECT_EQ(drawn[0].texture.name(), "crosshair");
  EXPECT_EQ(drawn[0].rect, Rect(928, 524, 64, 32));
  EXPECT_EQ(drawn[1].text, "frame 3");  // the same frame's late update came first
  EXPECT_EQ(drawn[1].style.fontSize, 36);
  EXPECT_EQ(drawn[1].style.alignment, TextAnchor::MiddleCenter);
  EXPECT_EQ(GuiPass::Describe(), "texture crosshair (928, 524, 64, 32); label \"frame 3\" (0, 0, 550, 100)");

  // The tint holds for the rest of a pass and is white again at the next.
  hud->tinted = true;
  Frames(1);
  // Entry 1 is the label, drawn after the texture, so the tint has carried over from one draw to
  // the next.
  EXPECT_EQ(GuiPass::LastFrame()[1].color, Color(1, 1, 1, 0.5f));
  hud->tinted = false;
  Frames(1);
  // With tinted off the component sets no colour at all, so white can only come from the pass
  // starting afresh.
  EXPECT_EQ(GuiPass::LastFrame()[1].color, Color::white());

  hud->SetEnabled(false);
  Frames(1);
  // A frame in which nothing draws must empty the record, not keep the one before.
  EXPECT_TRUE(GuiPass::LastFrame().empty());
  EXPECT_EQ(GuiPass::Describe(), "(none)");
}

TEST_F(GuiTest, DrawingOutsideOnGuiOrThrowingInItSpoilsNothingElse) {
  // Faulty is listed first and throws, yet Crosshair still draws. The texture is given whole here,
  // with its own size: 960 - 4 = 956 and 540 - 4 = 536.
  Build(R"([{"type": "Faulty"}, {"type": "Crosshair", "texture": {"name": "dot", "width": 8, "height": 8}}])");
  Frames(2);
  ASSERT_EQ(GuiPass::LastFrame().size(), 2u);  // only the crosshair's, though Faulty tried too
  EXPECT_EQ(GuiPass::LastFrame()[0].rect, Rect(956, 536, 8, 8));
  // Unlike the misuse message below, an exception is logged each time: two frames, two entries.
  EXPECT_EQ(log.Count("exception in Faulty.OnGUI on 'Hud': no paint"), 2u);
  EXPECT_EQ(log.Count("GUI.Label was called outside OnGUI"), 1u);  // logged once, not every frame
  // Called from the test body, where no pass is running, so the finished record must not grow.
  GUI::DrawTexture(Rect(0, 0, 1, 1), Texture2D(4, 4));
  EXPECT_EQ(GuiPass::LastFrame().size(), 2u);
}

TEST_F(GuiTest, ATextureInSceneDataIsANameOrAWholeTexture) {
  const struct {
    const char* texture;
    // The expected text starts with the path to the faulty field, so the author of a scene can
    // find it. It is matched as a part of the message.
    const char* error;
  } cases[] = {
      {R"({"name": "x", "width": 0, "height": 5})", "components[0](Crosshair).texture.width: a texture side is 1 to"},
      {R"({"name": "x", "width": 5})", "components[0](Crosshair).texture: a texture needs \"height\""},
      {"12", "expected a texture name or"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.texture);
    try {
      Build((std::string(R"([{"type": "Crosshair", "texture": )") + c.texture + "}]").c_str());
      // Reached only if Build accepted the bad texture, in which case nothing would be caught
      // below.
      ADD_FAILURE() << "accepted";
    } catch (const SceneError& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
  }
}

TEST_F(GuiTest, ScriptsPrintAndExpectTheLastPass) {
  Build(R"([{"type": "Crosshair", "texture": "crosshair"}])");
  std::ostringstream out;
  ScriptRunner runner(out, 1.0 / 60);
  const int failures = runner.Run(ParseScript(
      "frames 2\nprint gui\nexpect gui texture crosshair (928, 524, 64, 32); label \"frame 2\" (0, 0, 550, 100)\n"
      "expect gui (none)\n",
      "t.txt"));
  EXPECT_EQ(failures, 1);
  EXPECT_NE(out.str().find("gui = texture crosshair (928, 524, 64, 32); label \"frame 2\" (0, 0, 550, 100)\n"),
            std::string::npos);
  EXPECT_NE(out.str().find("error: line 4: expect gui (none): got 'texture crosshair"), std::string::npos);
  // The extra word is rejected while parsing, before a runner is involved.
  EXPECT_THROW(ParseScript("print gui now\n", "t.txt"), ScriptError);
}

}  // namespace
