#pragma once
// A sound emitter. Headless: nothing is heard, but a clip "plays" for its
// length (clip_lengths.h) in real time, as audio is not slowed by the time
// scale, and every play, one-shot and stop is written to the AudioLog.
#include <vector>
#include "platform/core/math.h"
#include "platform/engine/asset.h"
#include "platform/engine/type_registry.h"

namespace engine {

class AudioSource : public Component {
 public:
  static void Describe(TypeBuilder<AudioSource>& t) {
    t.Field("clip", &AudioSource::clip);
    t.Field("volume", &AudioSource::volume);
    t.Field("pitch", &AudioSource::pitch);
    t.Field("loop", &AudioSource::loop);
    t.Field("playOnAwake", &AudioSource::playOnAwake);
    t.Field("mute", &AudioSource::mute);
    t.Field("spatialBlend", &AudioSource::spatialBlend);
    t.Method("Play", &AudioSource::Play);
    t.Method("Stop", &AudioSource::Stop);
    t.Method("Pause", &AudioSource::Pause);
    t.Method("UnPause", &AudioSource::UnPause);
  }

  AudioClip clip;
  float volume = 1;
  float pitch = 1;  // playback speed: a clip lasts length / |pitch|
  bool loop = false;
  bool playOnAwake = true;  // plays `clip` each time the source is enabled
  bool mute = false;
  float spatialBlend = 0;

  // Starts `clip` from its beginning. A disabled source or an empty clip
  // plays nothing (logged).
  void Play();
  // Stops the clip and every one-shot.
  void Stop();
  void Pause();
  void UnPause();
  // Plays `c` over whatever is playing, without touching `clip`.
  void PlayOneShot(AudioClip c, float volumeScale = 1);
  // Playing the clip or any one-shot, and not paused.
  bool isPlaying() const;
  // Seconds into the clip.
  float time() const;

  // A sound at a place, with no source of its own.
  static void PlayClipAtPoint(AudioClip c, Vector3 position, float volume = 1);

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool CanPlay(const AudioClip& c, const char* what) const;
  double ClipSeconds() const;  // of `clip` at this pitch
  double Position() const;     // seconds of the clip played, unwrapped
  void Record(const char* kind, const AudioClip& c, float volumeScale) const;

  bool playing_ = false;
  bool paused_ = false;
  double startedAt_ = 0;  // real time the current stretch of playing began
  double offset_ = 0;     // clip seconds played before it
  std::vector<double> oneShotEnds_;
};

}  // namespace engine
