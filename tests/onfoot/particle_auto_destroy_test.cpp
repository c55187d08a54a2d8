// Short-lived effects take their object with them once their particles are
// over; effects that go on, and objects without particles, stay.
#include "app/game_types.h"
#include "onfoot/particle_system_auto_destroy.h"
#include "platform/engine/game_object.h"
#include "tests/support/engine_fixture.h"

namespace {
using namespace engine;

class ParticleAutoDestroyTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    game::RegisterGameTypes();
  }
  // An effect: a system of `lifetime`-second particles, a burst or a steady stream.
  Ref<GameObject> Effect(bool looping, float lifetime = 0.3f) {
    GameObject* go = GameObject::Create("Sparks");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->looping = looping;
    ps->duration = 0.1f;
    ps->startLifetime = lifetime;
    ps->rateOverTime = looping ? 20 : 0;
    ps->bursts = {ParticleBurst{0, 5}};
    go->AddComponent<game::ParticleSystemAutoDestroy>();
    return go;
  }
};

TEST_F(ParticleAutoDestroyTest, AFinishedEffectGoesInTheFirstFrameThatFindsItOver) {
  Ref<GameObject> effect = Effect(false);
  ParticleSystem* ps = effect->GetComponent<ParticleSystem>();
  int frames = 0;
  while (ps->IsAlive() && frames < 600) {
    Frames(1);
    ++frames;
  }
  EXPECT_NEAR(frames / 60.0, 0.3, 1.5 / 60);  // the burst's particles outlive its 0.1 s of emission
  ASSERT_TRUE(effect);  // over since this frame's late step, after the effect looked
  Frames(1);
  EXPECT_FALSE(effect);
}

TEST_F(ParticleAutoDestroyTest, AnEffectThatGoesOnStaysUntilStoppedAndItsParticlesAreGone) {
  Ref<GameObject> effect = Effect(true, 0.5f);
  Seconds(5);
  ASSERT_TRUE(effect);
  effect->GetComponent<ParticleSystem>()->Stop();
  Seconds(0.45);
  EXPECT_TRUE(effect);  // the last particles still fly
  Seconds(0.1);
  EXPECT_FALSE(effect);
}

TEST_F(ParticleAutoDestroyTest, AnObjectWithoutParticlesStays) {
  Ref<GameObject> plain = GameObject::Create("Marker");
  plain->AddComponent<game::ParticleSystemAutoDestroy>();
  Seconds(1);
  EXPECT_TRUE(plain);
  EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
