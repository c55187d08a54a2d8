// Collide-and-slide for character controllers: an up pass (the upward
// motion plus the step height), a side pass that slides along what it hits,
// and a down pass (the downward motion plus the step height taken), each a
// sweep of the capsule grown by the skin width.
#include <algorithm>
#include <cmath>
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/internal/bullet_shapes.h"
#include "platform/physics/internal/physics_world.h"

namespace engine::physics {

namespace {

constexpr float kGap = 1e-3f;  // left between the grown capsule and what it hit
constexpr int kMaxSlides = 4;
// Surfaces this close to parallel to the motion do not block it (a wall
// beside a falling controller); the sweep's normals carry some noise.
constexpr float kTangent = 0.02f;

// Closest blocking hit of the controller's sweep: solid colliders other than
// itself, on layers that its own collides with, and only surfaces it moves
// into (so it never sticks to a surface it starts against or slides along).
class SweepCallback final : public btCollisionWorld::ClosestConvexResultCallback {
 public:
  SweepCallback(const btCollisionObject* self, const btVector3& from, const btVector3& to)
      : ClosestConvexResultCallback(from, to), self_(self), dir_((to - from).normalized()) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (o == self_ || (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE)) return false;
    if (!LayersCollide(self_, o)) return false;
    if (o->getUserIndex() == kBodyObject && static_cast<const BodyRecord*>(o->getUserPointer())->solids.empty())
      return false;
    return o->getUserIndex() == kBodyObject || o->getUserIndex() == kColliderObject;
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    const btMatrix3x3& basis = r.m_hitCollisionObject->getWorldTransform().getBasis();
    const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal : basis * r.m_hitNormalLocal;
    if (n.dot(dir_) > -kTangent) return m_closestHitFraction;
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
  }

 private:
  const btCollisionObject* self_;
  btVector3 dir_;
};

// Added around the box of a move: the sweeps stop a gap short, and Bullet's shapes carry margins.
constexpr float kMoveMargin = 0.1f;

// A box the broadphase can be searched with (a motion that is not a number gives none).
bool SweepBounded(const btVector3& lo, const btVector3& hi) {
  for (int i = 0; i < 3; ++i) {
    if (!std::isfinite(lo[i]) || !std::isfinite(hi[i])) return false;
  }
  return true;
}

struct Sweep {
  bool hit = false;
  float distance = 0;
  Vector3 normal;
};

}  // namespace

CollisionFlags PhysicsWorld::MoveController(CharacterController& cc, Vector3 motion, Vector3& displacement) {
  SyncIfNeeded();
  displacement = Vector3::zero();
  ColliderRecord* r = cc.record_;
  if (!r || !r->object) return CollisionFlags::None;
  Transform& t = *cc.transform();
  // Fields and placement may have been written since the last step.
  const WorldShape shape = CurrentWorldShape(cc.LocalShape(), t);
  const float skin = std::max(cc.skinWidth, 0.0f);
  if (!SameSize(shape.size, r->size)) ReplaceShape(*r, shape.size);
  if (!r->sweepShape || !SameSize(shape.size, r->sweepSize) || skin != r->sweepSkin) {
    r->sweepShape = MakeCapsuleShape(shape.size.radius + skin, shape.size.halfSegment, 1);
    r->sweepSize = shape.size;
    r->sweepSkin = skin;
  }
  const Vector3 start = shape.center;
  const Vector3 offset = start - t.position();
  const float walkable = std::cos(std::clamp(cc.slopeLimit, 0.0f, 90.0f) * Mathf::Deg2Rad);
  Vector3 pos = start;

  const Vector3 horizontal(motion.x, 0, motion.z);
  const float up = std::max(motion.y, 0.0f), down = std::max(-motion.y, 0.0f);
  const float stepHeight = cc.isGrounded() && horizontal.SqrMagnitude() > 0 ? std::max(cc.stepOffset, 0.0f) : 0.0f;

  // Every pass stays within the box around the start grown by the motion:
  // the broadphase is searched once for them all.
  btVector3 shapeLo, shapeHi;
  r->sweepShape->getAabb(btTransform::getIdentity(), shapeLo, shapeHi);
  const float across = horizontal.Magnitude() + kMoveMargin;
  const btVector3 lo = ToBt(start) + shapeLo - btVector3(across, down + stepHeight + kMoveMargin, across);
  const btVector3 hi = ToBt(start) + shapeHi + btVector3(across, up + stepHeight + kMoveMargin, across);
  if (!SweepBounded(lo, hi)) return CollisionFlags::None;
  const SweepCallback candidateTest(r->object.get(), ToBt(start), ToBt(start) + btVector3(0, -1, 0));
  sweepCandidates_.clear();
  struct Collector final : btBroadphaseAabbCallback {
    const SweepCallback* test;
    std::vector<const btCollisionObject*>* out;
    bool process(const btBroadphaseProxy* proxy) override {
      if (test->needsCollision(const_cast<btBroadphaseProxy*>(proxy)))
        out->push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
      return true;
    }
  } collector;
  collector.test = &candidateTest;
  collector.out = &sweepCandidates_;
  broadphase_->aabbTest(lo, hi, collector);

  auto sweep = [&](Vector3 dir, float distance) {
    Sweep s;
    if (!(distance > 0)) return s;
    const btTransform from(btQuaternion::getIdentity(), ToBt(pos));
    const btTransform to(btQuaternion::getIdentity(), ToBt(pos + dir * distance));
    SweepCallback cb(r->object.get(), from.getOrigin(), to.getOrigin());
    btVector3 sweptLo = shapeLo + from.getOrigin(), sweptHi = shapeHi + from.getOrigin();
    sweptLo.setMin(shapeLo + to.getOrigin());
    sweptHi.setMax(shapeHi + to.getOrigin());
    for (const btCollisionObject* o : sweepCandidates_) {
      const btBroadphaseProxy* proxy = o->getBroadphaseHandle();
      if (!TestAabbAgainstAabb2(sweptLo, sweptHi, proxy->m_aabbMin, proxy->m_aabbMax)) continue;
      btCollisionWorld::objectQuerySingle(r->sweepShape.get(), from, to, const_cast<btCollisionObject*>(o),
                                          o->getCollisionShape(), o->getWorldTransform(), cb, 0);
    }
    if (!cb.hasHit()) return s;
    s.hit = true;
    s.distance = std::max(0.0f, cb.m_closestHitFraction * distance - kGap);
    s.normal = FromBt(cb.m_hitNormalWorld).Normalized();
    return s;
  };

  struct Outcome {
    Vector3 pos;
    CollisionFlags flags = CollisionFlags::None;
    float groundNormalY = 1;  // of what the down pass landed on
  };
  auto attempt = [&](float step) {
    Outcome o;
    pos = start;
    // Up: the upward motion, plus the step height when walking on the ground.
    float lifted = up + step;
    if (const Sweep s = sweep(Vector3::up(), up + step); s.hit) {
      lifted = s.distance;
      if (lifted < up) o.flags |= CollisionFlags::Above;
    }
    pos.y += lifted;
    // Side: slide along what is hit; slopes steeper than the limit act as walls.
    Vector3 remaining = horizontal;
    for (int i = 0; i < kMaxSlides && remaining.SqrMagnitude() > 1e-12f; ++i) {
      const float length = remaining.Magnitude();
      const Vector3 dir = remaining / length;
      const Sweep s = sweep(dir, length);
      if (!s.hit) {
        pos += remaining;
        break;
      }
      pos += dir * s.distance;
      Vector3 n = s.normal;
      if (n.y < walkable) {
        o.flags |= n.y < -0.01f ? CollisionFlags::Above : CollisionFlags::Sides;
        n.y = 0;
        n = n.Normalized();
      }
      remaining = dir * (length - s.distance);
      remaining -= n * Vector3::Dot(remaining, n);
      if (Vector3::Dot(remaining, horizontal) <= 0) break;  // would turn back: a corner
    }
    // Down: the downward motion plus the step height taken.
    const float drop = down + std::max(0.0f, lifted - up);
    if (const Sweep s = sweep(Vector3::down(), drop); s.hit) {
      pos.y -= s.distance;
      o.flags |= CollisionFlags::Below;
      o.groundNormalY = s.normal.y;
    } else {
      pos.y -= drop;
    }
    o.pos = pos;
    return o;
  };
  Outcome outcome = attempt(stepHeight);
  // A step that ends higher up on something too steep to stand on (an edge
  // caught by the round bottom) is no step: walk without it.
  if (stepHeight > 0 && outcome.pos.y > start.y + 1e-4f && outcome.groundNormalY < walkable) outcome = attempt(0);
  pos = outcome.pos;
  const CollisionFlags flags = outcome.flags;

  t.SetPosition(pos - offset);
  r->world_shape = shape;
  r->world_shape.center = pos;
  PlaceOwnObject(*r);
  displacement = pos - start;
  return flags;
}

}  // namespace engine::physics
