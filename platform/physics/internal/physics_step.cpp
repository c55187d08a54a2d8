// One fixed step: the frame's forces, the simulation, drag and the write-back.
#include <algorithm>
#include <utility>
#include "platform/engine/transform.h"
#include "platform/physics/internal/physics_world.h"

namespace engine::physics {

namespace {
bool IsZero(Vector3 v) { return v.x == 0 && v.y == 0 && v.z == 0; }
}  // namespace

void PhysicsWorld::Step(float dt) {
  Sync();
  RepairIfLayersChanged();
  for (BodyRecord* b : writeOrder_) ApplyPending(*b, dt);
  dynamics_->stepSimulation(dt, 0, dt);
  for (BodyRecord* b : writeOrder_) {
    if (b->kinematic || !b->body->isActive()) continue;  // a sleeping body has no velocity to damp
    btRigidBody& body = *b->body;
    const float drag = std::max(b->rb->drag, 0.0f), angularDrag = std::max(b->rb->angularDrag, 0.0f);
    body.setLinearVelocity(body.getLinearVelocity() * (1 / (1 + dt * drag)));
    body.setAngularVelocity(body.getAngularVelocity() * (1 / (1 + dt * angularDrag)));
  }
  // Parents first, so that writing a parent does not move a child body afterwards.
  for (BodyRecord* b : writeOrder_) {
    b->written = b->moved || (!b->kinematic && (b->wasActive || b->body->isActive()));
    if (b->written) WriteBack(*b);
  }
  // Only once all are written: a parent's write marks its children changed.
  for (BodyRecord* b : writeOrder_) {
    if (!b->written) continue;
    b->transform->hasChanged = false;
    for (ColliderRecord* c : b->solids) c->transform->hasChanged = false;
    for (ColliderRecord* c : b->triggers) c->transform->hasChanged = false;
  }
  GatherTouches();
}

void PhysicsWorld::ApplyPending(BodyRecord& b, float dt) {
  btRigidBody& body = *b.body;
  b.moved = false;
  b.wasActive = body.isActive();
  // A sleeping body that was asked for nothing stays as it is (asleep, it has no velocity).
  if (!b.wasActive && !b.rb->pending_.asked) {
    b.stepVelocity = FromBt(body.getLinearVelocity());
    return;
  }
  Rigidbody::Pending p = std::exchange(b.rb->pending_, {});
  if (p.movePosition || p.moveRotation) {
    const btTransform& now = body.getWorldTransform();
    const Quaternion q = p.moveRotation ? p.moveRotation->Normalized() : FromBt(now.getRotation());
    const Vector3 origin = p.movePosition ? *p.movePosition : TransformOrigin(b);
    const btTransform target = ToBt(origin + q * b.centerOfMass, q);
    body.setWorldTransform(target);
    if (b.kinematic) {
      b.moved = true;  // travels there during the step, pushing what is in the way
    } else {
      body.setInterpolationWorldTransform(target);
      body.updateInertiaTensor();
      body.activate(true);
      b.wasActive = true;
    }
    if (b.inWorld) dynamics_->updateSingleAabb(&body);
  }
  if (b.kinematic) {
    b.stepVelocity = FromBt(body.getLinearVelocity());
    return;
  }
  const float mass = b.mass;
  const Vector3 dv = (p.force / mass + p.acceleration) * dt + p.impulse / mass + p.velocityChange;
  const Vector3 angularImpulse = p.torque * dt + p.angularImpulse;
  const Vector3 dw = FromBt(body.getInvInertiaTensorWorld() * ToBt(angularImpulse)) + p.angularAcceleration * dt +
                     p.angularVelocityChange;
  const btVector3 v = (body.getLinearVelocity() + ToBt(dv)) * body.getLinearFactor();
  const btVector3 w = (body.getAngularVelocity() + ToBt(dw)) * body.getAngularFactor();
  body.setLinearVelocity(v);
  body.setAngularVelocity(w);
  if (!IsZero(dv) || !IsZero(dw)) {
    body.activate(true);
    b.wasActive = true;
  }
  b.stepVelocity = FromBt(v);
}

void PhysicsWorld::WriteBack(BodyRecord& b) {
  const btTransform& t = b.body->getWorldTransform();
  const Quaternion q = FromBt(t.getRotation());
  b.transform->SetPositionAndRotation(FromBt(t.getOrigin()) - q * b.centerOfMass, q);
  UpdateAttached(b);
  dynamics_->updateSingleAabb(b.body.get());
}

}  // namespace engine::physics
