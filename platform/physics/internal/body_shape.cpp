// Bodies in the Bullet world: settings, shape, mass properties and placement.
#include <algorithm>
#include <cmath>
#include "platform/core/log.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/internal/physics_world.h"

namespace engine::physics {

namespace {

// Lowest mass given to a dynamic body. Bullet treats a mass of 0 as static, so the value must stay
// above it.
constexpr float kMinMass = 1e-7f;

float Component(Vector3 v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

// A factor of 0 cancels motion along that axis and 1 leaves it alone: FreezePositionY by itself
// gives (1, 0, 1).
btVector3 LinearFactor(RigidbodyConstraints c) {
  return btVector3(HasAny(c, RigidbodyConstraints::FreezePositionX) ? 0 : 1,
                   HasAny(c, RigidbodyConstraints::FreezePositionY) ? 0 : 1,
                   HasAny(c, RigidbodyConstraints::FreezePositionZ) ? 0 : 1);
}
btVector3 AngularFactor(RigidbodyConstraints c) {
  return btVector3(HasAny(c, RigidbodyConstraints::FreezeRotationX) ? 0 : 1,
                   HasAny(c, RigidbodyConstraints::FreezeRotationY) ? 0 : 1,
                   HasAny(c, RigidbodyConstraints::FreezeRotationZ) ? 0 : 1);
}

bool IsIdentity(Quaternion q) { return q == Quaternion::identity(); }

}  // namespace

// Reverses the offset applied in Teleport(), because Bullet places a body by its centre of mass.
// With a centre of mass of (0, 1, 0), no rotation and the body at (0, 5, 0), the result is (0, 4,
// 0).
Vector3 PhysicsWorld::TransformOrigin(const BodyRecord& b) {
  const btTransform& t = b.body->getWorldTransform();
  return FromBt(t.getOrigin()) - FromBt(t.getRotation()) * b.centerOfMass;
}

// The body leaves the simulation before its shape changes, since Bullet keeps pairs and contacts
// based on the old one.
void PhysicsWorld::MarkShapeDirty(BodyRecord& b) {
  RemoveFromWorld(b);
  b.shapeDirty = true;
  needsSync_ = true;
}

void PhysicsWorld::RemoveFromWorld(BodyRecord& b) {
  if (!b.inWorld) return;
  dynamics_->removeRigidBody(b.body.get());
  b.inWorld = false;
}

void PhysicsWorld::AddToWorld(BodyRecord& b) {
  const int group = b.kinematic ? kKinematicGroup : kDynamicGroup;
  // A body without solid colliders gets an empty mask: it still moves but collides with nothing.
  dynamics_->addRigidBody(b.body.get(), group, b.solids.empty() ? 0 : PairMask(group));
  // Keeps Bullet from putting a resting kinematic body to sleep.
  if (b.kinematic) b.body->forceActivationState(DISABLE_DEACTIVATION);
  b.inWorld = true;
}

void PhysicsWorld::ApplySettings(BodyRecord& b) {
  Rigidbody& rb = *b.rb;
  btRigidBody& body = *b.body;
  float mass = rb.mass;
  // The negated comparison also catches NaN, which fails every ordered comparison.
  if (!(mass >= kMinMass) || !std::isfinite(mass)) {
    if (!b.warnedMass) {
      Log::Warning("Rigidbody on '" + rb.name() + "': mass " + ToString(mass) + " is not a positive number; using " +
                       ToString(kMinMass),
                   rb.name());
      b.warnedMass = true;
    }
    mass = kMinMass;
  }
  if (rb.isKinematic != b.kinematic) {
    RemoveFromWorld(b);  // the group changes
    b.kinematic = rb.isKinematic;
    b.mass = -1;  // set again below
    if (b.kinematic) {
      body.setMassProps(0, btVector3(0, 0, 0));
      // Setting mass 0 makes Bullet flag the body as static, so that flag is cleared as the
      // kinematic one is set.
      body.setCollisionFlags((body.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                             btCollisionObject::CF_KINEMATIC_OBJECT);
      body.setLinearVelocity(btVector3(0, 0, 0));
      body.setAngularVelocity(btVector3(0, 0, 0));
    } else {
      body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
      body.forceActivationState(ACTIVE_TAG);
    }
  }
  // Inertia is stored per unit of mass, so a mass of 3 triples it. A body that has just become
  // dynamic has b.mass at -1 and therefore always enters here.
  if (!b.kinematic && mass != b.mass) {
    body.setMassProps(mass, ToBt(b.unitInertia * mass));
    body.updateInertiaTensor();
    b.mass = mass;
  }
  BodyRecord::Applied& a = b.applied;
  // Stops when the last applied values still hold. Gravity is compared by component because the
  // engine's Vector3 comparison is approximate.
  if (a.known && a.kinematic == b.kinematic && a.useGravity == rb.useGravity && a.constraints == rb.constraints &&
      a.gravity.x == gravity.x && a.gravity.y == gravity.y && a.gravity.z == gravity.z)
    return;
  // False the first time settings are applied, which therefore does not wake the body.
  const bool wasKnown = a.known;
  a = {true, b.kinematic, rb.useGravity, rb.constraints, gravity};
  body.setGravity(rb.useGravity && !b.kinematic ? ToBt(gravity) : btVector3(0, 0, 0));
  body.setLinearFactor(LinearFactor(rb.constraints));
  body.setAngularFactor(AngularFactor(rb.constraints));
  // A sleeping body would not notice (gravity switched on must not leave it hanging in the air).
  if (wasKnown && !b.kinematic) body.activate(true);
}

// Derives centre of mass, unit inertia and collision shape from the solids, then places the body
// again, because a new centre of mass shifts Bullet's origin for it. The body must be out of the
// world, as MarkShapeDirty() leaves it.
void PhysicsWorld::RebuildShape(BodyRecord& b) {
  btRigidBody& body = *b.body;
  std::unique_ptr<btCompoundShape> compound;
  if (b.solids.empty()) {
    // Bullet needs some shape even here, and an inertia of 1 per axis lets the body turn.
    body.setCollisionShape(b.empty.get());
    b.centerOfMass = Vector3::zero();
    b.unitInertia = Vector3::one();
  } else {
    // Mass spread by volume; inertia summed about the centre of mass in the
    // object's axes (only the diagonal is kept).
    float total = 0;
    // The lower limit keeps the total above zero when solids have no volume, so the divisions
    // below stay defined.
    for (const ColliderRecord* c : b.solids) total += std::max(Volume(c->size), 1e-9f);
    Vector3 com;
    // Volumes 1 and 3 at x = 0 and x = 4 get shares 0.25 and 0.75, which puts the centre of mass
    // at x = 3.
    for (const ColliderRecord* c : b.solids) com += c->relPosition * (std::max(Volume(c->size), 1e-9f) / total);
    Vector3 inertia;
    for (const ColliderRecord* c : b.solids) {
      const float m = std::max(Volume(c->size), 1e-9f) / total;
      const Vector3 principal = PrincipalInertia(c->size, m);
      const Vector3 axes[3] = {c->relRotation * Vector3::right(), c->relRotation * Vector3::up(),
                               c->relRotation * Vector3::forward()};
      const Vector3 d = c->relPosition - com;
      for (int a = 0; a < 3; ++a) {
        float sum = 0;
        // Turns the solid's principal inertia into the object's axes: each moment counts by the
        // squared component of its axis along a.
        for (int k = 0; k < 3; ++k) sum += Component(axes[k], a) * Component(axes[k], a) * Component(principal, k);
        const float da = Component(d, a);
        // Parallel axis theorem, with the squared distance from axis a. A share of 0.25 at offset
        // (-3, 0, 0) adds nothing about x and 2.25 about y and z.
        sum += m * (d.SqrMagnitude() - da * da);
        (a == 0 ? inertia.x : a == 1 ? inertia.y : inertia.z) += sum;
      }
    }
    // Bullet reads a zero moment as infinite resistance, which would lock rotation about that
    // axis.
    inertia = Vector3::Max(inertia, Vector3(1e-6f, 1e-6f, 1e-6f));
    b.centerOfMass = com;
    b.unitInertia = inertia;
    const ColliderRecord* only = b.solids.size() == 1 ? b.solids.front() : nullptr;
    // A lone unrotated solid needs no compound, since its centre already is the centre of mass. A
    // rotated one needs the child transform to carry its rotation.
    if (only && IsIdentity(only->relRotation)) {
      body.setCollisionShape(only->shape.get());
    } else {
      compound = std::make_unique<btCompoundShape>(b.solids.size() > 8);
      for (const ColliderRecord* c : b.solids) {
        // Children are placed relative to the centre of mass, which is the body's origin in
        // Bullet.
        compound->addChildShape(ToBt(c->relPosition - com, c->relRotation), c->shape.get());
      }
      body.setCollisionShape(compound.get());
    }
  }
  b.compound = std::move(compound);  // the old one is released only now, out of the world
  b.shapeDirty = false;
  if (!b.kinematic) {
    body.setMassProps(b.mass, ToBt(b.unitInertia * b.mass));
  }
  Teleport(b);
}

// Puts the body where its Transform is, the opposite direction to TransformOrigin().
void PhysicsWorld::Teleport(BodyRecord& b) {
  btRigidBody& body = *b.body;
  const Quaternion q = b.transform->rotation();
  const btTransform t = ToBt(b.transform->position() + q * b.centerOfMass, q);
  body.setWorldTransform(t);
  body.setInterpolationWorldTransform(t);  // a kinematic body jumps: no velocity from the move
  // The world-space inertia depends on the rotation just set.
  body.updateInertiaTensor();
  if (!b.kinematic) body.activate(true);
  if (b.inWorld) dynamics_->updateSingleAabb(&body);
}

// Carries the body's current pose over to its colliders. Solids move with the body's own shape, so
// only their records are updated; triggers are separate collision objects and need their transform
// and bounds set too.
void PhysicsWorld::UpdateAttached(BodyRecord& b) {
  const btTransform& t = b.body->getWorldTransform();
  const Quaternion q = FromBt(t.getRotation());
  const Vector3 origin = FromBt(t.getOrigin()) - q * b.centerOfMass;
  for (ColliderRecord* c : b.solids) {
    c->world_shape.center = origin + q * c->relPosition;
    c->world_shape.rotation = q * c->relRotation;
  }
  for (ColliderRecord* c : b.triggers) {
    c->world_shape.center = origin + q * c->relPosition;
    c->world_shape.rotation = q * c->relRotation;
    c->object->setWorldTransform(ToBt(c->world_shape.center, c->world_shape.rotation));
    dynamics_->updateSingleAabb(c->object.get());
  }
}

// Orders bodies by their number of ancestors, so that a parent comes before its children. Written
// the other way round, a parent's move would drag along a child already placed. The order field
// settles ties and keeps the result repeatable.
void PhysicsWorld::SortWriteOrder() {
  writeOrderDirty_ = false;
  writeOrder_.clear();
  for (auto& b : bodies_) {
    b->depth = 0;
    for (const Transform* t = b->transform->parent(); t; t = t->parent()) ++b->depth;
    writeOrder_.push_back(b.get());
  }
  std::sort(writeOrder_.begin(), writeOrder_.end(), [](const BodyRecord* a, const BodyRecord* b) {
    return a->depth != b->depth ? a->depth < b->depth : a->order < b->order;
  });
}

}  // namespace engine::physics
