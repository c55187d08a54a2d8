#pragma once
// A body moved by the simulation. Its colliders are those on its object and
// on its children (up to the next Rigidbody below); its mass is spread over
// them by volume. Forces and torques added during a frame act at the next
// fixed step and are then cleared. After each step the simulation writes
// the transform of a dynamic body; writing the transform yourself teleports
// the body before the next step (its velocity is kept).
#include <optional>
#include <string>
#include "platform/core/math.h"
#include "platform/engine/component.h"
#include "platform/engine/type_registry.h"
#include "platform/physics/physics_types.h"

namespace engine {

namespace physics {
class PhysicsWorld;
struct BodyRecord;
}  // namespace physics

class Rigidbody : public Component {
 public:
  static void Describe(TypeBuilder<Rigidbody>& t);
  ~Rigidbody() override;

  float mass = 1;
  // Velocity is scaled by 1 / (1 + dt x drag) after each step (angularDrag likewise).
  float drag = 0;
  float angularDrag = 0.05f;
  bool useGravity = true;
  // Moved only by code (transform writes, MovePosition); pushes dynamic bodies, ignores forces.
  bool isKinematic = false;
  RigidbodyConstraints constraints = RigidbodyConstraints::None;

  // World velocities; setting them acts at once.
  Vector3 velocity() const;
  void SetVelocity(Vector3 v);
  Vector3 angularVelocity() const;  // radians per second
  void SetAngularVelocity(Vector3 w);
  // Diagonal of the inertia tensor in the object's axes (from its colliders; (1, 1, 1) x mass without any).
  Vector3 inertiaTensor() const;
  Vector3 worldCenterOfMass() const;
  // The body's placement in the simulation (the object's position and rotation):
  // a transform write shows here after the next step or Physics::SyncTransforms().
  Vector3 position() const;
  Quaternion rotation() const;

  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);  // in the body's axes
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  // A force at a world point: the force plus the torque it makes about the centre of mass.
  void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);

  // Moves the body at the next step: a kinematic body travels there (pushing
  // what is in the way), a dynamic body is placed there.
  void MovePosition(Vector3 position);
  void MoveRotation(Quaternion rotation);

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  void OnEnable() final;
  void OnDisable() final;

 private:
  friend class physics::PhysicsWorld;
  // What the frame asked for, applied and cleared at the next step.
  struct Pending {
    bool asked = false;  // anything below was set: a step skips a sleeping body that was asked nothing
    Vector3 force, acceleration, impulse, velocityChange;
    Vector3 torque, angularAcceleration, angularImpulse, angularVelocityChange;
    std::optional<Vector3> movePosition;
    std::optional<Quaternion> moveRotation;
  };
  static void Accumulate(Vector3 value, ForceMode mode, Vector3& force, Vector3& acceleration, Vector3& impulse,
                         Vector3& velocityChange);

  Pending pending_;
  Vector3 velocity_;  // kept while the body is out of the simulation
  Vector3 angularVelocity_;
  physics::BodyRecord* record_ = nullptr;
};

// "position (x, y, z) velocity (x, y, z)", for debug runs.
std::string DescribeBody(const Rigidbody& body);

}  // namespace engine
