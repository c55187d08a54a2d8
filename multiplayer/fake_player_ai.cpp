/*
 * Carries a bot from setup to hand-over. Initialize stores the kind, name and player before the
 * first frame; Start then repairs the numbers, prepares the components for that kind, draws the
 * lifetime and builds the name tag. After that, Update checks the player and the lifetime, runs
 * one movement step for the kind and lets the tag follow. An expired bot goes to the manager, or
 * destroys itself when there is none, and OnDestroy tells a living manager to drop it.
 */
#include "multiplayer/fake_player_ai.h"

#include <algorithm>
#include <cmath>
#include "multiplayer/bot_body_parts.h"
#include "multiplayer/fake_multiplayer_manager.h"
#include "multiplayer/finite_fields.h"
#include "multiplayer/player_name_tag.h"
#include "platform/core/random.h"
#include "platform/engine/time.h"
#include "platform/engine/world.h"
#include "platform/tween/ease.h"

namespace game {

namespace {
constexpr float kAgentAcceleration = 2;
constexpr float kAgentAngularSpeed = 120;
constexpr float kWalkerMass = 1;
}  // namespace

// Run-time state such as the timer, the drawn lifetime and the component references stays
// unregistered.
void FakePlayerAI::Describe(TypeBuilder<FakePlayerAI>& t) {
  t.Field("playerType", &FakePlayerAI::playerType);
  t.Field("playerName", &FakePlayerAI::playerName);
  t.Field("realPlayer", &FakePlayerAI::realPlayer);
  t.Field("walkSpeed", &FakePlayerAI::walkSpeed);
  t.Field("rotationSpeed", &FakePlayerAI::rotationSpeed);
  t.Field("wanderRadius", &FakePlayerAI::wanderRadius);
  t.Field("wanderTimer", &FakePlayerAI::wanderTimer);
  t.Field("movementMethod", &FakePlayerAI::movementMethod);
  t.Field("groundCheckDistance", &FakePlayerAI::groundCheckDistance);
  t.Field("groundLayer", &FakePlayerAI::groundLayer);
  t.Field("flySpeed", &FakePlayerAI::flySpeed);
  t.Field("flyHeight", &FakePlayerAI::flyHeight);
  t.Field("flyRadius", &FakePlayerAI::flyRadius);
  t.Field("minLifetime", &FakePlayerAI::minLifetime);
  t.Field("maxLifetime", &FakePlayerAI::maxLifetime);
}

void FakePlayerAI::Initialize(PlayerType type, std::string name, Transform* realPlayerRef) {
  playerType = type;
  playerName = std::move(name);
  realPlayer = realPlayerRef;
  if (type == PlayerType::Helicopter && realPlayerRef) StartCoroutine(SetHelicopterPositionAfterInit());
}

// A lifetime of 90 started at time 100 leaves 40 at time 150 and 0 at time 200. Before Start both
// the lifetime and the start time are 0, so the result is 0 too. The times are subtracted as
// doubles and only the small difference becomes a float.
float FakePlayerAI::GetRemainingLifetime() const {
  return std::max(0.0f, lifetime - static_cast<float>(Time::timeAsDouble() - spawnTime));
}

PlayerNameTag* FakePlayerAI::NameTag() const { return nameTag.get(); }

// The order matters: the numbers are repaired before setup copies the walking speed and before the
// lifetime is drawn from its two bounds, and the components are looked up before setup decides
// which to add. Life is counted from here, not from Initialize.
void FakePlayerAI::Start() {
  SanitiseFields();
  navAgent = GetComponent<NavMeshAgent>();
  rb = GetComponent<Rigidbody>();
  animator = GetComponent<Animator>();
  SetupPlayerType();
  spawnTime = Time::timeAsDouble();
  lifetime = Random::Range(minLifetime, maxLifetime);
  CreateNameTag();
}

// Only finiteness is tested, so a negative or zero value set by a template passes unchanged.
void FakePlayerAI::SanitiseFields() {
  KeepFinite({{"walkSpeed", &walkSpeed, Defaults::walkSpeed},
              {"rotationSpeed", &rotationSpeed, Defaults::rotationSpeed},
              {"wanderRadius", &wanderRadius, Defaults::wanderRadius},
              {"wanderTimer", &wanderTimer, Defaults::wanderTimer},
              {"groundCheckDistance", &groundCheckDistance, Defaults::groundCheckDistance},
              {"flySpeed", &flySpeed, Defaults::flySpeed},
              {"flyHeight", &flyHeight, Defaults::flyHeight},
              {"flyRadius", &flyRadius, Defaults::flyRadius},
              {"minLifetime", &minLifetime, Defaults::minLifetime},
              {"maxLifetime", &maxLifetime, Defaults::maxLifetime}},
             this);
}

// The player test comes before the expiry test, so a bot without a usable player does not hand
// itself over. Its clock runs on meanwhile, and an overdue bot expires on the first update that
// has a player again.
void FakePlayerAI::Update() {
  // A player that is gone, or stands at a point that is not a number, leaves the bot inert.
  const Transform* player = realPlayer.get();
  if (!player || !IsFinite(player->position())) return;
  if (!isExpired && ReachedEnd(Time::timeAsDouble() - spawnTime, lifetime)) {
    // Set before the hand-over, so it is asked for once and IsExpired() is already true while the
    // manager handles it.
    isExpired = true;
    DespawnPlayer();
    return;
  }
  switch (playerType) {
    case PlayerType::Walking: UpdateWalkingAI(); break;
    case PlayerType::Driving: UpdateDrivingAI(); break;
    case PlayerType::Helicopter: UpdateHelicopterAI(); break;
    case PlayerType::Flying: UpdateFlyingAI(); break;
  }
  // After the movement step, so the tag is placed from where that step left the bot.
  if (PlayerNameTag* tag = nameTag.get()) tag->UpdatePosition();
}

void FakePlayerAI::SetupPlayerType() {
  switch (playerType) {
    case PlayerType::Walking: SetupWalkingAI(); break;
    case PlayerType::Driving: SetupDrivingAI(); break;
    case PlayerType::Helicopter: SetupHelicopterAI(); break;
    case PlayerType::Flying: SetupFlyingAI(); break;
  }
}

void FakePlayerAI::SetupWalkingAI() {
  switch (movementMethod) {
    case MovementMethod::NavMesh: SetupNavMeshAI(); break;
    case MovementMethod::SimplePhysics: SetupSimplePhysicsAI(); break;
    case MovementMethod::CharacterController: SetupCharacterControllerAI(); break;
    case MovementMethod::TransformBased: SetupTransformBasedAI(); break;
  }
  if (Animator* a = animator.get()) a->SetBool("Grounded", true);
}

// An agent from the template is reused even when it is disabled, since it is switched on here.
void FakePlayerAI::SetupNavMeshAI() {
  if (!navAgent) navAgent = gameObject()->AddComponent<NavMeshAgent>();
  NavMeshAgent* agent = navAgent.get();
  if (!agent) return;
  agent->SetEnabled(true);
  agent->speed = walkSpeed;
  agent->acceleration = kAgentAcceleration;
  agent->angularSpeed = kAgentAngularSpeed;
  agent->height = BotBody::kHeight;
  agent->radius = BotBody::kRadius;
}

void FakePlayerAI::SetupSimplePhysicsAI() {
  if (!rb) {
    rb = GetComponent<Rigidbody>();
    if (!rb) rb = gameObject()->AddComponent<Rigidbody>();
  }
  BotBody::ShapeWalker(*rb);
  // Set after the shaping call, so this mass is the one that stands.
  rb->mass = kWalkerMass;
}

void FakePlayerAI::SetupCharacterControllerAI() {
  characterController = GetComponent<CharacterController>();
  if (!characterController) characterController = gameObject()->AddComponent<CharacterController>();
  BotBody::Shape(*characterController);
}

// A collider that came with the template is kept; the capsule is only for a bot without one.
void FakePlayerAI::SetupTransformBasedAI() {
  if (!BotBody::HasCollider(*gameObject())) BotBody::AddCapsule(*gameObject());
}

// A template without a rigidbody is accepted and gets none here. With one, gravity goes off so
// that it does not pull the bot down from its flight.
void FakePlayerAI::SetupFlyingAI() {
  isFlying = true;
  if (Rigidbody* body = rb.get()) body->useGravity = false;
}

// The tag copies playerName as it is now, so Initialize must have run before.
void FakePlayerAI::CreateNameTag() { nameTag = BuildNameTag(*this); }

void FakePlayerAI::DespawnPlayer() {
  if (FakeMultiplayerManager* manager = FakeMultiplayerManager::Instance.get()) {
    manager->ReplaceExpiredPlayer(this);
  } else {
    Destroy(gameObject());
  }
}

// Runs whatever destroyed the bot, so its name and entry do not depend on the expiry path. The
// manager may already be gone, hence the test.
void FakePlayerAI::OnDestroy() {
  if (FakeMultiplayerManager* manager = FakeMultiplayerManager::Instance.get()) manager->RemovePlayer(this);
}

}  // namespace game
