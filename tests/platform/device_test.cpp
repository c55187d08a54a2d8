// Application, device and screen values: defaults, settings, overrides, pausing.
#include <gtest/gtest.h>
#include "platform/core/settings.h"
#include "platform/device/application.h"
#include "platform/device/device_state.h"
#include "platform/device/screen.h"
#include "platform/device/system_info.h"
#include "platform/engine/type_registry.h"
#include "platform/prefs/player_prefs.h"
#include "tests/platform/probe_components.h"
#include "tests/platform/temp_folder.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

// Settings are shared by the whole process, so they are cleared both before and after each test. A
// key such as device.network left behind by one test would otherwise change what the next one
// reads.
class DeviceTest : public ::testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Settings::Clear();
  }
  void TearDown() override {
    Settings::Clear();
    EngineTest::TearDown();
  }
};

TEST_F(DeviceTest, ReachabilityComesFromCodeThenSettingsThenTheDefault) {
  using R = NetworkReachability;
  // With neither a setting nor a value from code, the default is the local network.
  EXPECT_EQ(Application::internetReachability(), R::ReachableViaLocalAreaNetwork);
  struct Case {
    const char* setting;
    R expected;
  };
  // "Carrier" shows that case is ignored. "wifi" is not a known word, so it yields the default and
  // the warning checked after the loop.
  const Case cases[] = {{"none", R::NotReachable},
                        {"Carrier", R::ReachableViaCarrierDataNetwork},
                        {"lan", R::ReachableViaLocalAreaNetwork},
                        {"wifi", R::ReachableViaLocalAreaNetwork}};
  for (const Case& c : cases) {
    Settings::Set("device.network", c.setting);
    EXPECT_EQ(Application::internetReachability(), c.expected) << c.setting;
  }
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "device.network is 'wifi'"));
  Settings::Set("device.network", "carrier");
  // The setting still says "carrier" here, so reading NotReachable proves that the value given in
  // code wins.
  Application::SetInternetReachability(R::NotReachable);
  EXPECT_EQ(Application::internetReachability(), R::NotReachable);
  // Reset drops the value set in code but leaves Settings alone, so "carrier" shows through again.
  DeviceState::Reset();
  EXPECT_EQ(Application::internetReachability(), R::ReachableViaCarrierDataNetwork);
}

TEST_F(DeviceTest, MemoryComesFromCodeThenSettingsThenTheMachine) {
  // Read before any setting exists, because the real size differs between machines and later
  // fallbacks are compared with it.
  const int machine = SystemInfo::systemMemorySize();
  EXPECT_GT(machine, 0);
  Settings::Set("device.memory_mb", "1024");
  EXPECT_EQ(SystemInfo::systemMemorySize(), 1024);
  Settings::Set("device.memory_mb", "lots");
  EXPECT_EQ(SystemInfo::systemMemorySize(), machine);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "device.memory_mb is 'lots'"));
  SystemInfo::SetSystemMemorySize(512);
  // A refused size keeps the earlier override of 512. It neither clears it nor falls back to the
  // machine's size.
  SystemInfo::SetSystemMemorySize(0);  // refused
  EXPECT_EQ(SystemInfo::systemMemorySize(), 512);
  DeviceState::Reset();
  // The setting is still "lots", so once the override is gone the machine's own size is the
  // answer.
  EXPECT_EQ(SystemInfo::systemMemorySize(), machine);
}

TEST_F(DeviceTest, RequestsAreRecordedAndResetClearsThem) {
  Application::OpenURL("https://example.com/store");
  Application::Quit();
  Screen::SetResolution(1280, 720);
  // The refusal covers the whole call: both sides stay 1280 x 720.
  Screen::SetResolution(0, 720);  // refused
  Screen::SetSleepTimeout(Screen::kNeverSleep);
  Application::SetDebugBuild(true);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "OpenURL: https://example.com/store"));
  EXPECT_EQ(Application::OpenedUrls(), std::vector<std::string>{"https://example.com/store"});
  EXPECT_TRUE(Application::QuitRequested());
  EXPECT_EQ(Screen::width(), 1280);
  EXPECT_EQ(Screen::height(), 720);
  EXPECT_EQ(Screen::sleepTimeout(), Screen::kNeverSleep);
  EXPECT_TRUE(Application::isDebugBuild());
  DeviceState::Reset();
  EXPECT_FALSE(Application::QuitRequested());
  EXPECT_TRUE(Application::OpenedUrls().empty());
  EXPECT_EQ(Screen::width(), 1920);
  EXPECT_FALSE(Application::isDebugBuild());
  // This has to follow the Reset. A value set in code outranks the setting, so before it the check
  // would have passed without reading the setting.
  Settings::Set("engine.debug_build", "true");
  EXPECT_TRUE(Application::isDebugBuild());
}

// Writes a preference when the application pauses.
class PauseWriter : public Component {
 public:
  static void Describe(TypeBuilder<PauseWriter>&) {}
  // Stores 1 or 0, so the tests can tell the two transitions apart, and their default of -1 from a
  // handler that never ran.
  void OnApplicationPause(bool paused) override { PlayerPrefs::SetInt("paused", paused ? 1 : 0); }
};

TEST_F(DeviceTest, PausingTellsTheWorldAndSavesWhatItsHandlersWrote) {
  engine::testing_support::TempFolder folder;
  PlayerPrefs::Open(folder.File("prefs.json"));
  TypeRegistry::Register<PauseWriter>("PauseWriter");
  GameObject::Create("Writer")->AddComponent<PauseWriter>();
  // The handler writes during this call and the store is clean afterwards, so the save must come
  // after the callbacks. Saving first would leave "paused" dirty.
  Application::Pause(true);
  EXPECT_EQ(PlayerPrefs::GetInt("paused", -1), 1);
  EXPECT_FALSE(PlayerPrefs::Store().Dirty());
  Application::Pause(false);
  EXPECT_EQ(PlayerPrefs::GetInt("paused", -1), 0);
  EXPECT_TRUE(PlayerPrefs::Store().Dirty());  // coming back saves nothing
  // The store outlives the test, so it is taken off the file before the folder goes out of scope.
  PlayerPrefs::UseInMemory();
}

TEST_F(DeviceTest, TheBackgroundAndBackSendTheFocusAndPauseCallbacksInAPhonesOrder) {
  engine::testing_support::TempFolder folder;
  PlayerPrefs::Open(folder.File("prefs.json"));
  probes::RegisterProbeTypes();
  GameObject::Create("A")->AddComponent<probes::Probe>()->label = "a";
  auto* off = GameObject::Create("B")->AddComponent<probes::Probe>();
  off->label = "off";
  off->SetEnabled(false);  // hears nothing
  probes::Trace().clear();
  // Leaves an unsaved change, so that the clean store after the first EnterBackground shows a real
  // save.
  PlayerPrefs::SetInt("Coins", 5);
  struct Step {
    bool (*act)();
    bool done;
    std::vector<std::string> heard;
  };
  // Each call is made twice in a row. The repeat returns false and sends nothing, since the state
  // has already changed. Focus is lost before the pause and comes back after it ends.
  const Step steps[] = {
      {&Application::EnterBackground, true, {"a.OnApplicationFocus(false)", "a.OnApplicationPause(true)"}},
      {&Application::EnterBackground, false, {}},
      {&Application::ReturnFromBackground, true, {"a.OnApplicationPause(false)", "a.OnApplicationFocus(true)"}},
      {&Application::ReturnFromBackground, false, {}},
  };
  for (const Step& s : steps) {
    probes::Trace().clear();
    EXPECT_EQ(s.act(), s.done);
    EXPECT_EQ(probes::Trace(), s.heard);
    // Also runs for the refused repeat, which must leave the application in the background and the
    // store clean.
    if (s.act == &Application::EnterBackground) {
      EXPECT_FALSE(PlayerPrefs::Store().Dirty());  // what was stored reaches the disk
      EXPECT_TRUE(Application::InBackground());
    }
  }
  EXPECT_FALSE(Application::InBackground());
  PlayerPrefs::UseInMemory();
}

}  // namespace
