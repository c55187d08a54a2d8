/*
 * Gives a physics body two modes, told apart by record_. While it is set, calls reach the Bullet
 * body in the simulation; while it is null, reads fall back to the stored velocities and the
 * object's transform. OnEnable hands the body to the world, and OnDisable and the destructor take
 * it out again. Forces, torques and moves only collect in pending_ for the next fixed step,
 * whereas velocity, sleep and wake calls act on the Bullet body at once.
 */
#include "platform/physics/rigidbody.h"

#include "platform/engine/world.h"
#include "platform/physics/internal/physics_world.h"
#include "platform/physics/physics_system.h"

namespace engine {

using physics::FromBt;
using physics::ToBt;

void Rigidbody::Describe(TypeBuilder<Rigidbody>& t) {
  t.SinglePerObject();
  t.Field("mass", &Rigidbody::mass);
  t.Field("drag", &Rigidbody::drag);
  t.Field("angularDrag", &Rigidbody::angularDrag);
  t.Field("useGravity", &Rigidbody::useGravity);
  t.Field("isKinematic", &Rigidbody::isKinematic);
  t.Field("constraints", &Rigidbody::constraints);
}

Rigidbody::~Rigidbody() {
  if (record_) record_->world->Remove(*this);
}

void Rigidbody::OnEnable() { World::Get().System<PhysicsSystem>().world().Add(*this); }

void Rigidbody::OnDisable() {
  if (record_) record_->world->Remove(*this);
}

Vector3 Rigidbody::velocity() const { return record_ ? FromBt(record_->body->getLinearVelocity()) : velocity_; }

void Rigidbody::SetVelocity(Vector3 v) {
  // Stored before the early return, so a body out of the simulation still reports the value it was
  // given.
  velocity_ = v;
  if (!record_ || record_->kinematic) return;
  record_->body->setLinearVelocity(ToBt(v));
  // Bullet does not wake a body on a velocity write; a sleeping one would stay where it is.
  record_->body->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
  return record_ ? FromBt(record_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
  angularVelocity_ = w;
  if (!record_ || record_->kinematic) return;
  record_->body->setAngularVelocity(ToBt(w));
  record_->body->activate(true);
}

Vector3 Rigidbody::inertiaTensor() const {
  if (!record_) return Vector3::one() * mass;
  record_->world->SyncIfNeeded();
  // unitInertia is per unit of mass, so a changed mass counts at once: (0.1, 0.1, 0.1) with mass 5
  // gives (0.5, 0.5, 0.5).
  return record_->unitInertia * mass;
}

Vector3 Rigidbody::worldCenterOfMass() const {
  if (!record_) return transform()->position();
  record_->world->SyncIfNeeded();
  // A Bullet body's origin is its centre of mass, which is why position() goes through
  // TransformOrigin instead of reading this.
  return FromBt(record_->body->getWorldTransform().getOrigin());
}

Vector3 Rigidbody::position() const {
  if (!record_) return transform()->position();
  record_->world->SyncIfNeeded();
  return physics::PhysicsWorld::TransformOrigin(*record_);
}

Quaternion Rigidbody::rotation() const {
  if (!record_) return transform()->rotation();
  record_->world->SyncIfNeeded();
  return FromBt(record_->body->getWorldTransform().getRotation());
}

// Each mode keeps its own sum because mass and step length count differently in each. AddTorque
// passes its angular sums through the same parameters.
void Rigidbody::Accumulate(Vector3 value, ForceMode mode, Vector3& force, Vector3& acceleration, Vector3& impulse,
                           Vector3& velocityChange) {
  switch (mode) {
    case ForceMode::Force: force += value; break;
    case ForceMode::Acceleration: acceleration += value; break;
    case ForceMode::Impulse: impulse += value; break;
    case ForceMode::VelocityChange: velocityChange += value; break;
  }
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  if (!record_) return;  // a body out of the simulation takes no forces
  pending_.asked = true;
  Accumulate(force, mode, pending_.force, pending_.acceleration, pending_.impulse, pending_.velocityChange);
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) { AddForce(rotation() * force, mode); }

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  if (!record_) return;
  pending_.asked = true;
  Accumulate(torque, mode, pending_.torque, pending_.angularAcceleration, pending_.angularImpulse,
             pending_.angularVelocityChange);
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) { AddTorque(rotation() * torque, mode); }

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
  AddForce(force, mode);
  // The lever arm runs from the centre of mass: a force (0, 0, 10) applied 2 units along x from it
  // adds the torque (0, -20, 0).
  AddTorque(Vector3::Cross(position - worldCenterOfMass(), force), mode);
}

// Forces add up, but a second move before the step replaces the first. Unlike AddForce, this also
// records the request while record_ is null.
void Rigidbody::MovePosition(Vector3 p) {
  pending_.movePosition = p;
  pending_.asked = true;
}
void Rigidbody::MoveRotation(Quaternion q) {
  pending_.moveRotation = q;
  pending_.asked = true;
}

bool Rigidbody::IsSleeping() const {
  return record_ && !record_->kinematic && record_->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
  if (!record_ || record_->kinematic) return;
  btRigidBody& body = *record_->body;
  // Both velocities are zeroed so that the body does not resume its old motion when something
  // wakes it.
  body.setLinearVelocity(btVector3(0, 0, 0));
  body.setAngularVelocity(btVector3(0, 0, 0));
  body.setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (record_ && !record_->kinematic) record_->body->activate(true);
}

std::string DescribeBody(const Rigidbody& body) {
  return "position " + ToString(body.position()) + " velocity " + ToString(body.velocity());
}

}  // namespace engine
