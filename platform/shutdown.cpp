#include "platform/shutdown.h"

#include "platform/analytics_sdk/analytics_sdk.h"
#include "platform/audio/audio_log.h"
#include "platform/audio/clip_lengths.h"
#include "platform/device/device_state.h"
#include "platform/input/input_feed.h"
#include "platform/tween/tween.h"

namespace engine {

void ResetPlatformState() {
  Tween::Reset();
  InputFeed::Reset();
  AudioLog::Clear();
  ClipLengths::Reload();
  DeviceState::Reset();
}

void SettleWorkers() { AnalyticsSdk::WaitForIdle(std::chrono::seconds(5)); }

void ShutdownPlatform() { AnalyticsSdk::Shutdown(); }

}  // namespace engine
