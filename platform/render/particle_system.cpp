/*
 * Simulates a particle effect as a list of death times, with no positions. Advance drives it: it
 * emits what falls within the step, moves the clocks, then drops the particles whose time has
 * come. played_ restarts with Play and decides emission, while clock_ runs on across plays and
 * decides deaths. Play, Stop, Pause and Clear only change flags, counters and the list, so their
 * effect on emission shows at the next Advance.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/render/particle_simulation.h"

namespace engine {

namespace {
// `v` within [lo, hi]; NaN is lo.
double Within(double v, double lo, double hi) { return !(v >= lo) ? lo : std::min(v, hi); }

// A step that crosses more cycles of a looping system than this fires the
// bursts of the last ones only; no frame is that long.
constexpr int kMaxCyclesPerStep = 1000;

// The public fields can hold anything, so the code below reads these through the clamping helpers.
// The lower bound on the duration also keeps the divisions and fmod by it away from zero.
double DurationOf(const ParticleSystem& p) { return Within(p.duration, 0.05, 1e5); }
double DelayOf(const ParticleSystem& p) { return Within(p.startDelay, 0, 1e6); }
double LifetimeOf(const ParticleSystem& p) { return Within(p.startLifetime, 0, 1e6); }
double RateOf(const ParticleSystem& p) { return p.emissionEnabled ? Within(p.rateOverTime, 0, 1e6) : 0; }
int CapOf(const ParticleSystem& p) { return std::clamp(p.maxParticles, 0, ParticleSystem::kMaxParticlesCap); }
}  // namespace

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& t) {
  t.Field("duration", &ParticleSystem::duration);
  t.Field("looping", &ParticleSystem::looping);
  t.Field("startDelay", &ParticleSystem::startDelay);
  t.Field("startLifetime", &ParticleSystem::startLifetime);
  t.Field("playOnAwake", &ParticleSystem::playOnAwake);
  t.Field("maxParticles", &ParticleSystem::maxParticles);
  t.Field("simulationSpeed", &ParticleSystem::simulationSpeed);
  t.Field("useUnscaledTime", &ParticleSystem::useUnscaledTime);
  t.Field("emissionEnabled", &ParticleSystem::emissionEnabled);
  t.Field("rateOverTime", &ParticleSystem::rateOverTime);
  t.Field("bursts", &ParticleSystem::bursts);
}

// This system is handled apart and the search begins at each child, so it is not visited a second
// time.
template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
  f(*this);
  if (!withChildren) return;
  for (Transform* child : transform()->Children()) {
    for (ParticleSystem* p : child->gameObject()->GetComponentsInChildren<ParticleSystem>()) f(*p);
  }
}

// A system that is still playing only loses its pause. That includes a one-shot effect that has
// finished emitting but still has particles. A fresh start resets played_ but not clock_ or
// deaths_, so particles of an earlier play live on.
void ParticleSystem::Play(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
    p.paused_ = false;
    if (p.playing_) return;
    p.playing_ = true;
    p.played_ = 0;
    p.rateCarry_ = 0;
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior how) {
  ForSelfAndChildren(withChildren, [how](ParticleSystem& p) {
    p.playing_ = false;
    p.paused_ = false;
    if (how == ParticleSystemStopBehavior::StopEmittingAndClear) p.deaths_.clear();
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.paused_ = true; });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.deaths_.clear(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (AliveSelf()) return true;
  if (!withChildren) return false;
  for (Transform* child : transform()->Children()) {
    for (ParticleSystem* p : child->gameObject()->GetComponentsInChildren<ParticleSystem>()) {
      if (p->AliveSelf()) return true;
    }
  }
  return false;
}

bool ParticleSystem::AliveSelf() const { return !deaths_.empty() || (playing_ && EmissionOpen()); }

// With a delay of 1 and a duration of 5 this is open up to and including 6, so a burst set at the
// very end of the duration can still fire in the step that begins there.
bool ParticleSystem::EmissionOpen() const { return looping || played_ <= DelayOf(*this) + DurationOf(*this); }

// With a delay of 1, a duration of 5 and played_ at 13, the time is 12 mod 5 = 2 when looping,
// else 5.
float ParticleSystem::time() const {
  const double into = played_ - DelayOf(*this);
  if (into <= 0) return 0;
  const double dur = DurationOf(*this);
  return static_cast<float>(looping ? std::fmod(into, dur) : std::min(into, dur));
}

// Born at played_, the particles die at clock_ plus the lifetime, which holds for a stopped system
// too.
void ParticleSystem::Emit(int count) {
  if (count > 0) AddParticles(count, played_);
}

// The count is a double because rate times step can exceed an int; it is cut to the free room
// before the cast. If maxParticles was lowered below the live count, room is negative and nothing
// is added.
void ParticleSystem::AddParticles(double count, double bornAt) {
  const double room = CapOf(*this) - static_cast<double>(deaths_.size());
  const double n = std::min(count, room);
  if (!(n >= 1)) return;
  // Born at `bornAt` on the play clock, which runs beside the particle clock.
  const double death = bornAt + (clock_ - played_) + LifetimeOf(*this);
  deaths_.insert(deaths_.end(), static_cast<size_t>(n), death);
}

// Covers the half-open span from `from` up to but not including `to` for bursts, so successive
// steps neither repeat nor miss one. The rate is served first and bursts get the room that is
// left.
void ParticleSystem::EmitBetween(double from, double to) {
  const double start = DelayOf(*this), dur = DurationOf(*this), end = start + dur;
  const double lo = std::max(from, start), hi = looping ? to : std::min(to, end);
  if (hi > lo) {
    // At 10 a second, steps of 0.016 s add 0.16 each: the seventh reaches 1.12, emits one particle
    // and carries 0.12 over.
    rateCarry_ += RateOf(*this) * (hi - lo);
    const double whole = std::floor(rateCarry_);
    rateCarry_ -= whole;
    AddParticles(whole, hi);
  }
  for (const ParticleBurst& b : bursts) {
    if (!(b.time >= 0 && b.time <= dur) || b.count <= 0) continue;
    // The first cycle whose burst is not before `from`: with start 1, dur 5, b.time 2 and from 12,
    // ceil(9 / 5) = 2, which fires at 13.
    double cycle = looping ? std::max(0.0, std::ceil((from - start - b.time) / dur)) : 0;
    if (looping) cycle = std::max(cycle, std::floor((to - start - b.time) / dur) - kMaxCyclesPerStep);
    for (int i = 0; i < kMaxCyclesPerStep; ++i, ++cycle) {
      const double at = start + cycle * dur + b.time;
      if (at >= to) break;
      if (at >= from) AddParticles(b.count, at);
      if (!looping) break;
    }
  }
}

// EmitBetween must run before either clock moves, because AddParticles relies on the difference
// between them. clock_ advances even when not playing, so particles left by Stop still age and
// die.
void ParticleSystem::Advance(float seconds) {
  if (paused_) return;
  const double step = Within(seconds, 0, 1e6) * Within(simulationSpeed, 0, 100);
  if (playing_) {
    EmitBetween(played_, played_ + step);
    played_ += step;
  }
  clock_ += step;
  std::erase_if(deaths_, [this](double death) { return death <= clock_; });
  // Waits for the last particle, so a one-shot effect counts as playing until it is wholly over.
  if (playing_ && !looping && !EmissionOpen() && deaths_.empty()) playing_ = false;
}

void ParticleSystem::OnEnable() {
  World::Get().System<ParticleSimulation>().Add(this);
  if (!playOnAwake) return;
  // Without this Stop, a system disabled in mid-play would carry on instead of starting over.
  Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
  Play(false);
}

void ParticleSystem::OnDisable() {
  if (auto* sim = World::Get().FindSystem<ParticleSimulation>()) sim->Remove(this);
}

}  // namespace engine
