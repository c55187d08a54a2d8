/*
 * Answers questions about build, network and focus from the state behind Device(), falling back to
 * the settings where nothing was set in code. Quit and link requests are recorded there for others
 * to read. Entering and leaving the background turn on one flag, so a repeated call sends no
 * second round of focus and pause callbacks.
 */
#include "platform/device/application.h"

#include "platform/core/ascii.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/settings.h"
#include "platform/device/device_values.h"
#include "platform/engine/world.h"
#include "platform/prefs/player_prefs.h"

namespace engine::Application {

using detail::Device;

bool isDebugBuild() {
  if (Device().debugBuild) return *Device().debugBuild;
  return Settings::GetBool("engine.debug_build", false);
}

void SetDebugBuild(bool debug) { Device().debugBuild = debug; }

void Quit() { Device().quitRequested = true; }
bool QuitRequested() { return Device().quitRequested; }

void OpenURL(std::string url) {
  if (url.empty()) {
    Log::Warning("OpenURL: no address given");
    return;
  }
  // Logged before the move below, which may leave url without its text.
  Log::Info("OpenURL: " + url);
  Device().openedUrls.push_back(std::move(url));
}

const std::vector<std::string>& OpenedUrls() { return Device().openedUrls; }

NetworkReachability internetReachability() {
  if (Device().reachability) return *Device().reachability;
  const std::string text = Settings::GetString("device.network", "lan");
  if (EqualsIgnoreCase(text, "none")) return NetworkReachability::NotReachable;
  if (EqualsIgnoreCase(text, "carrier")) return NetworkReachability::ReachableViaCarrierDataNetwork;
  if (!EqualsIgnoreCase(text, "lan")) {
    static std::string reported;  // once per bad value, not once per frame
    // Compares with the last bad value alone: "wifi" on every frame warns once, but "wifi", "lte",
    // "wifi" warns three times.
    if (reported != text) {
      reported = text;
      Log::Warning("setting device.network is '" + text + "'; expected none, carrier or lan; using lan");
    }
  }
  return NetworkReachability::ReachableViaLocalAreaNetwork;
}

void SetInternetReachability(NetworkReachability reachability) { Device().reachability = reachability; }

std::string persistentDataPath() { return DataFolder::Path(); }

void Pause(bool paused) {
  World::Get().SendApplicationPause(paused);
  // After the callbacks, so what they wrote is saved too.
  if (paused) PlayerPrefs::Save();
}

void Focus(bool hasFocus) { World::Get().SendApplicationFocus(hasFocus); }

bool EnterBackground() {
  if (Device().inBackground) return false;
  // Set before the callbacks go out, so a component that asks InBackground from one of them
  // already gets true, and a nested call here returns false.
  Device().inBackground = true;
  Focus(false);
  Pause(true);
  return true;
}

bool ReturnFromBackground() {
  if (!Device().inBackground) return false;
  Device().inBackground = false;
  Pause(false);
  Focus(true);
  return true;
}

bool InBackground() { return Device().inBackground; }

}  // namespace engine::Application
