// Ray, sphere and overlap queries: Bullet's broadphase trees find the
// candidates, the exact primitive geometry decides.
#include <algorithm>
#include <cmath>
#include <utility>
#include "platform/engine/game_object.h"
#include "platform/physics/internal/physics_world.h"

namespace engine::physics {

namespace {

// Shifts the mask down so that the bit of the collider's layer lands in the lowest place: mask 5
// (binary 101) accepts layers 0 and 2 and refuses layer 1. Triggers then pass only when the filter
// asks for them.
bool Accepts(const ColliderRecord& c, const PhysicsWorld::QueryFilter& filter) {
  const int layer = c.collider->gameObject()->layer();
  if (!((filter.layerMask >> layer) & 1)) return false;
  return filter.hitTriggers || !IsTriggerRole(c.role);
}

// Calls `f` for each collider of a broadphase proxy (a body holds several).
template <class F>
void ForEachCollider(const btBroadphaseProxy* proxy, F&& f) {
  const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  // The user index tells which record type the user pointer holds, so each cast is valid only
  // under its own index. An object with any other index is passed over.
  if (o->getUserIndex() == kColliderObject) {
    f(*static_cast<const ColliderRecord*>(o->getUserPointer()));
  } else if (o->getUserIndex() == kBodyObject) {
    for (const ColliderRecord* c : static_cast<const BodyRecord*>(o->getUserPointer())->solids) f(*c);
  }
}

RaycastHit MakeHit(const ColliderRecord& c, const SweepHit& h) {
  RaycastHit hit;
  hit.point = h.point;
  hit.normal = h.normal;
  hit.distance = h.distance;
  hit.collider = c.collider;
  // A collider that belongs to no body reports a null rigidbody.
  hit.rigidbody = c.body ? c.body->rb : nullptr;
  return hit;
}

// The ray's slabs: inverse direction (finite, as Bullet's, so 0 x large stays 0).
struct RaySlabs {
  Vector3 origin;
  float inverse[3];
  float grow;  // the cast sphere's radius
  RaySlabs(Vector3 o, Vector3 d, float radius) : origin(o), grow(radius) {
    const float dir[3] = {d.x, d.y, d.z};
    // With direction 0 on an axis, a box from 0 to 1 and an origin at 2 give about -2e18 and
    // -1e18, so the exit falls below 0 and the ray misses. An origin at 0.5 gives about -5e17 and
    // 5e17, which leaves the other axes to decide.
    for (int i = 0; i < 3; ++i) inverse[i] = dir[i] == 0 ? 1e18f : 1 / dir[i];
  }
  // Where the ray enters and leaves the box grown by the radius; false when it misses it.
  bool Span(const btVector3& lo, const btVector3& hi, float& enter, float& exit) const {
    const float o[3] = {origin.x, origin.y, origin.z};
    // Starting at 0 keeps out boxes wholly behind the origin, whose exit is negative, and makes a
    // ray that starts inside a box enter it at 0.
    enter = 0;
    exit = INFINITY;
    for (int i = 0; i < 3; ++i) {
      // A box from 4 to 6 with radius 0.5, seen from 0 along +1, gives 3.5 and 6.5. A negative
      // direction yields the two in reverse, hence the swap. The grown box keeps its square
      // corners, so it may let through a near miss, which the exact sweep then refuses.
      float t1 = (lo[i] - grow - o[i]) * inverse[i], t2 = (hi[i] + grow - o[i]) * inverse[i];
      if (t1 > t2) std::swap(t1, t2);
      enter = std::max(enter, t1);
      exit = std::min(exit, t2);
    }
    return enter <= exit;
  }
  // Infinite when the ray misses the box.
  float Enter(const btVector3& lo, const btVector3& hi) const {
    float enter, exit;
    return Span(lo, hi, enter, exit) ? enter : INFINITY;
  }
};

// Walks a broadphase tree nearest node first, skipping every node that starts
// beyond what the cast still looks for.
template <class Visitor>
void WalkNearestFirst(const btDbvt& tree, const RaySlabs& ray, Visitor& visitor,
                      std::vector<std::pair<const btDbvtNode*, float>>& stack) {
  if (!tree.m_root) return;
  stack.clear();
  const float rootEnter = ray.Enter(tree.m_root->volume.Mins(), tree.m_root->volume.Maxs());
  // A missed box has an infinite entry, so this test drops it only while the limit is finite. Cast
  // sees to that by cutting the length to the world's bounds.
  if (rootEnter <= visitor.Limit()) stack.emplace_back(tree.m_root, rootEnter);
  while (!stack.empty()) {
    const auto [node, enter] = stack.back();
    stack.pop_back();
    // The limit may have shrunk since this node was pushed: one waiting at 8 is dropped once a hit
    // at 5 is known.
    if (enter > visitor.Limit()) continue;
    // Must come before the children are read, because Bullet's tree node keeps its children and
    // its leaf data in the same storage.
    if (node->isleaf()) {
      visitor.Visit(static_cast<const btBroadphaseProxy*>(node->data), enter);
      continue;
    }
    const btDbvtNode* a = node->childs[0];
    const btDbvtNode* b = node->childs[1];
    float ea = ray.Enter(a->volume.Mins(), a->volume.Maxs());
    float eb = ray.Enter(b->volume.Mins(), b->volume.Maxs());
    // The stack gives back the last node pushed, so the nearer child goes on second. Near hits
    // then come early and cut off more of the tree.
    if (ea > eb) {
      std::swap(a, b);
      std::swap(ea, eb);
    }
    if (eb <= visitor.Limit()) stack.emplace_back(b, eb);  // the farther one waits
    if (ea <= visitor.Limit()) stack.emplace_back(a, ea);
  }
}

// Tests colliders exactly and keeps the results, either for a tree walk or for CastEach, which
// calls Test directly. With a list it gathers every hit and its limit stays put; without one,
// nearest must be given and the limit shrinks to the best hit so far.
class CastVisitor {
 public:
  CastVisitor(Vector3 origin, Vector3 dir, float radius, float length, PhysicsWorld::QueryFilter filter,
              RaycastHit* nearest, std::vector<RaycastHit>* all)
      : origin_(origin), dir_(dir), radius_(radius), best_(length), filter_(filter), nearest_(nearest), all_(all) {}
  float Limit() const { return best_; }
  void Visit(const btBroadphaseProxy* proxy, float) {
    ForEachCollider(proxy, [this](const ColliderRecord& c) { Test(c); });
  }
  bool found() const { return found_; }
  void Test(const ColliderRecord& c) {
    if (!Accepts(c, filter_)) return;
    if (SignedDistance(c.world_shape, origin_) < radius_) return;  // starts inside or overlapping it
    SweepHit h;
    if (!SweepSphere(c.world_shape, origin_, dir_, radius_, best_, h)) return;
    found_ = true;
    if (all_) {
      all_->push_back(MakeHit(c, h));
    } else if (h.distance < best_ || !nearestSet_) {
      // Lowers what Limit returns, so the walk skips nodes beyond this hit and later sweeps stop
      // here. The comparison is strict, so of two equal distances the collider tested first stays.
      best_ = h.distance;
      *nearest_ = MakeHit(c, h);
      nearestSet_ = true;
    }
  }

 private:
  Vector3 origin_, dir_;
  float radius_, best_;
  PhysicsWorld::QueryFilter filter_;
  RaycastHit* nearest_;
  std::vector<RaycastHit>* all_;
  bool found_ = false;
  // Lets a first hit at exactly the full cast length count, since it is not less than best_.
  // found_ cannot serve for this, as Test sets it before comparing.
  bool nearestSet_ = false;
};

class OverlapVisitor final : public btBroadphaseAabbCallback {
 public:
  OverlapVisitor(Vector3 center, float radius, PhysicsWorld::QueryFilter filter,
                 std::vector<const ColliderRecord*>* out)
      : center_(center), radius_(radius), filter_(filter), out_(out) {}
  bool process(const btBroadphaseProxy* proxy) override {
    ForEachCollider(proxy, [this](const ColliderRecord& c) {
      // Without a list one hit is enough. The loop over a body's colliders cannot be left from in
      // here, so the remaining ones return at once.
      if (found_ && !out_) return;
      // A distance equal to the radius passes, so a collider that just touches the sphere counts.
      if (!Accepts(c, filter_) || SignedDistance(c.world_shape, center_) > radius_) return;
      found_ = true;
      if (out_) out_->push_back(&c);
    });
    return out_ || !found_;
  }
  bool found() const { return found_; }

 private:
  Vector3 center_;
  float radius_;
  PhysicsWorld::QueryFilter filter_;
  std::vector<const ColliderRecord*>* out_;
  bool found_ = false;
};

}  // namespace

// Expects a unit direction, so that distances along the ray are world units, and either nearest or
// all.
bool PhysicsWorld::Cast(Vector3 origin, Vector3 dir, float radius, float maxDistance, QueryFilter filter,
                        RaycastHit* nearest, std::vector<RaycastHit>* all) {
  SyncIfNeeded();
  const RaySlabs ray(origin, dir, radius);
  // An endless cast ends where it leaves everything there is.
  btVector3 lo, hi;
  broadphase_->getBroadphaseAabb(lo, hi);
  const btVector3 margin(1, 1, 1);
  float enter, exit;
  if (!ray.Span(lo - margin, hi + margin, enter, exit)) return false;
  // With an infinite maxDistance and the widened bounds ending at x = 51, a ray from 0 along +x
  // gets length 51.
  const float length = std::min(maxDistance, exit);
  if (!(length > 0)) return false;
  CastVisitor visitor(origin, dir, radius, length, filter, nearest, all);
  // One visitor serves both of the broadphase's trees, so a hit in the first shortens the walk
  // through the second. The stack is a member reused between casts, so two casts on one world must
  // not overlap in time.
  for (const btDbvt& tree : broadphase_->m_sets) WalkNearestFirst(tree, ray, visitor, castStack_);
  if (all) {
    // The walk meets colliders by where their boxes begin, which can differ from the order of the
    // exact hits.
    std::stable_sort(all->begin(), all->end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  }
  return visitor.found();
}

void PhysicsWorld::CastEach(std::span<const Ray> rays, float maxDistance, QueryFilter filter, const Rigidbody* ignored,
                            std::span<RaycastHit> hits, std::span<bool> found) {
  SyncIfNeeded();
  // The candidates of every ray: what the box around all of them touches.
  btVector3 lo(INFINITY, INFINITY, INFINITY), hi(-INFINITY, -INFINITY, -INFINITY);
  for (const Ray& r : rays) {
    // Needs a finite maxDistance: infinity times a zero direction component would be NaN and spoil
    // the box.
    for (const Vector3 p : {r.origin, r.origin + r.direction * maxDistance}) {
      lo.setMin(ToBt(p));
      hi.setMax(ToBt(p));
    }
  }
  struct Collector final : btBroadphaseAabbCallback {
    const QueryFilter* filter;
    const Rigidbody* ignored;
    std::vector<const ColliderRecord*>* out;
    bool process(const btBroadphaseProxy* proxy) override {
      ForEachCollider(proxy, [this](const ColliderRecord& c) {
        // The check for a body comes first, so colliders without one are kept even when ignored is
        // null.
        if (Accepts(c, *filter) && !(c.body && c.body->rb == ignored)) out->push_back(&c);
      });
      return true;
    }
  } collector;
  candidates_.clear();
  collector.filter = &filter;
  collector.ignored = ignored;
  collector.out = &candidates_;
  broadphase_->aabbTest(lo, hi, collector);
  // Equal distances go to the collider registered first, however the search met them.
  std::sort(candidates_.begin(), candidates_.end(),
            [](const ColliderRecord* a, const ColliderRecord* b) { return a->order < b->order; });
  for (size_t i = 0; i < rays.size(); ++i) {
    hits[i] = RaycastHit();
    // Each ray gets a fresh visitor, so its limit starts again at maxDistance and no hit carries
    // over from the ray before.
    CastVisitor visitor(rays[i].origin, rays[i].direction, 0, maxDistance, filter, &hits[i], nullptr);
    for (const ColliderRecord* c : candidates_) visitor.Test(*c);
    found[i] = visitor.found();
  }
}

bool PhysicsWorld::Overlap(Vector3 center, float radius, QueryFilter filter, std::vector<Collider*>* out) {
  SyncIfNeeded();
  std::vector<const ColliderRecord*> found;
  OverlapVisitor visitor(center, radius, filter, out ? &found : nullptr);
  const btVector3 r(radius, radius, radius);
  broadphase_->aabbTest(ToBt(center) - r, ToBt(center) + r, visitor);
  if (out) {
    // The tree's order depends on how it is built, so sorting by registration makes the result
    // repeatable. The colliders are appended; what out already held stays in front.
    std::sort(found.begin(), found.end(),
              [](const ColliderRecord* a, const ColliderRecord* b) { return a->order < b->order; });
    for (const ColliderRecord* c : found) out->push_back(c->collider);
  }
  return visitor.found();
}

}  // namespace engine::physics
