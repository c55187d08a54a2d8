/*
 * Reports the connection type from the engine's reachability value, which tells the route
 * available and does not contact any server.
 */
#include "diagnostics/network_line.h"

#include "platform/device/application.h"
#include "platform/engine/debug.h"

namespace game {

void LogNetworkCheck() {
  engine::Debug::Log("🌐 Network Check:");
  // Each case returns; a value outside these three leaves just the header line.
  switch (engine::Application::internetReachability()) {
    case engine::NetworkReachability::NotReachable:
      engine::Debug::LogError("❌ No internet connection detected!");
      return;
    case engine::NetworkReachability::ReachableViaCarrierDataNetwork:
      engine::Debug::Log("✅ Internet connection via mobile data");
      return;
    case engine::NetworkReachability::ReachableViaLocalAreaNetwork:
      engine::Debug::Log("✅ Internet connection via WiFi");
      return;
  }
}

}  // namespace game
