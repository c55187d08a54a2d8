#pragma once
// The game's calls into the analytics service, for code that must go on
// when the service is not there (the menus and the ad manager).
#include <string>

namespace game {

// Through the service's event call (which normalises the name); logged and
// dropped when there is no service.
void SendEvent(const std::string& name);
// A remote boolean; false while the remote configuration (or the service) is missing.
bool RemoteSwitch(const std::string& key);

}  // namespace game
