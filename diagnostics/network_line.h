#pragma once
// The diagnostics' network check: a header line, then how the device reaches
// the internet (an error when it does not).
namespace game {
void LogNetworkCheck();
}  // namespace game
