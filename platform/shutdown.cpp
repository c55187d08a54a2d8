/*
 * Resets, settles and shuts down the platform's long-lived services by forwarding to each one's
 * own call; nothing is kept here, so what this code decides is which services are covered and in
 * what order they are called.
 */
#include "platform/shutdown.h"

#include "platform/audio/audio_log.h"
#include "platform/audio/clip_lengths.h"
#include "platform/core/random.h"
#include "platform/device/device_state.h"
#include "platform/engine/run_clock.h"
#include "platform/engine/world.h"
#include "platform/input/input_feed.h"
#include "platform/sdk/sdk_host.h"
#include "platform/tween/tween.h"

namespace engine {

void ResetPlatformState() {
  Tween::Reset();
  InputFeed::Reset();
  AudioLog::Clear();
  ClipLengths::Reload();
  DeviceState::Reset();
  RunClock::UseWallClock(false);
  Random::Reset();
}

void SettleWorkers() { SdkHost::SettleAll(std::chrono::seconds(5)); }

void ShutdownPlatform() { SdkHost::ShutdownAll(); }

void EndRun() {
  World::Reset();
  SdkHost::ShutdownAll();
}

}  // namespace engine
