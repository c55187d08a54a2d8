#pragma once
// A full-screen ad on screen pauses the app the way a phone does: game
// frames stop from the next frame until the ad closes (World::SetSuspended),
// then the app hears that it was paused and resumed (OnApplicationPause true,
// then false, before the next game frame) and frames go on. One full-screen
// ad at a time, whichever network shows it.
#include "platform/engine/main_thread.h"

namespace engine::FullScreenAds {

// Main thread: an ad is about to cover the app. False, and nothing changes,
// while another one is on screen.
bool Begin();
// Any thread: the ad has closed; the app resumes at the next frame's
// hand-over, through `channel` (dropped with its stand-in at shutdown).
void End(MainThread::Channel channel);
// Any thread.
bool Showing();

}  // namespace engine::FullScreenAds
