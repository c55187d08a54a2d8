/*
 * Keeps the log as one process-wide list inside a function-local static, in the order of
 * recording, until it is cleared.
 */
#include "platform/audio/audio_log.h"

namespace engine::AudioLog {

namespace {
std::vector<AudioEvent>& Storage() {
  static std::vector<AudioEvent> events;
  return events;
}
}  // namespace

const std::vector<AudioEvent>& Events() { return Storage(); }
void Record(AudioEvent event) { Storage().push_back(std::move(event)); }
void Clear() { Storage().clear(); }

}  // namespace engine::AudioLog
