#pragma once
// Shared set-up of the physics tests: a fresh world, objects with colliders
// in one line, exact fixed steps, and a component that records every
// trigger and collision callback it gets.
#include <functional>
#include <string>
#include <vector>
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "tests/support/engine_fixture.h"

namespace physics_test {

// Logs "<callback> <other object>" for each physics callback.
class ContactLog : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ContactLog>&) {}
  std::vector<std::string> events;
  std::vector<engine::Collision> collisions;  // enter and stay, in order
  std::function<void(const std::string& event, engine::Collider* other)> react;

  void OnTriggerEnter(engine::Collider* o) override { Record("TriggerEnter", o); }
  void OnTriggerStay(engine::Collider* o) override { Record("TriggerStay", o); }
  void OnTriggerExit(engine::Collider* o) override { Record("TriggerExit", o); }
  void OnCollisionEnter(const engine::Collision& c) override { Collided("CollisionEnter", c); }
  void OnCollisionStay(const engine::Collision& c) override { Collided("CollisionStay", c); }
  void OnCollisionExit(const engine::Collision& c) override { Record("CollisionExit", c.collider.get()); }

  int Count(const std::string& event) const {
    int n = 0;
    for (const auto& e : events) n += e.rfind(event, 0) == 0 ? 1 : 0;
    return n;
  }

 private:
  void Collided(const std::string& event, const engine::Collision& c) {
    collisions.push_back(c);
    Record(event, c.collider.get());
  }
  void Record(const std::string& event, engine::Collider* other) {
    events.push_back(event + " " + (other ? other->name() : std::string("?")));
    if (react) react(event, other);
  }
};

class PhysicsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::TypeRegistry::Register<ContactLog>("ContactLog");
  }

  engine::PhysicsSystem& physics() { return world().System<engine::PhysicsSystem>(); }
  // Exact fixed steps, without the rest of the frame.
  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) physics().Run(engine::FrameSlot::FixedStep);
  }

  engine::GameObject* Object(const std::string& name, engine::Vector3 position, engine::Transform* parent = nullptr) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetPosition(position);
    return go;
  }
  engine::BoxCollider* Box(const std::string& name, engine::Vector3 position, engine::Vector3 size,
                           engine::Transform* parent = nullptr) {
    auto* box = Object(name, position, parent)->AddComponent<engine::BoxCollider>();
    box->size = size;
    return box;
  }
  engine::SphereCollider* Ball(const std::string& name, engine::Vector3 position, float radius,
                               engine::Transform* parent = nullptr) {
    auto* ball = Object(name, position, parent)->AddComponent<engine::SphereCollider>();
    ball->radius = radius;
    return ball;
  }
  // A body without gravity, so that only what the test does moves it.
  static engine::Rigidbody* Floating(engine::Component* on) {
    auto* rb = on->gameObject()->AddComponent<engine::Rigidbody>();
    rb->useGravity = false;
    return rb;
  }
  static ContactLog* Log(engine::Component* on) { return on->gameObject()->AddComponent<ContactLog>(); }
};

}  // namespace physics_test
