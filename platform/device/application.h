#pragma once
// The running application: build kind, quitting, links, network, pausing.
// Headless: nothing leaves the process; requests are recorded for the run
// loop and for tests. Values set here win over the settings, which win over
// the defaults; DeviceState::Reset drops what was set.
#include <string>
#include <vector>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

namespace Application {

// Setting "engine.debug_build" (default false).
bool isDebugBuild();
void SetDebugBuild(bool debug);

// Asks to quit; the run loop ends after the current frame.
void Quit();
bool QuitRequested();

// Headless: logged as "OpenURL: <url>" and recorded.
void OpenURL(std::string url);
const std::vector<std::string>& OpenedUrls();

// Setting "device.network": "none", "carrier" or "lan" (the default).
NetworkReachability internetReachability();
void SetInternetReachability(NetworkReachability reachability);

std::string persistentDataPath();

// The app going to the background (true) or coming back: OnApplicationPause
// to every active component, and the preference store is saved on pausing.
void Pause(bool paused);
// The app losing (false) or gaining the focus: OnApplicationFocus.
void Focus(bool hasFocus);

// What a phone sends when the app goes to the background: the focus goes,
// then the app pauses. False (nothing sent) when it is there already.
bool EnterBackground();
// ... and when it comes back: the app resumes, then takes the focus. False
// when it is not in the background.
bool ReturnFromBackground();
bool InBackground();

}  // namespace Application
}  // namespace engine
