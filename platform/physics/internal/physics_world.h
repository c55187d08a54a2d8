#pragma once
// The simulation behind the physics components: one Bullet world, a record
// per registered collider and body, the sync from the transforms before each
// step and the write-back after it, and the bookkeeping that turns touching
// pairs into callbacks. Main thread only.
//
// Invariant: every object in the Bullet world refers only to live shapes. A
// body whose shape must be rebuilt leaves the world until the next Sync, and
// every Bullet query or step runs after SyncIfNeeded.
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>
#include "platform/physics/character_controller.h"
#include "platform/physics/collision.h"
#include "platform/physics/internal/bullet.h"
#include "platform/physics/internal/shape_geometry.h"
#include "platform/physics/raycast_hit.h"

namespace engine::physics {

// How a collider takes part in the Bullet world.
enum class Role : uint8_t {
  None,
  Static,         // own fixed object
  StaticTrigger,  // own fixed object without contact response
  Child,          // part of its body's shape
  BodyTrigger,    // own object following its body, without contact response
  Controller,     // own object moved by CharacterController::Move
};

inline bool IsTriggerRole(Role r) { return r == Role::StaticTrigger || r == Role::BodyTrigger; }

// Broadphase groups. Which groups pair is written down once, in PairMask().
enum Group : int {
  kStaticGroup = 1,
  kStaticTriggerGroup = 2,
  kDynamicGroup = 4,
  kKinematicGroup = 8,
  kBodyTriggerGroup = 16,
  kControllerGroup = 32,
};
int PairMask(int group);

// btCollisionObject::getUserIndex() of our objects; the user pointer is the record.
enum ObjectTag : int { kColliderObject = 1, kBodyObject = 2 };

// An object's layer: a collider's object's, or for a body (all its colliders) the body's object's.
int LayerOf(const btCollisionObject* o);
// Whether the layers' table lets the two touch.
bool LayersCollide(const btCollisionObject* a, const btCollisionObject* b);

class PhysicsWorld;
struct BodyRecord;

struct ColliderRecord {
  PhysicsWorld* world = nullptr;
  Collider* collider = nullptr;
  CharacterController* controller = nullptr;  // when the collider is one
  Transform* transform = nullptr;
  uint64_t order = 0;  // registration order: the order everything runs in
  size_t index = 0;    // in PhysicsWorld::colliders_
  Role role = Role::None;
  // Whether any component on its side overrides a trigger or collision
  // callback, as of GameObject::ComponentsEpoch() `listenersEpoch` (beside
  // the role: contact gathering reads both).
  bool triggerListeners = false;
  bool collisionListeners = false;
  uint64_t listenersEpoch = 0;
  BodyRecord* body = nullptr;  // Child and BodyTrigger
  ColliderShape fields;        // as read at the last sync
  bool isTrigger = false;
  ShapeSize size;  // built into `shape`
  WorldShape world_shape;
  Vector3 relPosition;  // Child, BodyTrigger: from the body's transform, in its axes
  Quaternion relRotation;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;  // every role but Child
  std::unique_ptr<btConvexShape> sweepShape;  // Controller: the capsule grown by the skin width
  ShapeSize sweepSize;
  float sweepSkin = -1;
  bool needsAttach = true;
  bool changed = false;  // queued for this sync: transform written or fields edited
};

struct BodyRecord {
  PhysicsWorld* world = nullptr;
  Rigidbody* rb = nullptr;
  Transform* transform = nullptr;
  uint64_t order = 0;
  size_t index = 0;  // in PhysicsWorld::bodies_
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btEmptyShape> empty;
  std::vector<ColliderRecord*> solids;  // in registration order, as in `compound`
  std::vector<ColliderRecord*> triggers;
  Vector3 centerOfMass;  // from the transform's origin, in its axes
  Vector3 unitInertia = Vector3::one();
  float mass = 1;  // as given to Bullet
  bool kinematic = false;
  bool inWorld = false;
  bool shapeDirty = true;
  bool changed = false;
  bool attachedDirty = false;  // an attached collider moved or joined: place them again
  bool moved = false;  // kinematic body moved by MovePosition this step
  bool wasActive = false;  // awake at the start of the step
  bool written = false;    // its transform was written after the step
  bool warnedMass = false;
  // The settings last given to Bullet, so that a step re-applies none that did not change.
  struct Applied {
    bool known = false;
    bool kinematic = false;
    bool useGravity = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    Vector3 gravity;
  } applied;
  int depth = 0;  // in the hierarchy: parents are written back first
  Vector3 stepVelocity;  // at the start of the step, for collision reports
};

// A touching pair of colliders, named by their registration orders (low first).
struct PairKey {
  uint64_t low = 0;
  uint64_t high = 0;
  bool trigger = false;
  auto operator<=>(const PairKey&) const = default;
};

struct PairState {
  PairKey key;
  Ref<Collider> low, high;
};

// A contact seen from the pair's low collider: the normal points towards it.
struct RawContact {
  Vector3 point;
  Vector3 normal;
  float separation = 0;
  float impulse = 0;
};

struct ContactEvent {
  enum Kind { Exit, Enter, Stay } kind = Enter;
  PairKey key;
  Ref<Collider> low, high;
  std::vector<RawContact> contacts;
  Vector3 relativeVelocity;  // high's velocity minus low's
};

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void Add(Collider& c);
  void Remove(Collider& c);
  void Add(Rigidbody& rb);
  void Remove(Rigidbody& rb);

  void SyncIfNeeded() {
    if (needsSync_) Sync();
  }
  // Takes in registrations, field edits and transform writes.
  void Sync();
  // One fixed step: sync, forces, simulation, drag, write-back, touching pairs.
  void Step(float dt);
  // Sends the callbacks found by the last step.
  void DispatchEvents();

  struct QueryFilter {
    int layerMask = ~0;
    bool hitTriggers = true;
  };
  // Ray (radius 0) or sphere cast: the nearest hit into `nearest`, or every hit into `all`.
  bool Cast(Vector3 origin, Vector3 dir, float radius, float maxDistance, QueryFilter filter, RaycastHit* nearest,
            std::vector<RaycastHit>* all);
  // The nearest hit of each ray (unit directions, `maxDistance` finite) into
  // `hits`, leaving out the colliders of the body `ignored`: one search of
  // the broadphase for all of them.
  void CastEach(std::span<const Ray> rays, float maxDistance, QueryFilter filter, const Rigidbody* ignored,
                std::span<RaycastHit> hits, std::span<bool> found);
  // Colliders within `radius` of `center`; stops at the first when `out` is null.
  bool Overlap(Vector3 center, float radius, QueryFilter filter, std::vector<Collider*>* out);

  // Collide-and-slide of a character controller; returns where it ended (capsule centre).
  CollisionFlags MoveController(CharacterController& cc, Vector3 motion, Vector3& displacement);

  Vector3 gravity{0, -9.81f, 0};
  bool queriesHitTriggers = true;

  // Bodies' state as the components see it (body.cpp).
  static Vector3 TransformOrigin(const BodyRecord& b);

 private:
  // physics_world.cpp: registration and sync.
  void CompactRecords();
  void RebuildScan();
  void QueueSync(ColliderRecord& c);
  void SyncCollider(ColliderRecord& c);
  void ReplaceShape(ColliderRecord& c, const ShapeSize& size);
  void SetRole(ColliderRecord& c, Role role, BodyRecord* body);
  void Detach(ColliderRecord& c);
  void Attach(ColliderRecord& c);
  void PlaceOwnObject(ColliderRecord& c);
  void WakeBodiesAround(const btVector3& lo, const btVector3& hi);
  void RepairIfLayersChanged();
  void AddOwnObject(ColliderRecord& c);
  void RemoveOwnObject(ColliderRecord& c);
  BodyRecord* FindOwner(const Transform* t) const;
  void RemovePairsOf(uint64_t order);

  // body_shape.cpp: bodies in the Bullet world.
  void MarkShapeDirty(BodyRecord& b);
  void ApplySettings(BodyRecord& b);
  void RebuildShape(BodyRecord& b);
  void Teleport(BodyRecord& b);
  void AddToWorld(BodyRecord& b);
  void RemoveFromWorld(BodyRecord& b);
  void UpdateAttached(BodyRecord& b);
  void SortWriteOrder();

  // physics_step.cpp
  void ApplyPending(BodyRecord& b, float dt);
  void WriteBack(BodyRecord& b);

  // contact_events.cpp
  void GatherTouches();
  static bool Heard(ColliderRecord& c, bool trigger);
  static bool MayBeHeard(const btCollisionObject* o);
  ColliderRecord* ColliderAt(const btCollisionObject* o, int childIndex) const;

  // Declared in the order they depend on each other: destroyed the other way round.
  std::unique_ptr<btOverlapFilterCallback> filter_;
  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;

  std::vector<std::unique_ptr<ColliderRecord>> colliders_;  // registration order; null holes until compacted
  // Fields are written without a call, so a sync that follows any write to a
  // shape field (ShapeField::Writes) compares every collider's fields with a
  // copy kept here, beside it, where the scan touches nothing else. Transform
  // writes come through movedTransforms_.
  struct ScanItem {
    ColliderRecord* record;
    const Collider* collider;
    ColliderShape fields;
    bool isTrigger;
    bool fresh;  // new since the last sync
  };
  std::vector<ScanItem> scan_;  // colliders_ laid out for the per-step scan
  bool scanDirty_ = true;
  uint64_t scannedWrites_ = 0;  // ShapeField::Writes() at the last scan
  std::vector<RefBase> movedTransforms_;  // watched transforms written since the last sync
  std::unordered_multimap<const Transform*, ColliderRecord*> collidersOn_;
  std::vector<ColliderRecord*> toSync_;   // reused by every sync
  std::vector<std::unique_ptr<BodyRecord>> bodies_;
  std::vector<BodyRecord*> writeOrder_;  // parents first
  std::unordered_map<const GameObject*, BodyRecord*> bodyByObject_;
  uint64_t nextOrder_ = 1;
  uint64_t layersVersion_ = 0;  // LayerCollisions::Version() as last paired
  bool needsSync_ = false;
  bool holes_ = false;
  bool attachAll_ = false;
  bool writeOrderDirty_ = true;

  std::vector<PairState> pairs_;  // touching after the last step, by key
  std::vector<ContactEvent> events_;     // waiting for DispatchEvents
  // Reused by every step's contact gathering.
  struct TouchPoint {
    PairKey key;
    size_t seq = 0;  // keeps points of one pair in manifold order
    ColliderRecord* low = nullptr;
    ColliderRecord* high = nullptr;
    RawContact contact;
  };
  std::vector<TouchPoint> points_;
  std::vector<PairState> nowTouching_;
  std::vector<ContactEvent> enters_, stays_;
  std::vector<std::pair<const btDbvtNode*, float>> castStack_;  // reused by every cast
  std::vector<const ColliderRecord*> candidates_;                // reused by CastEach
  std::vector<const btCollisionObject*> sweepCandidates_;        // reused by MoveController
};

}  // namespace engine::physics
