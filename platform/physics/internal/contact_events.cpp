// Touching pairs after each step, and the trigger and collision callbacks
// they turn into.
#include <algorithm>
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/type_registry.h"
#include "platform/engine/world.h"
#include "platform/physics/internal/physics_world.h"

namespace engine::physics {

namespace {

// Bullet keeps contact points a little apart too; these count as touching,
// and so does any point the solver pushed on (it stops a fast body short of
// the surface, a step before the two meet).
constexpr float kCollisionTouch = 0.005f;
constexpr float kTriggerTouch = 0.0f;

Vector3 VelocityOf(const ColliderRecord& c) {
  if (c.body) return c.body->stepVelocity;
  if (c.controller) return c.controller->velocity();
  return Vector3::zero();
}

// Calls `f` on every component of `go`, taken as they were before the first call.
template <class F>
void ForEachComponent(GameObject* go, F&& f) {
  constexpr size_t kUsual = 16;  // no allocation for the usual object
  const size_t n = go->Components().size();
  RefBase local[kUsual];
  std::vector<RefBase> many;
  RefBase* components = local;
  if (n > kUsual) {
    many.resize(n);
    components = many.data();
  }
  for (size_t i = 0; i < n; ++i) components[i] = RefBase(go->Components()[i].get());
  for (size_t i = 0; i < n; ++i) {
    auto* c = static_cast<Component*>(components[i].GetObject());
    if (c && !c->IsPendingDestroy()) f(c);
  }
}

// Only a component whose type overrides a trigger (or collision) callback
// hears of one: an object with none needs no report (a city of bare
// colliders costs nothing).
bool HasListeners(const GameObject* go, bool trigger) {
  const uint32_t bit = trigger ? kHasTriggerCallbacks : kHasCollisionCallbacks;
  for (const auto& c : go->Components()) {
    if (c->Type().callbacks & bit) return true;
  }
  return false;
}

// The receiving objects of one side: the collider's object, and its body's when that is another one.
struct Receivers {
  Ref<GameObject> objects[2];
  Receivers(const ColliderRecord& self, bool trigger) {
    GameObject* own = self.collider->gameObject();
    if (HasListeners(own, trigger)) objects[0] = own;
    GameObject* body = self.body ? self.body->rb->gameObject() : nullptr;
    if (body && body != own && HasListeners(body, trigger)) objects[1] = body;
  }
  bool empty() const { return !objects[0].IsSet() && !objects[1].IsSet(); }
  template <class F>
  void ForEach(F&& f) const {
    for (const Ref<GameObject>& r : objects) {
      if (GameObject* go = r.get()) ForEachComponent(go, f);
    }
  }
};

void SendTrigger(ContactEvent::Kind kind, const ColliderRecord& self, const ColliderRecord& other) {
  const Ref<Collider> otherRef(other.collider);
  Receivers(self, true).ForEach([&](Component* c) {
    Collider* o = otherRef.get();
    if (!o) return;
    switch (kind) {
      case ContactEvent::Enter: World::Guard("OnTriggerEnter", c, [&] { c->OnTriggerEnter(o); }); break;
      case ContactEvent::Stay: World::Guard("OnTriggerStay", c, [&] { c->OnTriggerStay(o); }); break;
      case ContactEvent::Exit: World::Guard("OnTriggerExit", c, [&] { c->OnTriggerExit(o); }); break;
    }
  });
}

void SendCollision(const ContactEvent& e, const ColliderRecord& self, const ColliderRecord& other, bool selfIsLow) {
  const Receivers receivers(self, false);
  if (receivers.empty()) return;
  Collision collision;
  collision.collider = other.collider;
  collision.rigidbody = other.body ? other.body->rb : nullptr;
  GameObject* otherObject = other.body ? other.body->rb->gameObject() : other.collider->gameObject();
  collision.gameObject = otherObject;
  collision.transform = otherObject->transform();
  collision.relativeVelocity = selfIsLow ? e.relativeVelocity : -e.relativeVelocity;
  collision.contacts.reserve(e.contacts.size());
  for (const RawContact& raw : e.contacts) {
    const Vector3 normal = selfIsLow ? raw.normal : -raw.normal;
    collision.contacts.push_back({raw.point, normal, self.collider, other.collider, raw.separation});
    collision.impulse += normal * raw.impulse;
  }
  receivers.ForEach([&](Component* c) {
    switch (e.kind) {
      case ContactEvent::Enter: World::Guard("OnCollisionEnter", c, [&] { c->OnCollisionEnter(collision); }); break;
      case ContactEvent::Stay: World::Guard("OnCollisionStay", c, [&] { c->OnCollisionStay(collision); }); break;
      case ContactEvent::Exit: World::Guard("OnCollisionExit", c, [&] { c->OnCollisionExit(collision); }); break;
    }
  });
}

}  // namespace

bool PhysicsWorld::MayBeHeard(const btCollisionObject* o) {
  // Kept on the Bullet object, which the step has just read, so that a city
  // of unheard pairs costs no look at the records: the epoch's low bits in
  // user index 3, whether anything is heard in user index 2.
  const int stamp = static_cast<int>(GameObject::ComponentsEpoch() & 0x7fffffff);
  if (o->getUserIndex3() != stamp) {
    bool any = false;
    if (o->getUserIndex() == kColliderObject) {
      auto* c = static_cast<ColliderRecord*>(o->getUserPointer());
      any = Heard(*c, true) || Heard(*c, false);
    } else if (o->getUserIndex() == kBodyObject) {
      for (ColliderRecord* c : static_cast<const BodyRecord*>(o->getUserPointer())->solids)
        any = any || Heard(*c, true) || Heard(*c, false);
    }
    auto* mutableObject = const_cast<btCollisionObject*>(o);
    mutableObject->setUserIndex2(any ? 1 : 0);
    mutableObject->setUserIndex3(stamp);
  }
  return o->getUserIndex2() != 0;
}

bool PhysicsWorld::Heard(ColliderRecord& c, bool trigger) {
  const uint64_t epoch = GameObject::ComponentsEpoch();
  if (c.listenersEpoch != epoch) {
    c.listenersEpoch = epoch;
    c.triggerListeners = !Receivers(c, true).empty();
    c.collisionListeners = !Receivers(c, false).empty();
  }
  return trigger ? c.triggerListeners : c.collisionListeners;
}

ColliderRecord* PhysicsWorld::ColliderAt(const btCollisionObject* o, int childIndex) const {
  if (o->getUserIndex() == kColliderObject) return static_cast<ColliderRecord*>(o->getUserPointer());
  if (o->getUserIndex() != kBodyObject) return nullptr;
  const auto* b = static_cast<const BodyRecord*>(o->getUserPointer());
  if (b->solids.empty()) return nullptr;
  if (!b->compound) return b->solids.front();
  if (childIndex < 0 || childIndex >= static_cast<int>(b->solids.size())) return nullptr;
  return b->solids[static_cast<size_t>(childIndex)];
}

void PhysicsWorld::GatherTouches() {
  std::vector<TouchPoint>& points = points_;
  points.clear();
  const int manifolds = dispatcher_->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    const bool heard = MayBeHeard(m->getBody0()) || MayBeHeard(m->getBody1());
    for (int j = 0; heard && j < m->getNumContacts(); ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      ColliderRecord* c0 = ColliderAt(m->getBody0(), pt.m_index0);
      ColliderRecord* c1 = ColliderAt(m->getBody1(), pt.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      const bool trigger = IsTriggerRole(c0->role) || IsTriggerRole(c1->role);
      const bool touching = trigger ? pt.getDistance() <= kTriggerTouch
                                    : pt.getDistance() <= kCollisionTouch || pt.getAppliedImpulse() > 0;
      // A pair no component on either side hears is not followed at all: a
      // listener that comes later hears the touch begin.
      if (!touching || (!Heard(*c0, trigger) && !Heard(*c1, trigger))) continue;
      const bool firstIsLow = c0->order < c1->order;
      TouchPoint p;
      p.seq = points.size();
      p.low = firstIsLow ? c0 : c1;
      p.high = firstIsLow ? c1 : c0;
      p.key = {p.low->order, p.high->order, trigger};
      if (!trigger) {
        const Vector3 towardFirst = FromBt(pt.m_normalWorldOnB);
        p.contact.point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
        p.contact.normal = firstIsLow ? towardFirst : -towardFirst;
        p.contact.separation = pt.getDistance();
        p.contact.impulse = pt.getAppliedImpulse();
      }
      points.push_back(p);
    }
    // Nothing stops a body inside a trigger, so Bullet's kept points there
    // only grow deeper: start those pairs afresh at every step.
    if ((m->getBody0()->getCollisionFlags() | m->getBody1()->getCollisionFlags()) &
        btCollisionObject::CF_NO_CONTACT_RESPONSE)
      m->clearManifold();
  }
  std::sort(points.begin(), points.end(), [](const TouchPoint& a, const TouchPoint& b) {
    return a.key != b.key ? a.key < b.key : a.seq < b.seq;
  });

  std::vector<PairState>& now = nowTouching_;
  now.clear();
  enters_.clear();
  stays_.clear();
  events_.clear();  // exits first, then enters, then stays
  size_t old = 0;
  auto exitOld = [&](const PairState& p) { events_.push_back({ContactEvent::Exit, p.key, p.low, p.high, {}, {}}); };
  for (size_t i = 0; i < points.size();) {
    const TouchPoint& first = points[i];
    size_t end = i;
    while (end < points.size() && points[end].key == first.key) ++end;
    while (old < pairs_.size() && pairs_[old].key < first.key) exitOld(pairs_[old++]);
    const bool known = old < pairs_.size() && pairs_[old].key == first.key;
    if (known) ++old;
    now.push_back({first.key, first.low->collider, first.high->collider});
    ContactEvent e;
    e.kind = known ? ContactEvent::Stay : ContactEvent::Enter;
    e.key = first.key;
    e.low = first.low->collider;
    e.high = first.high->collider;
    e.relativeVelocity = VelocityOf(*first.high) - VelocityOf(*first.low);
    if (!first.key.trigger) {
      e.contacts.reserve(end - i);
      for (size_t k = i; k < end; ++k) e.contacts.push_back(points[k].contact);
    }
    (known ? stays_ : enters_).push_back(std::move(e));
    i = end;
  }
  while (old < pairs_.size()) exitOld(pairs_[old++]);
  std::swap(pairs_, now);
  for (auto* list : {&enters_, &stays_}) {
    for (ContactEvent& e : *list) events_.push_back(std::move(e));
  }
}

void PhysicsWorld::DispatchEvents() {
  if (events_.empty()) return;
  const std::vector<ContactEvent> events = std::move(events_);
  events_.clear();
  // A callback may disable or destroy colliders: each side is looked up again before it is told.
  auto live = [](const Ref<Collider>& ref, uint64_t order) -> ColliderRecord* {
    Collider* c = ref.get();
    return c && c->record_ && c->record_->order == order ? c->record_ : nullptr;
  };
  for (const ContactEvent& e : events) {
    for (int side = 0; side < 2; ++side) {
      ColliderRecord* low = live(e.low, e.key.low);
      ColliderRecord* high = live(e.high, e.key.high);
      if (!low || !high) break;
      ColliderRecord& self = side == 0 ? *low : *high;
      ColliderRecord& other = side == 0 ? *high : *low;
      if (e.key.trigger) SendTrigger(e.kind, self, other);
      else SendCollision(e, self, other, side == 0);
    }
  }
}

}  // namespace engine::physics
