#pragma once
// A particle effect (a tracer, sparks). Headless runs draw no particles but
// keep their count and lifetimes, so an effect knows when it is over: it
// emits from Play for `duration` seconds (for ever when looping), after
// `startDelay`, at `rateOverTime` particles a second plus its bursts, and
// each particle lives `startLifetime` seconds. IsAlive turns false once it
// emits no more and its last particle has died. Particle systems advance in
// the late step of the frame (frame_order.h) on game time, or on real time
// with useUnscaledTime; a paused game freezes them.
#include <vector>
#include "platform/engine/type_registry.h"

namespace engine {

struct ParticleBurst {
  static void Describe(RecordBuilder<ParticleBurst>& r) {
    r.Field("time", &ParticleBurst::time);
    r.Field("count", &ParticleBurst::count);
  }
  float time = 0;  // seconds into each cycle; after the duration it never fires
  int count = 30;
};

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

class ParticleSystem : public Component {
 public:
  static void Describe(TypeBuilder<ParticleSystem>& t);

  // Values outside what makes sense are taken at the nearest one that does
  // (a duration of at least 0.05 s, no negative rate or lifetime, at most
  // kMaxParticlesCap particles); NaN counts as the smallest.
  float duration = 5;
  bool looping = true;
  float startDelay = 0;
  float startLifetime = 5;
  bool playOnAwake = true;  // plays each time it is enabled
  int maxParticles = 1000;
  float simulationSpeed = 1;
  bool useUnscaledTime = false;
  bool emissionEnabled = true;
  float rateOverTime = 10;
  std::vector<ParticleBurst> bursts;

  static constexpr int kMaxParticlesCap = 100000;

  // Each of these acts on the particle systems of the active children too,
  // unless withChildren is false.
  // Starts from the beginning when stopped; resumes when paused.
  void Play(bool withChildren = true);
  // Emits no more; the particles live out their lifetime (or go at once).
  void Stop(bool withChildren = true, ParticleSystemStopBehavior how = ParticleSystemStopBehavior::StopEmitting);
  // Freezes emission and particles until Play.
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  // Still has particles or will emit more.
  bool IsAlive(bool withChildren = true) const;

  // Emits `count` particles now, playing or not.
  void Emit(int count);

  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_ && !paused_; }
  bool isEmitting() const { return playing_ && !paused_ && EmissionOpen(); }
  int particleCount() const { return static_cast<int>(deaths_.size()); }
  // Seconds into the current cycle (the delay not counted).
  float time() const;

  // Advances by `seconds` of the frame's clock (ParticleSimulation).
  void Advance(float seconds);

  void OnEnable() override;
  void OnDisable() override;

 private:
  template <class F>
  void ForSelfAndChildren(bool withChildren, F&& f);
  bool AliveSelf() const;
  bool EmissionOpen() const;
  void EmitBetween(double from, double to);
  void AddParticles(double count, double born);

  bool playing_ = false;
  bool paused_ = false;
  double played_ = 0;      // seconds since Play, delay included
  double clock_ = 0;       // seconds advanced in all; particles die on this clock
  double rateCarry_ = 0;   // the part of a particle the rate has owed so far
  std::vector<double> deaths_;  // when each live particle dies, on clock_
};

}  // namespace engine
