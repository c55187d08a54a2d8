#pragma once
// The brain of one bot player: set up for its kind on its first frame, it
// roams around the player for a random lifetime of game time and then hands
// itself back to the bot manager, which replaces it. Its movement steps are
// in bot_walking.cpp, bot_vehicles.cpp and bot_flying.cpp.
#include <string>
#include "multiplayer/player_type.h"
#include "platform/animation/animator.h"
#include "platform/car_physics/car_controller.h"
#include "platform/core/math.h"
#include "platform/engine/component.h"
#include "platform/engine/layers.h"
#include "platform/engine/transform.h"
#include "platform/engine/type_registry.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/rigidbody.h"
#include "vehicles/helicopter/helicopter_controller.h"

namespace game {
using namespace engine;

class PlayerNameTag;

class FakePlayerAI : public Component {
 public:
  static void Describe(TypeBuilder<FakePlayerAI>& t);

  // What a new bot has, and what a field that is not a number goes back to.
  struct Defaults {
    static constexpr float walkSpeed = 3, rotationSpeed = 5, wanderRadius = 30, wanderTimer = 5;
    static constexpr float groundCheckDistance = 1.5f, flySpeed = 10, flyHeight = 20, flyRadius = 40;
    static constexpr float minLifetime = 60, maxLifetime = 120;
  };

  // Editor-visible; a bot template may set them.
  PlayerType playerType = PlayerType::Walking;
  std::string playerName;
  Ref<Transform> realPlayer;
  float walkSpeed = Defaults::walkSpeed;  // units a second; also the navigation agent's speed
  float rotationSpeed = Defaults::rotationSpeed;  // turn rate factor of the walking steps
  float wanderRadius = Defaults::wanderRadius;  // walking targets lie within this of the player
  float wanderTimer = Defaults::wanderTimer;  // seconds between walking target draws
  MovementMethod movementMethod = MovementMethod::SimplePhysics;
  float groundCheckDistance = Defaults::groundCheckDistance;
  int groundLayer = LayerMask::kAllLayers;  // what the walking rays take for ground
  float flySpeed = Defaults::flySpeed;
  float flyHeight = Defaults::flyHeight;  // flying targets' height above the player
  float flyRadius = Defaults::flyRadius;
  float minLifetime = Defaults::minLifetime;
  float maxLifetime = Defaults::maxLifetime;

  // Called by the manager right after it copies the template, before the first frame.
  void Initialize(PlayerType type, std::string name, Transform* realPlayerRef);
  // Seconds left to live; never below 0.
  float GetRemainingLifetime() const;
  bool IsExpired() const { return isExpired; }
  PlayerNameTag* NameTag() const;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SanitiseFields();
  void SetupPlayerType();
  void SetupWalkingAI();
  void SetupDrivingAI();
  void SetupHelicopterAI();
  void SetupFlyingAI();
  void SetupNavMeshAI();
  void SetupSimplePhysicsAI();
  void SetupCharacterControllerAI();
  void SetupTransformBasedAI();
  void CreateNameTag();
  void DespawnPlayer();
  Routine SetHelicopterPositionAfterInit();

  // Movement, one step a frame.
  void UpdateWalkingAI();
  void UpdateNavMeshAI();
  void UpdateSimplePhysicsAI();
  void UpdateCharacterControllerAI();
  void UpdateTransformBasedAI();
  void UpdateDrivingAI();
  void UpdateHelicopterAI();
  void UpdateFlyingAI();
  // The walking target draw that the physics, controller and transform walkers share.
  void DrawWalkingTarget();
  void CheckGrounded();
  // Turns towards the flat direction of the walking target, when there is one; true when there is.
  bool TurnToTarget();
  void SetHelicopterMovement(Vector3 direction, float verticalDirection);

  Ref<NavMeshAgent> navAgent;
  Ref<Rigidbody> rb;
  Ref<Animator> animator;
  Ref<CharacterController> characterController;
  Vector3 targetPosition;
  float timer = 0;
  bool isGrounded = true;
  Ref<CarController> carController;
  Ref<HelicopterController> heliController;
  bool isFlying = false;
  Vector3 flyTarget;
  Ref<PlayerNameTag> nameTag;
  double spawnTime = 0;
  float lifetime = 0;
  bool isExpired = false;
};

}  // namespace game
