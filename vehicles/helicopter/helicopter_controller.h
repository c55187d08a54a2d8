#pragma once
// Flies a helicopter as a rigid body. Every physics step: lift by the
// engine force, fading with height; turn and push by the two-axis move
// input; tilt the body toward the input. The player's helicopters are fed by
// their key panel; the bots write the engine force and the move input
// ("hMove", read and written by name) directly. Also shows the exit button
// while the player sits in the landed helicopter.
#include <vector>
#include "platform/audio/audio_source.h"
#include "platform/core/math.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/type_registry.h"
#include "platform/physics/rigidbody.h"
#include "vehicles/helicopter/control_panel.h"
#include "vehicles/helicopter/heli_rotor_controller.h"

namespace game {
using namespace engine;

class HelicopterController : public Component {
 public:
  static void Describe(TypeBuilder<HelicopterController>& t);

  Ref<AudioSource> HelicopterSound;
  Ref<game::ControlPanel> ControlPanel;
  Ref<Rigidbody> HelicopterModel;
  Ref<HeliRotorController> MainRotorController;
  Ref<HeliRotorController> SubRotorController;
  float TurnForce = 3;
  float ForwardForce = 10;
  float ForwardTiltForce = 20;
  float TurnTiltForce = 30;
  float EffectiveHeight = 100;
  float turnTiltForcePercent = 1.5f;
  float turnForcePercent = 1.3f;
  bool IsOnGround = true;   // touching something (the contact rule); bots clear it
  bool IsPlayerIn = false;  // set by the spawner
  Ref<GameObject> exitBtn;

  float EngineForce() const { return engineForce_; }
  // Sets the rotors' speeds and the engine sound's pitch, then stores the
  // value. A value that is not finite is refused (logged).
  void SetEngineForce(float value);

  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnDestroy() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) override;

 private:
  void LiftProcess(Rigidbody& body);
  void MoveProcess(Rigidbody& body, float dt);
  void TiltProcess(Rigidbody& body, float dt);
  void OnKeyPressed(const std::vector<PressedKeyCode>& keys);
  // Share of the engine force that lifts at the body's height.
  float LiftShare(float height);

  float engineForce_ = 0;
  Vector2 hMove;  // x sideways and turn, y forward and back, each in -1..1
  Vector2 hTilt;  // smoothed: x the roll source, y the pitch source (degrees)
  float hTurn = 0;
  Event<const std::vector<PressedKeyCode>&>::Token keyToken_ = 0;
  bool warnedNoBody_ = false;
  bool warnedHeight_ = false;
};

}  // namespace game
