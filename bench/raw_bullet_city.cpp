/*
 * Builds the benchmark city straight on Bullet and steps it. The constructor adds the fixed boxes
 * and then the bodies, which all sit at the origin until Place gives them positions and
 * velocities. Step then advances the world that Place and StopAll have changed, and AwakeBodies
 * reads the resulting activation states.
 */
#include "bench/raw_bullet_city.h"

#include <btBulletDynamicsCommon.h>

namespace bench {

namespace {
btVector3 Bt(engine::Vector3 v) { return {v.x, v.y, v.z}; }
}  // namespace

// Members are destroyed in reverse order: bodies, fixed objects and shapes go before the world
// that points to them, so the destructor must first take the objects out of the world.
struct RawBulletCity::Parts {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> statics;
  std::vector<std::unique_ptr<btRigidBody>> bodies;

  void AddStatic(const Box& box) {
    // Bullet takes half extents: a building 8 wide becomes 4 each way from its center.
    shapes.push_back(std::make_unique<btBoxShape>(Bt(box.size * 0.5f)));
    auto o = std::make_unique<btCollisionObject>();
    o->setCollisionShape(shapes.back().get());
    o->setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(box.center)));
    o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    o->setActivationState(ISLAND_SLEEPING);
    o->setFriction(0.6f);
    // Fixed objects skip each other, so buildings standing on the ground at height 0 form no pairs
    // with it.
    world.addCollisionObject(o.get(), btBroadphaseProxy::StaticFilter,
                             btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    statics.push_back(std::move(o));
  }
};

RawBulletCity::RawBulletCity(const CityLayout& layout) : parts_(std::make_unique<Parts>()) {
  Parts& p = *parts_;
  p.world.setGravity(btVector3(0, -9.81f, 0));
  // Only active objects get their bounds refreshed in a step.
  p.world.setForceUpdateAllAabbs(false);
  p.AddStatic(layout.ground);
  for (const Box& b : layout.buildings) p.AddStatic(b);
  for (int i = 0; i < kBodies; ++i) {
    if (CityLayout::IsSphere(i)) p.shapes.push_back(std::make_unique<btSphereShape>(kSphereRadius));
    else p.shapes.push_back(std::make_unique<btBoxShape>(Bt(kCarSize * 0.5f)));
    btCollisionShape* shape = p.shapes.back().get();
    btVector3 inertia;
    shape->calculateLocalInertia(1, inertia);
    // With no motion state, the pose lives in the body alone, which Place writes directly.
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, shape, inertia);
    info.m_friction = 0.6f;
    info.m_angularDamping = 0.05f;
    auto body = std::make_unique<btRigidBody>(info);
    body->setSleepingThresholds(0.1f, 0.1f);
    p.world.addRigidBody(body.get());
    p.bodies.push_back(std::move(body));
  }
}

RawBulletCity::~RawBulletCity() {
  for (auto& b : parts_->bodies) parts_->world.removeRigidBody(b.get());
  for (auto& o : parts_->statics) parts_->world.removeCollisionObject(o.get());
}

void RawBulletCity::Place(const std::vector<Drop>& drops) {
  for (size_t i = 0; i < drops.size() && i < parts_->bodies.size(); ++i) {
    btRigidBody& b = *parts_->bodies[i];
    // As a transform write does: the place changes, the rotation and the spin stay.
    const btTransform t(b.getWorldTransform().getRotation(), Bt(drops[i].position));
    b.setWorldTransform(t);
    // Bullet keeps this second transform apart from the first, so it would otherwise still hold
    // the old place.
    b.setInterpolationWorldTransform(t);
    b.setLinearVelocity(Bt(drops[i].velocity));
    // Setting a velocity does not wake a sleeping body.
    b.activate(true);
    parts_->world.updateSingleAabb(&b);
  }
}

// Clears motion without putting bodies to sleep; they still need steps to come to rest.
void RawBulletCity::StopAll() {
  for (auto& b : parts_->bodies) {
    b->setLinearVelocity(btVector3(0, 0, 0));
    b->setAngularVelocity(btVector3(0, 0, 0));
  }
}

int RawBulletCity::AwakeBodies() const {
  int n = 0;
  for (const auto& b : parts_->bodies) n += b->isActive() ? 1 : 0;
  return n;
}

// Zero maximum substeps selects Bullet's variable step: one substep of exactly dt, with no time
// carried over to the next call.
void RawBulletCity::Step(float dt) { parts_->world.stepSimulation(dt, 0, dt); }

}  // namespace bench
