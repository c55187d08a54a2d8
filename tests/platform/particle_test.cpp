// Particle effects: how long they live, and the alive test that lets short
// effects remove themselves.
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include "platform/core/json.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/render/particle_system.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

// Removes its object once its particle system is over, as the game's
// short-lived effects do.
class SelfRemover : public Component {
 public:
  static void Describe(TypeBuilder<SelfRemover>&) {}
  void Update() override {
    // An object without a particle system is left alone. IsAlive without an argument counts child
    // systems too, so the object is not removed while a child still has particles.
    if (auto* ps = GetComponent<ParticleSystem>(); ps && !ps->IsAlive()) Destroy(gameObject());
  }
};

class ParticleTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The name is what scene data uses to ask for this component, so it must be registered before
    // a test builds objects from JSON.
    TypeRegistry::Register<SelfRemover>("SelfRemover");
  }
  // A system on an object of its own, not playing, that emits only what a test gives it.
  ParticleSystem* Make(const char* name = "Effect") {
    GameObject* go = GameObject::Create(name);
    auto* ps = go->AddComponent<ParticleSystem>();
    // Tests set their fields after this, so nothing may have been emitted under the defaults. With
    // the rate at 0 as well, particles come from bursts, Emit or a rate the test sets itself.
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    ps->rateOverTime = 0;
    return ps;
  }
  // Seconds from Play until IsAlive turns false, stepping `step` seconds at a
  // time; -1 when it is still alive after `limit`.
  static double Lifespan(ParticleSystem* ps, double step, double limit) {
    ps->Play();
    // Alive is asked before each step, so t is the time already played when the effect was found
    // over. The small slack keeps the check at the limit itself from being lost to rounding.
    for (double t = 0; t <= limit + 1e-9; t += step) {
      if (!ps->IsAlive()) return t;
      ps->Advance(static_cast<float>(step));
    }
    return -1;
  }
};

TEST_F(ParticleTest, AnEffectLivesUntilItEmitsNoMoreAndItsLastParticleHasDied) {
  struct Case {
    const char* what;
    float duration, delay, lifetime, rate;
    std::vector<ParticleBurst> bursts;
    bool looping;
    double lifespan;  // -1: still alive after 100 s
  };
  // Lifespans are multiples of the 0.25 step. Emission goes on when the duration is just reached
  // and ends in the step after: a duration of 0.5 with nothing to emit gives 0.75. A particle dies
  // as soon as its lifetime is reached, so a burst at 0 with lifetime 1 gives 1.0. With a delay of
  // 0.5 and a duration of 0.5, the end is reached at 1.0 and seen at 1.25.
  const Case cases[] = {
      {"a burst outlives the duration", 0.5f, 0, 1, 0, {{0, 5}}, false, 1.0},
      {"the duration outlives a short burst", 2, 0, 0.25f, 0, {{0, 5}}, false, 2.25},
      {"the rate emits to the end of the duration", 1, 0, 0.5f, 10, {}, false, 1.5},
      {"the delay comes first", 0.5f, 0.5f, 0.25f, 0, {{0.25f, 1}}, false, 1.25},
      {"a burst after the duration never fires", 0.5f, 0, 3, 0, {{0.75f, 4}}, false, 0.75},
      {"nothing to emit ends with the duration", 0.5f, 0, 5, 0, {}, false, 0.75},
      {"a looping effect never ends", 0.5f, 0, 0.1f, 0, {{0, 1}}, true, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ParticleSystem* ps = Make();
    ps->duration = c.duration;
    ps->startDelay = c.delay;
    ps->startLifetime = c.lifetime;
    ps->rateOverTime = c.rate;
    ps->bursts = c.bursts;
    ps->looping = c.looping;
    // An exact comparison works because 0.25 and its multiples have exact binary values.
    EXPECT_DOUBLE_EQ(Lifespan(ps, 0.25, 100), c.lifespan);
    if (c.lifespan > 0) {
      EXPECT_TRUE(ps->isStopped());
    }
  }
}

TEST_F(ParticleTest, StoppingEndsEmissionAndClearingEndsTheParticles) {
  ParticleSystem* ps = Make();
  ps->looping = true;
  ps->startLifetime = 1;
  ps->bursts = {{0, 3}};
  ps->Play();
  ps->Advance(0.5f);
  ASSERT_EQ(ps->particleCount(), 3);
  ps->Stop();
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->IsAlive());  // the three live on
  // The second half second brings the particles to exactly their lifetime of 1, which is enough
  // for them to die.
  ps->Advance(0.5f);
  EXPECT_FALSE(ps->IsAlive());

  // Playing again starts from the beginning, so the burst at time 0 fires once more.
  ps->Play();
  ps->Advance(0.25f);
  ps->Pause();
  // Ten seconds is ten times the lifetime, so particles that still aged while paused would be
  // gone.
  for (int i = 0; i < 10; ++i) ps->Advance(1);
  EXPECT_EQ(ps->particleCount(), 3);  // frozen while paused
  ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(ps->IsAlive());

  ps->Emit(2);  // emitted by hand while stopped: alive for their lifetime only
  EXPECT_TRUE(ps->IsAlive());
  ps->Advance(1);
  EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleTest, AChildEffectKeepsItsParentAlive) {
  ParticleSystem* parent = Make("Tracer");
  ParticleSystem* child = Make("Trail");
  child->transform()->SetParent(parent->transform());
  parent->looping = child->looping = false;
  parent->duration = child->duration = 0.5f;
  parent->startLifetime = 0.25f;
  child->startLifetime = 2;
  parent->bursts = child->bursts = {{0, 1}};
  parent->Play();  // plays the child too
  for (int i = 0; i < 4; ++i) {
    parent->Advance(0.25f);
    child->Advance(0.25f);
  }
  // After 1 second the parent's own part is over: its duration was 0.5 and its particle lived
  // 0.25. Passing false asks about that part alone, while the default includes the child, whose
  // particle lives 2 seconds.
  EXPECT_FALSE(parent->IsAlive(false));
  EXPECT_TRUE(parent->IsAlive());
  // Advancing the child alone is enough to change the parent's answer.
  child->Advance(1);
  EXPECT_FALSE(parent->IsAlive());
}

TEST_F(ParticleTest, ACopiedEffectPlaysOnItsOwnAndIsRemovedWhenOverButNotWhileTheGameIsPaused) {
  world().BuildObjects(ParseJson(R"({"objects": [{"name": "Sparks", "active": false, "components": [
      {"type": "ParticleSystem", "duration": 0.1, "looping": false, "startLifetime": 0.5, "rateOverTime": 0,
       "bursts": [{"time": 0, "count": 12}]},
      {"type": "SelfRemover"}]}]})"),
                       "sparks");
  const GameObject* tmpl = world().FindByPath("Sparks");
  GameObject* copy = Instantiate(tmpl);
  copy->SetActive(true);
  // The raw pointer would dangle once the effect removes itself; the Ref turns false instead and
  // can be tested safely.
  Ref<GameObject> spark(copy);
  Frames(1);
  EXPECT_EQ(copy->GetComponent<ParticleSystem>()->particleCount(), 12);
  Time::SetTimeScale(0);
  // Two seconds of frames, four times the particles' lifetime, must not age them.
  Frames(120);
  ASSERT_TRUE(spark);  // a paused game freezes effects
  Time::SetTimeScale(1);
  // With the first frame this makes 29 frames of play, about 0.48 seconds and just short of the
  // lifetime of 0.5. Four more make 0.55.
  Frames(28);
  EXPECT_TRUE(spark);
  Frames(4);
  EXPECT_FALSE(spark);  // gone about half a second of play after it started
  EXPECT_NE(world().FindByPath("Sparks"), nullptr);  // the template stays, never played
  EXPECT_FALSE(world().FindByPath("Sparks")->GetComponent<ParticleSystem>()->IsAlive());
}

TEST_F(ParticleTest, NumbersOutOfRangeNeitherHangNorOverflow) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    float duration, lifetime, rate, speed, step;
    int maxParticles, burstCount;
    int count;  // particles after one step
  };
  // The counts follow from one step. The NaN duration becomes 0.05, so 0.5 seconds hold 10 loops
  // with a burst of 1 each. At a rate of 100 the same half second would give 50 particles, but a
  // NaN speed or a negative step lets no time pass, so there are none.
  const Case cases[] = {
      {"an endless rate fills up to the cap", 1, 1, inf, 1, 0.5f, 50, 0, 50},
      {"a huge burst fills up to the cap", 1, 1, 0, 1, 0.5f, 10, 1 << 30, 10},
      {"a cap beyond the limit is the limit", 1, 1, inf, 1, 0.5f, 1 << 30, 0, ParticleSystem::kMaxParticlesCap},
      {"a NaN duration is the shortest: a burst each 0.05 s", nan, 1, 0, 1, 0.5f, 1000, 1, 10},
      {"a negative lifetime dies at once", 1, -3, 100, 1, 0.5f, 1000, 0, 0},
      {"a NaN speed stands still", 1, 1, 100, nan, 0.5f, 1000, 0, 0},
      {"an endless step emits no more than the cap", 0.05f, inf, 0, 1, inf, 1000, 1, 1000},
      {"a negative step is no step", 1, 1, 100, 1, -5, 1000, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ParticleSystem* ps = Make();
    // Looping lets the very short durations start over many times within one step, which is where
    // an unbounded loop would show.
    ps->looping = true;
    ps->duration = c.duration;
    ps->startLifetime = c.lifetime;
    ps->rateOverTime = c.rate;
    ps->simulationSpeed = c.speed;
    ps->maxParticles = c.maxParticles;
    if (c.burstCount > 0) ps->bursts = {{0, c.burstCount}};
    ps->Play();
    ps->Advance(c.step);
    EXPECT_EQ(ps->particleCount(), c.count);
    // Checked for every row, because an infinite step or a NaN duration could otherwise leave the
    // clock itself unusable.
    EXPECT_TRUE(std::isfinite(ps->time()));
    // No frame runs in this loop, so each system is removed at once.
    world().DestroyImmediate(ps->gameObject());
  }
}

}  // namespace
