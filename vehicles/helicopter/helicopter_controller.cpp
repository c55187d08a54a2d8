/*
 * Turns an engine force and a two-axis move input into force, torque and tilt on a rigid body.
 * OnKeyPressed changes these two values from the key events; FixedUpdate then applies them in the
 * order lift, move, tilt. hMove is the raw input, while hTurn and hTilt follow it with a lag and
 * carry over from step to step. The engine force is changed through SetEngineForce, which keeps
 * rotors and sound in step with it.
 */
#include "vehicles/helicopter/helicopter_controller.h"

#include <cmath>
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

namespace game {

namespace {
constexpr float kMainRotorPerForce = 80;
constexpr float kTailRotorPerForce = 40;
constexpr float kMaxRotorSpeed = 3000;
constexpr float kForcePerPitch = 40;
constexpr float kMaxPitch = 1.2f;
constexpr float kSpeedUpStep = 0.1f;
constexpr float kSpeedDownStep = 0.12f;

// Toward rest by one step's duration; not snapped to 0.
float RestStep(float v, float dt) { return v > 0 ? -dt : (v < 0 ? dt : 0.0f); }
}  // namespace

void HelicopterController::Describe(TypeBuilder<HelicopterController>& t) {
  t.Field("HelicopterSound", &HelicopterController::HelicopterSound);
  t.Field("ControlPanel", &HelicopterController::ControlPanel);
  t.Field("HelicopterModel", &HelicopterController::HelicopterModel);
  t.Field("MainRotorController", &HelicopterController::MainRotorController);
  t.Field("SubRotorController", &HelicopterController::SubRotorController);
  t.Field("TurnForce", &HelicopterController::TurnForce);
  t.Field("ForwardForce", &HelicopterController::ForwardForce);
  t.Field("ForwardTiltForce", &HelicopterController::ForwardTiltForce);
  t.Field("TurnTiltForce", &HelicopterController::TurnTiltForce);
  t.Field("EffectiveHeight", &HelicopterController::EffectiveHeight);
  t.Field("turnTiltForcePercent", &HelicopterController::turnTiltForcePercent);
  t.Field("turnForcePercent", &HelicopterController::turnForcePercent);
  t.Field("exitBtn", &HelicopterController::exitBtn);
  // Read and written by name by the bots; state, not scene data.
  t.CodeField("hMove", &HelicopterController::hMove);
  t.CodeField("IsOnGround", &HelicopterController::IsOnGround);
  t.CodeField("IsPlayerIn", &HelicopterController::IsPlayerIn);
}

// The test comes first so that a refused value changes nothing. At force 30 the main rotor gets
// 2400, the tail rotor 1200 and the sound a pitch of 0.75; their limits are reached at 37.5, 75
// and 48. The stored force itself is not clamped.
void HelicopterController::SetEngineForce(float value) {
  if (!std::isfinite(value)) {
    Debug::LogWarning("Engine force " + ToString(value) + " refused; kept at " + ToString(engineForce_), this);
    return;
  }
  if (auto* main = MainRotorController.get())
    main->SetRotarSpeed(Mathf::Clamp(kMainRotorPerForce * value, 0.0f, kMaxRotorSpeed));
  if (auto* tail = SubRotorController.get())
    tail->SetRotarSpeed(Mathf::Clamp(kTailRotorPerForce * value, 0.0f, kMaxRotorSpeed));
  if (auto* sound = HelicopterSound.get()) sound->pitch = Mathf::Clamp(value / kForcePerPitch, 0.0f, kMaxPitch);
  engineForce_ = value;
}

void HelicopterController::Start() {
  // The member ControlPanel hides the class of the same name here, hence the qualified type.
  game::ControlPanel* panel = ControlPanel.get();
  if (!panel) return;
  const Ref<HelicopterController> self(this);
  keyToken_ = panel->KeyPressed.Add([self](const std::vector<PressedKeyCode>& keys) {
    if (HelicopterController* h = self.get()) h->OnKeyPressed(keys);
  });
}

void HelicopterController::OnDestroy() {
  if (game::ControlPanel* panel = ControlPanel.get()) panel->KeyPressed.Remove(keyToken_);
}

// The body is looked up in each step, so flight begins once one is set. The move input is tested
// before use because hTurn and hTilt build on their last values and would keep a NaN.
void HelicopterController::FixedUpdate() {
  Rigidbody* body = HelicopterModel.get();
  if (!body) {
    if (!warnedNoBody_) Debug::LogWarning("Helicopter without a body (HelicopterModel): it does not fly", this);
    warnedNoBody_ = true;
    return;
  }
  // The bots write the move input by name; what is not a number goes back to rest.
  if (!std::isfinite(hMove.x) || !std::isfinite(hMove.y)) hMove = Vector2::zero();
  const float dt = Time::deltaTime();
  LiftProcess(*body);
  MoveProcess(*body, dt);
  TiltProcess(*body, dt);
}

float HelicopterController::LiftShare(float height) {
  // Height 25 of 100 leaves a share of 0.75; from 100 up there is no lift, at 0 and below all of
  // it.
  if (EffectiveHeight > 0) return 1 - Mathf::Clamp01(height / EffectiveHeight);
  // No height for the lift to fade over: all of it at or below 0, none above.
  if (!warnedHeight_) Debug::LogWarning("EffectiveHeight must be above 0; the lift stops above height 0", this);
  warnedHeight_ = true;
  return height <= 0 ? 1.0f : 0.0f;
}

void HelicopterController::LiftProcess(Rigidbody& body) {
  const float share = LiftShare(body.transform()->position().y);
  // Scaling by mass makes the engine force act as an acceleration. It pushes along the body's own
  // up, so a tilted helicopter is also driven sideways.
  body.AddRelativeForce(Vector3::up() * (body.mass * engineForce_ * share));
}

void HelicopterController::MoveProcess(Rigidbody& body, float dt) {
  // Forward input weakens the turn: with x = 1 and the default settings, full forward gives 3 *
  // (1.5 - 1) = 1.5, against 3 with none.
  const float turn = TurnForce * Mathf::Lerp(hMove.x, hMove.x * (turnTiltForcePercent - std::fabs(hMove.y)), hMove.y);
  hTurn = Mathf::Lerp(hTurn, turn, dt * TurnForce);
  body.AddRelativeTorque(Vector3(0, hTurn * body.mass, 0));
  // With a positive ForwardForce, back input gives no push backward.
  body.AddRelativeForce(Vector3::forward() * std::max(0.0f, ForwardForce * hMove.y * body.mass));
}

void HelicopterController::TiltProcess(Rigidbody& body, float dt) {
  hTilt.x = Mathf::Lerp(hTilt.x, hMove.x * TurnTiltForce, dt);
  hTilt.y = Mathf::Lerp(hTilt.y, hMove.y * ForwardTiltForce, dt);
  Transform* t = body.transform();
  // Only pitch and roll are set; the heading is read back so that the turn made by the torque
  // survives.
  t->SetLocalEulerAngles(Vector3(hTilt.y, t->localEulerAngles().y, -hTilt.x));
}

void HelicopterController::OnKeyPressed(const std::vector<PressedKeyCode>& keys) {
  // Every player helicopter's panel reads the same on-screen keys: only the
  // one the player sits in answers them.
  if (!IsPlayerIn) return;
  const float dt = Time::deltaTime();
  // Each axis steps toward rest unless a flight key replaces its step, so a held key takes one
  // second from 0 to 1. Of opposite keys the later in the list wins: back over forward, right over
  // left.
  float dy = RestStep(hMove.y, dt), dx = RestStep(hMove.x, dt);
  Rigidbody* body = HelicopterModel.get();
  auto turnBy = [&](float sign) {
    // With the default 1.3 this is 1.3 times the mass at no forward input and 0.3 times at full
    // input.
    if (body) body->AddRelativeTorque(Vector3(0, sign * (turnForcePercent - std::fabs(hMove.y)) * body->mass, 0));
  };
  for (const PressedKeyCode key : keys) {
    switch (key) {
      case PressedKeyCode::SpeedUpPressed: SetEngineForce(engineForce_ + kSpeedUpStep); break;
      case PressedKeyCode::SpeedDownPressed:
        SetEngineForce(engineForce_ - kSpeedDownStep);
        // From 0.05 the step would leave -0.07, so the force is set back to 0.
        if (engineForce_ < 0) SetEngineForce(0);
        break;
      default:
        // On the ground only the two engine keys act; the move input still returns to rest.
        if (IsOnGround) break;
        switch (key) {
          case PressedKeyCode::ForwardPressed: dy = dt; break;
          case PressedKeyCode::BackPressed: dy = -dt; break;
          case PressedKeyCode::LeftPressed: dx = -dt; break;
          case PressedKeyCode::RightPressed: dx = dt; break;
          case PressedKeyCode::TurnLeftPressed: turnBy(-1); break;
          case PressedKeyCode::TurnRightPressed: turnBy(1); break;
          default: break;
        }
    }
  }
  hMove.x = Mathf::Clamp(hMove.x + dx, -1.0f, 1.0f);
  hMove.y = Mathf::Clamp(hMove.y + dy, -1.0f, 1.0f);
}

void HelicopterController::Update() {
  if (GameObject* button = exitBtn.get()) button->SetActive(IsOnGround && IsPlayerIn);
}

void HelicopterController::OnCollisionEnter(const Collision&) { IsOnGround = true; }
void HelicopterController::OnCollisionExit(const Collision&) { IsOnGround = false; }

}  // namespace game
