// The car and helicopter bots: the set-up that takes over a car or a
// helicopter, the helicopter's altitude fix-up, and the driving and flying
// steps that feed the vehicle's own controller.
#include "multiplayer/bot_ground_ray.h"
#include "multiplayer/bot_steering.h"
#include "multiplayer/fake_player_ai.h"
#include "multiplayer/helicopter_hold.h"
#include "platform/core/random.h"
#include "platform/engine/time.h"
#include "platform/physics/physics.h"

namespace game {

namespace {
constexpr float kCarNearTarget = 5;
constexpr float kCarTargetRadius = 30;
constexpr float kCarRayAbove = 10;  // the target ray starts this far above the car
// Starting 10 above the car and reaching 20, the ray finds ground from 10 above to 10 below the
// car's own height.
constexpr float kCarRayLength = 20;
constexpr float kCarTurnRate = 2;
constexpr float kCarThrottle = 0.7f;

constexpr float kHeliFloor = 15;  // above the player
constexpr float kHeliNearTarget = 15;
constexpr float kHeliTargetRadius = 40;
constexpr float kHeliMinHeight = 20, kHeliMaxHeight = 35;  // of targets, above the player
constexpr float kHeliForceRate = 2;
constexpr float kHeliMinHeading = 0.1f;
constexpr float kHeliInputRate = 4;
constexpr float kHeliMostInput = 0.8f;
constexpr float kHeliClimbBoost = 20;
constexpr float kHeliClimbForce = 55;
constexpr float kHeliTurnRate = 2;
constexpr float kHeliVerticalSpan = 10;
}  // namespace

// Without a car controller the bot becomes a walker, and its recorded type changes too:
// ReplaceExpiredPlayer reads that type, so a replacement is then asked for as a walker.
void FakePlayerAI::SetupDrivingAI() {
  carController = GetComponentInChildren<CarController>();  // its own first
  CarController* car = carController.get();
  if (!car) {
    SetupWalkingAI();
    playerType = PlayerType::Walking;
    return;
  }
  // The player's inputs do not reach it; the bot's do, over the parked rule.
  car->canControl = false;
  car->externallyDriven = true;
}

void FakePlayerAI::SetupHelicopterAI() {
  heliController = GetComponentInChildren<HelicopterController>();
  HelicopterController* heli = heliController.get();
  if (!heli) {
    SetupWalkingAI();
    playerType = PlayerType::Walking;
    return;
  }
  // The body that flies belongs to the controller's model, and rb is pointed at it. Without a
  // model the controller is still set hovering, but UpdateHelicopterAI returns early.
  if (Rigidbody* model = heli->HelicopterModel.get()) {
    rb = model;
    HelicopterHold::Steady(*model);
  }
  HelicopterHold::Hover(*heli);
}

// Keeps the bot's x and z and draws a new height after two frames: with the player at height 10 it
// ends up between 30 and 45. The references are read after the wait because either object may have
// gone meanwhile.
Routine FakePlayerAI::SetHelicopterPositionAfterInit() {
  co_await NextFrame{};
  co_await NextFrame{};
  if (!heliController) heliController = GetComponentInChildren<HelicopterController>();
  HelicopterController* heli = heliController.get();
  Transform* player = realPlayer.get();
  if (!heli || !player) co_return;
  const Vector3 at = transform()->position();
  const Vector3 placed(at.x, player->position().y + Random::Range(kHeliMinHeight, kHeliMaxHeight), at.z);
  transform()->SetPosition(placed);
  if (Rigidbody* model = heli->HelicopterModel.get()) {
    HelicopterHold::Steady(*model);
    HelicopterHold::PlaceAtRest(*model, placed);
  }
  HelicopterHold::Hover(*heli);
}

void FakePlayerAI::UpdateDrivingAI() {
  CarController* car = carController.get();
  if (!car) return;
  Transform& self = *transform();
  const Vector3 at = self.position();
  // A ray that finds nothing leaves targetPosition as it was, so the next step draws another
  // offset if the condition still holds.
  if (BotSteering::IsUnset(targetPosition) || Vector3::Distance(at, targetPosition) < kCarNearTarget) {
    const Vector2 offset = BotSteering::RingOffset(kCarTargetRadius);
    const Vector3 p = realPlayer->position();
    RaycastHit hit;
    if (Physics::Raycast(Vector3(p.x + offset.x, at.y + kCarRayAbove, p.z + offset.y), Vector3::down(), hit,
                         kCarRayLength))
      targetPosition = hit.point;
  }
  const Vector3 toTarget = (targetPosition - at).Normalized();
  const Vector3 d(toTarget.x, 0, toTarget.z);
  // A target straight above or below leaves no horizontal direction, and a zero vector cannot be
  // looked along. The length of d does not matter otherwise, as only its angle is used.
  if (BotSteering::IsUnset(d)) return;
  BotSteering::TurnTowards(self, d, kCarTurnRate * Time::deltaTime());
  // Steering is worked out after the turn, so it answers to the angle still left, not the one the
  // frame began with.
  car->SetInputs(kCarThrottle, BotSteering::CarSteering(self.forward(), d), false);
}

void FakePlayerAI::UpdateHelicopterAI() {
  HelicopterController* heli = heliController.get();
  Rigidbody* model = heli ? heli->HelicopterModel.get() : nullptr;
  if (!model) return;
  Transform& t = *model->transform();
  // Set again on each step, so a change made elsewhere to the ground flag or to gravity does not
  // outlast the next step.
  heli->IsOnGround = false;
  if (model->useGravity) model->useGravity = false;

  const Vector3 p = realPlayer->position();
  const float floor = p.y + kHeliFloor;
  if (t.position().y < floor) HelicopterHold::LiftTo(*model, floor);

  if (BotSteering::IsUnset(targetPosition) || Vector3::Distance(t.position(), targetPosition) < kHeliNearTarget) {
    const Vector2 offset = BotSteering::RingOffset(kHeliTargetRadius);
    // Targets lie 20 to 35 above the player, clear of the floor at 15, so heading for one does not
    // pull the helicopter under the floor while the player keeps that height.
    targetPosition = Vector3(p.x + offset.x, p.y + Random::Range(kHeliMinHeight, kHeliMaxHeight), p.z + offset.y);
  }
  const Vector3 dir = (targetPosition - t.position()).Normalized();
  const float dy = targetPosition.y - t.position().y;
  // At 0.02 seconds a frame the eased fraction is 0.04: a force of 50 on its way to 55 becomes
  // 50.2.
  heli->SetEngineForce(BotSteering::EaseTowards(heli->EngineForce(), BotSteering::WantedEngineForce(dy),
                                                kHeliForceRate * Time::deltaTime()));

  // With the target within about 6 degrees of straight up or down, the horizontal direction is too
  // small to steer by; the helicopter then keeps its present heading and is not turned.
  const bool heading = Vector2(dir.x, dir.z).Magnitude() > kHeliMinHeading;
  const Vector3 h = heading ? Vector3(dir.x, 0, dir.z).Normalized() : t.forward();
  SetHelicopterMovement(h, Mathf::Clamp(dy / kHeliVerticalSpan, -1.0f, 1.0f));
  if (heading) BotSteering::TurnTowards(t, h, kHeliTurnRate * Time::deltaTime());
}

void FakePlayerAI::SetHelicopterMovement(Vector3 direction, float /*verticalDirection*/) {
  HelicopterController* heli = heliController.get();
  Rigidbody* model = heli ? heli->HelicopterModel.get() : nullptr;
  // The field is found by its name as text, so renaming hMove in the controller would still
  // compile but make this method return without steering.
  Vector2* move = heli ? FieldByName<Vector2>(*heli, "hMove") : nullptr;
  if (!model || !move) return;
  const Transform& t = *model->transform();
  const float rate = kHeliInputRate * Time::deltaTime();
  // The dot products express the world direction in the helicopter's own axes: a target directly
  // to its right gives 1 sideways, capped at 0.8, and 0 ahead.
  const float sideways = Mathf::Clamp(Vector3::Dot(direction, t.right()), -kHeliMostInput, kHeliMostInput);
  const float ahead = Mathf::Clamp(Vector3::Dot(direction, t.forward()), -kHeliMostInput, kHeliMostInput);
  *move = Vector2(BotSteering::EaseTowards(move->x, sideways, rate), BotSteering::EaseTowards(move->y, ahead, rate));
  // The caller has already eased the engine force by now, so below the floor this 55 replaces the
  // eased value for the frame.
  if (t.position().y < realPlayer->position().y + kHeliFloor) {
    model->AddForce(Vector3::up() * kHeliClimbBoost);
    heli->SetEngineForce(kHeliClimbForce);
  }
}

}  // namespace game
