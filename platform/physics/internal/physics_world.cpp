#include "platform/physics/internal/physics_world.h"

#include <algorithm>
#include "platform/core/log.h"
#include "platform/engine/game_object.h"
#include "platform/engine/layer_collisions.h"
#include "platform/engine/transform.h"
#include "platform/physics/internal/bullet_shapes.h"

namespace engine::physics {

int PairMask(int group) {
  constexpr int kAll = kStaticGroup | kStaticTriggerGroup | kDynamicGroup | kKinematicGroup | kBodyTriggerGroup |
                       kControllerGroup;
  // Symmetric: a pair forms only when each side's mask holds the other's group.
  // Two fixed things (static, kinematic, controller) never pair, except with a trigger.
  switch (group) {
    case kStaticGroup: return kDynamicGroup | kBodyTriggerGroup;
    case kStaticTriggerGroup: return kDynamicGroup | kKinematicGroup | kBodyTriggerGroup | kControllerGroup;
    case kDynamicGroup: return kAll;
    case kKinematicGroup: return kStaticTriggerGroup | kDynamicGroup | kBodyTriggerGroup;
    case kBodyTriggerGroup: return kAll;
    case kControllerGroup: return kStaticTriggerGroup | kDynamicGroup | kBodyTriggerGroup;
    default: return 0;
  }
}

int LayerOf(const btCollisionObject* o) {
  if (o->getUserIndex() == kBodyObject) return static_cast<const BodyRecord*>(o->getUserPointer())->rb->gameObject()->layer();
  if (o->getUserIndex() == kColliderObject)
    return static_cast<const ColliderRecord*>(o->getUserPointer())->collider->gameObject()->layer();
  return 0;
}

bool LayersCollide(const btCollisionObject* a, const btCollisionObject* b) {
  return LayerCollisions::Collide(LayerOf(a), LayerOf(b));
}

namespace {

const BodyRecord* OwnerBody(const btCollisionObject* o) {
  if (o->getUserIndex() == kBodyObject) return static_cast<const BodyRecord*>(o->getUserPointer());
  if (o->getUserIndex() == kColliderObject) return static_cast<const ColliderRecord*>(o->getUserPointer())->body;
  return nullptr;
}

// Pairs by group and by the layers' table, and never two parts of one body.
class PairFilter final : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    const bool groups = (a->m_collisionFilterGroup & b->m_collisionFilterMask) &&
                        (b->m_collisionFilterGroup & a->m_collisionFilterMask);
    if (!groups) return false;
    const auto* oa = static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto* ob = static_cast<const btCollisionObject*>(b->m_clientObject);
    if (!LayersCollide(oa, ob)) return false;
    const BodyRecord* owner = OwnerBody(oa);
    return !owner || owner != OwnerBody(ob);
  }
};

// The table is read again for every pair at every step, so an object moved
// to another layer stops touching what its new layer ignores at once.
class LayerDispatcher final : public btCollisionDispatcher {
 public:
  using btCollisionDispatcher::btCollisionDispatcher;
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    return LayersCollide(a, b) && btCollisionDispatcher::needsCollision(a, b);
  }
};

// Touching surfaces use the average of their materials, read live so that
// game code may edit a collider's material at any time.
bool CombineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                      const btCollisionObjectWrapper* w1, int, int) {
  const auto* a = static_cast<const ColliderRecord*>(w0->getCollisionShape()->getUserPointer());
  const auto* b = static_cast<const ColliderRecord*>(w1->getCollisionShape()->getUserPointer());
  if (!a || !b) return false;
  const PhysicMaterial& ma = a->collider->material;
  const PhysicMaterial& mb = b->collider->material;
  cp.m_combinedFriction = std::max(0.0f, (ma.dynamicFriction + mb.dynamicFriction) * 0.5f);
  cp.m_combinedRestitution = std::clamp((ma.bounciness + mb.bounciness) * 0.5f, 0.0f, 1.0f);
  return true;
}

int GroupOf(Role role) {
  switch (role) {
    case Role::Static: return kStaticGroup;
    case Role::StaticTrigger: return kStaticTriggerGroup;
    case Role::BodyTrigger: return kBodyTriggerGroup;
    case Role::Controller: return kControllerGroup;
    default: return 0;
  }
}

template <class T>
void InsertByOrder(std::vector<T*>& list, T* item) {
  auto at = std::lower_bound(list.begin(), list.end(), item,
                             [](const T* a, const T* b) { return a->order < b->order; });
  list.insert(at, item);
}

}  // namespace

PhysicsWorld::PhysicsWorld()
    : filter_(std::make_unique<PairFilter>()),
      config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<LayerDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      dynamics_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                          config_.get())) {
  dynamics_->setGravity(ToBt(gravity));
  // New pairs are looked for once a step, tree against tree, rather than for
  // every moved object as it moves: with many moving objects close together
  // (the bots round the player) each overlap is then visited once.
  broadphase_->m_deferedcollide = true;
  // Fixed objects keep their bounds until we move them.
  dynamics_->setForceUpdateAllAabbs(false);
  dynamics_->getPairCache()->setOverlapFilterCallback(filter_.get());
  gContactAddedCallback = &CombineMaterials;
}

PhysicsWorld::~PhysicsWorld() {
  for (auto& c : colliders_) {
    if (!c) continue;
    if (c->object) dynamics_->removeCollisionObject(c->object.get());
    c->transform->Unwatch();
    c->collider->record_ = nullptr;
  }
  for (auto& b : bodies_) {
    if (!b) continue;
    RemoveFromWorld(*b);
    b->rb->record_ = nullptr;
  }
  colliders_.clear();
  bodies_.clear();
}

// ---- Registration ----

void PhysicsWorld::Add(Collider& c) {
  if (c.record_) return;
  auto r = std::make_unique<ColliderRecord>();
  r->world = this;
  r->collider = &c;
  r->controller = dynamic_cast<CharacterController*>(&c);
  r->transform = c.transform();
  r->order = nextOrder_++;
  r->index = colliders_.size();
  r->fields = c.LocalShape();
  r->isTrigger = c.isTrigger;
  c.record_ = r.get();
  r->transform->Watch(&movedTransforms_);
  collidersOn_.emplace(r->transform, r.get());
  colliders_.push_back(std::move(r));
  needsSync_ = true;
  scanDirty_ = true;
}

void PhysicsWorld::Remove(Collider& c) {
  ColliderRecord* r = c.record_;
  if (!r) return;
  // Leaving sends no exit: the pairs are dropped silently.
  Detach(*r);
  RemovePairsOf(r->order);
  r->transform->Unwatch();
  for (auto [it, end] = collidersOn_.equal_range(r->transform); it != end; ++it) {
    if (it->second == r) {
      collidersOn_.erase(it);
      break;
    }
  }
  std::erase(toSync_, r);
  c.record_ = nullptr;
  colliders_[r->index].reset();
  holes_ = true;
  needsSync_ = true;
  scanDirty_ = true;
}

void PhysicsWorld::Add(Rigidbody& rb) {
  if (rb.record_) return;
  auto b = std::make_unique<BodyRecord>();
  b->world = this;
  b->rb = &rb;
  b->transform = rb.transform();
  b->order = nextOrder_++;
  b->index = bodies_.size();
  b->empty = std::make_unique<btEmptyShape>();
  btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, b->empty.get(), btVector3(1, 1, 1));
  b->body = std::make_unique<btRigidBody>(info);
  btRigidBody& body = *b->body;
  body.setUserIndex(kBodyObject);
  body.setUserPointer(b.get());
  body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
  body.setDamping(0, 0);  // drag is applied the engine's way after each step
  body.setSleepingThresholds(0.1f, 0.1f);
  body.setLinearVelocity(ToBt(rb.velocity_));
  body.setAngularVelocity(ToBt(rb.angularVelocity_));
  bodyByObject_[rb.gameObject()] = b.get();
  rb.record_ = b.get();
  bodies_.push_back(std::move(b));
  attachAll_ = true;
  needsSync_ = true;
  writeOrderDirty_ = true;
}

void PhysicsWorld::Remove(Rigidbody& rb) {
  BodyRecord* b = rb.record_;
  if (!b) return;
  rb.velocity_ = FromBt(b->body->getLinearVelocity());
  rb.angularVelocity_ = FromBt(b->body->getAngularVelocity());
  rb.pending_ = {};
  RemoveFromWorld(*b);
  for (ColliderRecord* c : b->solids) {
    c->role = Role::None;
    c->body = nullptr;
    c->needsAttach = true;
  }
  for (ColliderRecord* c : b->triggers) {
    RemoveOwnObject(*c);
    c->role = Role::None;
    c->body = nullptr;
    c->needsAttach = true;
  }
  bodyByObject_.erase(rb.gameObject());
  rb.record_ = nullptr;
  bodies_[b->index].reset();
  holes_ = true;
  attachAll_ = true;
  needsSync_ = true;
  writeOrderDirty_ = true;
}

void PhysicsWorld::CompactRecords() {
  if (!holes_) return;
  holes_ = false;
  std::erase_if(colliders_, [](const auto& c) { return !c; });
  std::erase_if(bodies_, [](const auto& b) { return !b; });
  for (size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->index = i;
  for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->index = i;
}

void PhysicsWorld::RemovePairsOf(uint64_t order) {
  std::erase_if(pairs_, [order](const PairState& p) { return p.key.low == order || p.key.high == order; });
}

BodyRecord* PhysicsWorld::FindOwner(const Transform* t) const {
  for (; t; t = t->parent()) {
    auto it = bodyByObject_.find(t->gameObject());
    if (it != bodyByObject_.end()) return it->second;
  }
  return nullptr;
}

// ---- Sync ----

void PhysicsWorld::RebuildScan() {
  scanDirty_ = false;
  scan_.clear();
  for (auto& c : colliders_) scan_.push_back({c.get(), c->collider, c->fields, c->isTrigger, c->needsAttach || !c->shape});
}

void PhysicsWorld::QueueSync(ColliderRecord& c) {
  if (c.changed) return;
  c.changed = true;
  toSync_.push_back(&c);
}

void PhysicsWorld::Sync() {
  CompactRecords();
  // Every change flag is read before anything writes a transform or clears a flag.
  bool anyBodyMoved = false;
  for (auto& b : bodies_) {
    b->changed = b->transform->hasChanged;
    anyBodyMoved = anyBodyMoved || b->changed;
  }
  // Edited fields, when any were written. The colliders are mostly static
  // ones that did not change: the cost is the memory they sit in, so fetch a few ahead.
  const bool scan = scanDirty_ || scannedWrites_ != ShapeField<bool>::Writes();
  if (scanDirty_) RebuildScan();
  scannedWrites_ = ShapeField<bool>::Writes();
  constexpr size_t kAhead = 8;
  for (size_t i = 0; scan && i < scan_.size(); ++i) {
    if (i + kAhead < scan_.size()) __builtin_prefetch(scan_[i + kAhead].collider);
    ScanItem& s = scan_[i];
    const ColliderShape fields = s.collider->LocalShape();
    const bool trigger = s.collider->isTrigger;
    if (SameShape(fields, s.fields) && trigger == s.isTrigger && !s.fresh) continue;
    ColliderRecord& c = *s.record;
    if (trigger != c.isTrigger) c.needsAttach = true;
    s.fields = c.fields = fields;
    s.isTrigger = c.isTrigger = trigger;
    s.fresh = false;
    QueueSync(c);
  }
  // Written transforms, and those below them.
  for (const RefBase& r : movedTransforms_) {
    auto* t = static_cast<Transform*>(r.GetObject());
    if (!t || !t->hasChanged) continue;
    for (auto [it, end] = collidersOn_.equal_range(t); it != end; ++it) QueueSync(*it->second);
  }
  movedTransforms_.clear();
  if (attachAll_) {  // a body came or went: every collider may belong elsewhere now
    attachAll_ = false;
    for (auto& c : colliders_) {
      c->needsAttach = true;
      QueueSync(*c);
    }
  }
  // In registration order, as the Bullet world has always been fed.
  std::sort(toSync_.begin(), toSync_.end(),
            [](const ColliderRecord* a, const ColliderRecord* b) { return a->order < b->order; });
  for (ColliderRecord* c : toSync_) SyncCollider(*c);
  if (writeOrderDirty_ || anyBodyMoved) SortWriteOrder();
  for (BodyRecord* b : writeOrder_) {
    ApplySettings(*b);
    const bool placed = b->shapeDirty || b->changed;
    if (b->shapeDirty) RebuildShape(*b);
    else if (b->changed) Teleport(*b);
    if (!b->inWorld) AddToWorld(*b);
    if (placed || b->attachedDirty) UpdateAttached(*b);
    b->attachedDirty = false;
  }
  for (auto& b : bodies_) {
    if (b->changed) b->transform->hasChanged = false;
  }
  for (ColliderRecord* c : toSync_) {
    c->transform->hasChanged = false;
    c->changed = false;
  }
  toSync_.clear();
  needsSync_ = false;  // only now: the steps above mark bodies for rebuilding, and rebuild them
}

void PhysicsWorld::SyncCollider(ColliderRecord& c) {
  std::string problem;
  WorldShape w = CurrentWorldShape(c.fields, *c.transform, &problem);
  if (!c.shape || !SameSize(w.size, c.size)) {
    if (!problem.empty()) {
      Log::Warning(c.collider->Type().name + " on '" + c.collider->name() + "': " + problem, c.collider->name());
    }
    ReplaceShape(c, w.size);
  }
  c.world_shape = w;
  // A written transform may mean a new parent, hence another body.
  if (c.needsAttach || c.transform->hasChanged || c.role == Role::None) {
    BodyRecord* owner = c.controller ? nullptr : FindOwner(c.transform);
    Role role = Role::Controller;
    if (!c.controller && c.isTrigger) role = owner ? Role::BodyTrigger : Role::StaticTrigger;
    if (!c.controller && !c.isTrigger) role = owner ? Role::Child : Role::Static;
    SetRole(c, role, owner);
    c.needsAttach = false;
  }
  if (c.body) {
    const Quaternion toBody = Quaternion::Inverse(c.body->transform->rotation());
    const Vector3 relPosition = toBody * (w.center - c.body->transform->position());
    const Quaternion relRotation = (toBody * w.rotation).Normalized();
    // Approximate comparison: moving a body with its children must not rebuild it.
    const bool samePlace = relPosition == c.relPosition && relRotation == c.relRotation;
    if (c.role == Role::Child && !samePlace) MarkShapeDirty(*c.body);
    c.relPosition = relPosition;
    c.relRotation = relRotation;
    c.body->attachedDirty = true;
  } else {
    PlaceOwnObject(c);
  }
}

void PhysicsWorld::ReplaceShape(ColliderRecord& c, const ShapeSize& size) {
  if (c.role == Role::Child) MarkShapeDirty(*c.body);
  const bool hadObject = c.object != nullptr;
  if (hadObject) dynamics_->removeCollisionObject(c.object.get());
  c.shape = MakeBulletShape(size);
  c.shape->setUserPointer(&c);
  c.size = size;
  if (hadObject) {
    c.object->setCollisionShape(c.shape.get());
    AddOwnObject(c);
  }
}

void PhysicsWorld::SetRole(ColliderRecord& c, Role role, BodyRecord* body) {
  if (c.role == role && c.body == body) return;
  c.listenersEpoch = 0;  // its side may now include another body's object
  if (c.body) c.body->body->setUserIndex3(-1);  // and its bodies' summaries change
  if (body) body->body->setUserIndex3(-1);
  Detach(c);
  c.role = role;
  c.body = body;
  Attach(c);
}

void PhysicsWorld::Detach(ColliderRecord& c) {
  switch (c.role) {
    case Role::Child:
      std::erase(c.body->solids, &c);
      MarkShapeDirty(*c.body);
      break;
    case Role::BodyTrigger:
      std::erase(c.body->triggers, &c);
      RemoveOwnObject(c);
      break;
    case Role::Static:
    case Role::StaticTrigger:
    case Role::Controller:
      RemoveOwnObject(c);
      break;
    case Role::None: break;
  }
  c.role = Role::None;
  c.body = nullptr;
}

void PhysicsWorld::Attach(ColliderRecord& c) {
  if (c.role == Role::Child) {
    InsertByOrder(c.body->solids, &c);
    MarkShapeDirty(*c.body);
    return;
  }
  if (c.role == Role::BodyTrigger) InsertByOrder(c.body->triggers, &c);
  auto o = std::make_unique<btCollisionObject>();
  o->setCollisionShape(c.shape.get());
  o->setUserIndex(kColliderObject);
  o->setUserPointer(&c);
  o->setWorldTransform(ToBt(c.world_shape.center, c.world_shape.rotation));
  switch (c.role) {
    case Role::Static:
      o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
      o->setActivationState(ISLAND_SLEEPING);  // never simulated; only bodies wake it up for contacts
      break;
    case Role::StaticTrigger:
    case Role::BodyTrigger:
      // Always active, so that a body asleep inside still counts as inside.
      o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
      o->setActivationState(DISABLE_DEACTIVATION);
      break;
    case Role::Controller:
      // Blocks and wakes bodies like a kinematic body; never moved by them.
      o->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
      o->setActivationState(DISABLE_DEACTIVATION);
      break;
    default: break;
  }
  c.object = std::move(o);
  AddOwnObject(c);
}

void PhysicsWorld::AddOwnObject(ColliderRecord& c) {
  const int group = GroupOf(c.role);
  dynamics_->addCollisionObject(c.object.get(), group, PairMask(group));
}

void PhysicsWorld::RemoveOwnObject(ColliderRecord& c) {
  if (!c.object) return;
  dynamics_->removeCollisionObject(c.object.get());
  c.object.reset();
}

void PhysicsWorld::PlaceOwnObject(ColliderRecord& c) {
  if (!c.object) return;
  btVector3 oldLo, oldHi;
  c.object->getCollisionShape()->getAabb(c.object->getWorldTransform(), oldLo, oldHi);
  c.object->setWorldTransform(ToBt(c.world_shape.center, c.world_shape.rotation));
  dynamics_->updateSingleAabb(c.object.get());
  // Bodies asleep on a static collider that moves away must not hang in the air.
  if (c.role == Role::Static) {
    btVector3 lo, hi;
    c.object->getCollisionShape()->getAabb(c.object->getWorldTransform(), lo, hi);
    lo.setMin(oldLo);
    hi.setMax(oldHi);
    WakeBodiesAround(lo, hi);
  }
}

void PhysicsWorld::RepairIfLayersChanged() {
  const uint64_t version = LayerCollisions::Version();
  if (version == layersVersion_) return;
  layersVersion_ = version;
  // New proxies meet the broadphase filter afresh: pairs it refused before may form now.
  btCollisionObjectArray& objects = dynamics_->getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i) dynamics_->refreshBroadphaseProxy(objects[i]);
}

void PhysicsWorld::WakeBodiesAround(const btVector3& lo, const btVector3& hi) {
  struct Waker final : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
      auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
      if (o->getUserIndex() == kBodyObject && o->getActivationState() == ISLAND_SLEEPING) o->activate(true);
      return true;
    }
  } waker;
  const btVector3 grow(0.05f, 0.05f, 0.05f);
  broadphase_->aabbTest(lo - grow, hi + grow, waker);
}

}  // namespace engine::physics
