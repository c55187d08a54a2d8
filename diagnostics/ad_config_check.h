#pragma once
// The two checks of the built-in ad configuration: the short one that closes
// every diagnostics report, and the full one of the setup helper with its
// tips. Warnings and errors go to the log at those levels.
#include "diagnostics/ad_credentials.h"

namespace game {

void LogShortConfigCheck(const AdCredentials& credentials);
void LogFullConfigCheck(const AdCredentials& credentials);

}  // namespace game
