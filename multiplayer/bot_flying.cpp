// The flying bot: a body pushed through the air towards targets above the player.
#include "multiplayer/bot_steering.h"
#include "multiplayer/fake_player_ai.h"
#include "platform/core/random.h"
#include "platform/engine/time.h"

namespace game {

namespace {
constexpr float kNearTarget = 5;
constexpr float kHeightSpread = 5;  // targets lie this much above or below the flying height
constexpr float kMovingSpeed = 0.1f;
constexpr float kTurnRate = 3;
}  // namespace

void FakePlayerAI::UpdateFlyingAI() {
  if (!isFlying) return;
  const Vector3 at = transform()->position();
  if (BotSteering::IsUnset(flyTarget) || Vector3::Distance(at, flyTarget) < kNearTarget) {
    const Vector2 offset = BotSteering::RingOffset(flyRadius);
    const Vector3 p = realPlayer->position();
    flyTarget = Vector3(p.x + offset.x, p.y + flyHeight + Random::Range(-kHeightSpread, kHeightSpread), p.z + offset.y);
  }
  const Vector3 dir = (flyTarget - at).Normalized();
  Rigidbody* body = rb.get();
  if (!body) return;
  body->AddForce(dir * flySpeed);
  if (const Vector3 v = body->velocity(); v.Magnitude() > flySpeed) body->SetVelocity(v.Normalized() * flySpeed);
  // It faces where it flies, nose up or down included.
  if (const Vector3 v = body->velocity(); v.Magnitude() > kMovingSpeed)
    BotSteering::TurnTowards(*transform(), v.Normalized(), kTurnRate * Time::deltaTime());
}

}  // namespace game
