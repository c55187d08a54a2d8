/*
 * Completes a bot template in two steps: the bot component that every kind needs, then the parts
 * chosen by prefabType, with movementMethod consulted for walkers only. Each part is looked for
 * before it is added, so a second run adds no duplicates, and the preset values go only to parts
 * created here.
 */
#include "multiplayer/ai_prefab_setup_helper.h"

#include "multiplayer/bot_body_parts.h"
#include "multiplayer/fake_player_ai.h"
#include "platform/car_physics/car_controller.h"
#include "platform/engine/debug.h"
#include "platform/physics/rigidbody.h"
#include "vehicles/helicopter/helicopter_controller.h"

namespace game {

namespace {
constexpr float kHelicopterMass = 1000;
constexpr float kFlyerDrag = 2;
}  // namespace

void AIPrefabSetupHelper::Describe(TypeBuilder<AIPrefabSetupHelper>& t) {
  t.Field("prefabType", &AIPrefabSetupHelper::prefabType);
  t.Field("movementMethod", &AIPrefabSetupHelper::movementMethod);
  t.Field("autoSetupOnStart", &AIPrefabSetupHelper::autoSetupOnStart);
  t.Field("addNameTag", &AIPrefabSetupHelper::addNameTag);
  t.Method("SetupPrefab", &AIPrefabSetupHelper::SetupPrefab);
  t.Method(kEditorCommand, &AIPrefabSetupHelper::SetupPrefab);
}

void AIPrefabSetupHelper::Start() {
  if (autoSetupOnStart) SetupPrefab();
}

void AIPrefabSetupHelper::SetupPrefab() {
  GameObject& go = *gameObject();
  // Added before the switch, so a template that lacks its vehicle controller still carries the bot
  // component.
  if (!go.GetComponent<FakePlayerAI>()) go.AddComponent<FakePlayerAI>();
  switch (prefabType) {
    case PlayerType::Walking: SetupWalkingPrefab(go); break;
    case PlayerType::Driving: SetupDrivingPrefab(go); break;
    case PlayerType::Helicopter: SetupHelicopterPrefab(go); break;
    case PlayerType::Flying: SetupFlyingPrefab(go); break;
  }
  Debug::Log("AI Prefab Setup Complete: " + go.name() + " as " + PlayerTypeName(prefabType), this);
}

void AIPrefabSetupHelper::SetupWalkingPrefab(GameObject& go) {
  switch (movementMethod) {
    case MovementMethod::TransformBased:
      if (!BotBody::HasCollider(go)) BotBody::AddCapsule(go);
      break;
    case MovementMethod::CharacterController:
      if (!go.GetComponent<CharacterController>()) BotBody::Shape(*go.AddComponent<CharacterController>());
      break;
    // A body that is already there keeps its own settings; only a new one is shaped for walking.
    case MovementMethod::SimplePhysics:
      if (!go.GetComponent<Rigidbody>()) BotBody::ShapeWalker(*go.AddComponent<Rigidbody>());
      break;
    case MovementMethod::NavMesh: break;  // the bot adds its agent at run time
  }
  // Reached by all four methods, so physics and navigation walkers get a collider as well.
  if (!BotBody::HasCollider(go)) BotBody::AddCapsule(go);
}

// Adds no physics parts: it looks for the car controller on the object or below it, and without
// one warns and leaves the object as it is.
void AIPrefabSetupHelper::SetupDrivingPrefab(GameObject& go) {
  CarController* car = go.GetComponentInChildren<CarController>();  // its own first
  if (!car) {
    Debug::LogWarning("No CarController found on " + go.name() +
                          ". Make sure your car prefab has the car controller component.",
                      this);
    return;
  }
  car->canControl = false;
}

// A missing controller only causes a warning, and the body is still added. A new body gets a mass
// of 1000, while an existing one keeps its mass.
void AIPrefabSetupHelper::SetupHelicopterPrefab(GameObject& go) {
  if (!go.GetComponentInChildren<HelicopterController>()) {
    Debug::LogWarning("No HelicopterController found on " + go.name() +
                          ". Make sure your helicopter prefab has the helicopter controller component.",
                      this);
  }
  if (!go.GetComponent<Rigidbody>()) go.AddComponent<Rigidbody>()->mass = kHelicopterMass;
}

void AIPrefabSetupHelper::SetupFlyingPrefab(GameObject& go) {
  if (!go.GetComponent<Rigidbody>()) {
    auto* body = go.AddComponent<Rigidbody>();
    // Without this a new body would be pulled down by gravity while the bot is meant to stay in
    // the air.
    body->useGravity = false;
    // Drag makes the body lose speed once nothing pushes it, instead of gliding on.
    body->drag = kFlyerDrag;
  }
  if (!BotBody::HasCollider(go)) BotBody::AddCapsule(go, Vector3::zero());
}

}  // namespace game
