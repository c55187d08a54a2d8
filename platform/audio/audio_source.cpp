/*
 * Simulates playback by clock arithmetic: nothing advances per frame, and each query works out the
 * state from the unscaled clock. Play, Pause and UnPause move a start time and an offset, from
 * which Position derives the clip seconds played, while one-shots are kept apart as end times.
 * Starts and stops are logged; pausing and disabling are not.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include "platform/audio/audio_log.h"
#include "platform/audio/clip_lengths.h"
#include "platform/core/log.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"

namespace engine {

namespace {
double Now() { return Time::unscaledTimeAsDouble(); }

// Real seconds a clip of `seconds` lasts at `pitch`; pitch 0 holds it forever.
double AtPitch(double seconds, float pitch) {
  // The sign of the pitch is dropped: a 3 second clip at pitch -2 lasts 1.5 seconds.
  const double speed = std::fabs(pitch);
  return speed > 0 ? seconds / speed : std::numeric_limits<double>::infinity();
}
}  // namespace

bool AudioSource::CanPlay(const AudioClip& c, const char* what) const {
  if (!isActiveAndEnabled()) {
    Log::Warning(std::string("AudioSource.") + what + ": the source on '" + name() + "' is disabled", name());
    return false;
  }
  if (c.empty()) {
    Log::Warning(std::string("AudioSource.") + what + ": no clip on '" + name() + "'", name());
    return false;
  }
  return true;
}

void AudioSource::Record(const char* kind, const AudioClip& c, float volumeScale) const {
  AudioLog::Record({kind, c.name(), name(), transform()->position(), mute ? 0.0f : volume * volumeScale});
}

double AudioSource::ClipSeconds() const { return ClipLengths::Of(clip); }

double AudioSource::Position() const {
  if (!playing_) return 0;
  if (paused_) return offset_;
  // With 2 seconds in offset_ and 3 real seconds since at pitch 2, this gives 8, which may lie
  // past the clip's end; callers wrap or cut it.
  return offset_ + (Now() - startedAt_) * std::fabs(pitch);
}

void AudioSource::Play() {
  if (!CanPlay(clip, "Play")) return;
  playing_ = true;
  paused_ = false;
  startedAt_ = Now();
  offset_ = 0;
  Record("play", clip, 1);
}

void AudioSource::Stop() {
  playing_ = paused_ = false;
  offset_ = 0;
  oneShotEnds_.clear();
  Record("stop", clip, 1);
}

void AudioSource::Pause() {
  if (!playing_ || paused_) return;
  // Must come before paused_ is set: once paused, Position returns the bare offset_, and the
  // stretch just played would be lost.
  offset_ = Position();
  paused_ = true;
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  // Restarting the clock keeps the paused time out of Position.
  startedAt_ = Now();
}

void AudioSource::PlayOneShot(AudioClip c, float volumeScale) {
  if (!CanPlay(c, "PlayOneShot")) return;
  const double now = Now();
  // Dropping finished one-shots here keeps the list from growing with each call.
  std::erase_if(oneShotEnds_, [now](double end) { return end <= now; });
  oneShotEnds_.push_back(now + AtPitch(ClipLengths::Of(c), pitch));
  Record("one_shot", c, volumeScale);
}

bool AudioSource::isPlaying() const {
  if (paused_) return false;
  const double now = Now();
  if (std::any_of(oneShotEnds_.begin(), oneShotEnds_.end(), [now](double end) { return end > now; })) return true;
  return playing_ && (loop || Position() < ClipSeconds());
}

float AudioSource::time() const {
  const double length = ClipSeconds();
  const double p = Position();
  // A listed length may be 0, and fmod by 0 would give NaN.
  if (length <= 0) return 0;
  if (loop) return static_cast<float>(std::fmod(p, length));
  return p < length ? static_cast<float>(p) : 0.0f;  // back to the start once it has ended
}

void AudioSource::PlayClipAtPoint(AudioClip c, Vector3 position, float volume) {
  if (c.empty()) {
    Log::Warning("AudioSource.PlayClipAtPoint: no clip");
    return;
  }
  AudioLog::Record({"at_point", c.name(), "One shot audio", position, volume});
}

void AudioSource::OnEnable() {
  // The empty check spares a source without a clip the warning from CanPlay.
  if (playOnAwake && !clip.empty()) Play();
}

void AudioSource::OnDisable() {
  // Silenced, as a disabled source is; not a "stop" the game asked for.
  playing_ = paused_ = false;
  offset_ = 0;
  oneShotEnds_.clear();
}

}  // namespace engine
