// Object lifetime in the world: creation, activation, destruction.
#include <algorithm>
#include "platform/core/log.h"
#include "platform/engine/platform_types.h"
#include "platform/engine/time.h"
#include "platform/engine/type_registry.h"
#include "platform/engine/world_impl.h"

namespace engine {

// Builds objects, switches them on and off through the hierarchy, and takes them apart again. A
// new object starts inert; RefreshActivation works out whether its surroundings are active, and
// ApplyActivation carries the change down the tree, waking or disabling components. Destroy merely
// marks and queues, while DestroyImmediate does the teardown: OnDisable calls, then OnDestroy,
// then word to the systems, then the freeing. Callbacks run in the middle of these walks and can
// alter what is being walked, so the code goes by index or handle and tests state again
// afterwards.
struct GameObjectAccess {
  static GameObject* New(std::string name) { return new GameObject(std::move(name)); }
  static bool& Active(GameObject* go) { return go->activeInHierarchy_; }
  static bool& Pending(GameObject* go) { return go->pendingDestroy_; }
  static bool& Template(GameObject* go) { return go->isTemplate_; }
  static Scene*& SceneOf(GameObject* go) { return go->scene_; }
  static Transform*& TransformOf(GameObject* go) { return go->transform_; }
  static uint32_t& OwnedIndex(GameObject* go) { return go->ownedIndex_; }
  static std::vector<std::unique_ptr<Component>>& Components(GameObject* go) { return go->components_; }
  // One counter shared by all objects, not one per object; the code here bumps it after changing a
  // component list.
  static void ComponentsChanged() { ++GameObject::componentsEpoch_; }
};

struct ComponentAccess {
  // Numbers start at 1, so 0 means not yet numbered, and OnComponentActivated leaves a number set
  // here alone.
  static void Init(Component* c, GameObject* go, const TypeInfo* type, uint64_t seq) {
    c->gameObject_ = go;
    c->type_ = type;
    c->sequence_ = seq;
  }
  static uint64_t Seq(const Component* c) { return c->sequence_; }
};

namespace {
// A null scene counts as not live, so a root that belongs to no scene stays inactive.
bool SceneIsLive(const Scene* s) { return s && s->isLoaded(); }
}  // namespace

// Creates an object that is not yet active anywhere: the caller places it
// and then refreshes its activation (or leaves it inert, for templates and
// scenes still being read).
GameObject* CreateInert(World::Impl& m, World& w, std::string name, Transform* parent, Scene* scene) {
  GameObject* go = GameObjectAccess::New(std::move(name));
  // Taken before the append, so it names the slot the object is about to fill; DestroyImmediate
  // relies on it to free the object without a search.
  GameObjectAccess::OwnedIndex(go) = static_cast<uint32_t>(m.owned.size());
  m.owned.emplace_back(go);
  GameObjectAccess::Components(go).reserve(4);  // the transform and the usual few
  const TypeInfo* ttype = TypeRegistry::Of<Transform>();
  std::unique_ptr<Component> t = ttype->create();
  ComponentAccess::Init(t.get(), go, ttype, m.nextSequence++);
  GameObjectAccess::TransformOf(go) = static_cast<Transform*>(t.get());
  // The transform goes in first: DestroyImmediate counts on finding it at index 0 when it frees
  // the other components ahead of it.
  GameObjectAccess::Components(go).push_back(std::move(t));
  GameObjectAccess::ComponentsChanged();
  if (parent) {
    go->transform()->SetParentRaw(parent);
  } else {
    w.AttachRoot(go, scene);
  }
  return go;
}


GameObject* World::CreateObject(std::string name, Transform* parent) {
  GameObject* go = CreateInert(*impl_, *this, std::move(name), parent, active_.get());
  RefreshActivation(go);
  return go;
}

void World::AttachRoot(GameObject* go, Scene* scene) {
  GameObjectAccess::SceneOf(go) = scene;
  if (scene) scene->AddRoot(go);
}

// The object keeps its old scene pointer; a caller that moves the root overwrites it through
// AttachRoot.
void World::DetachRoot(GameObject* go) {
  Scene* s = GameObjectAccess::SceneOf(go);
  if (s) s->RemoveRoot(go);
}

namespace {
void ApplyActivation(World& w, GameObject* go, bool parentActive) {
  const bool now = parentActive && go->activeSelf() && !go->IsTemplate() && !GameObjectAccess::Pending(go);
  // The children took their state from this object, so no change here means none below. This also
  // keeps a repeated refresh from repeating callbacks.
  if (now == go->activeInHierarchy()) return;
  GameObjectAccess::Active(go) = now;
  auto& comps = GameObjectAccess::Components(go);
  if (now) {
    // By index: a callback may add components, which are woken by AddComponent itself.
    for (size_t i = 0; i < comps.size() && go->activeInHierarchy(); ++i) w.OnComponentActivated(comps[i].get());
  } else {
    for (size_t i = 0; i < comps.size(); ++i) {
      w.OnComponentDeactivated(comps[i].get());
      w.StopRoutinesOf(comps[i].get());
    }
  }
  // Held by handle, since a callback in one child may destroy a sibling before its turn.
  std::vector<RefBase> children;
  for (Transform* c : go->transform()->Children()) children.emplace_back(c->gameObject());
  for (const RefBase& r : children) {
    // Passes on the state as it stands rather than `now`, because a callback may have switched
    // this object again in the meantime.
    if (auto* child = static_cast<GameObject*>(r.GetObject())) ApplyActivation(w, child, go->activeInHierarchy());
  }
}
}  // namespace

// A child follows its parent, a root its scene: roots of a scene still being read stay inert until
// it is loaded and they are refreshed.
void World::RefreshActivation(GameObject* go) {
  Transform* parent = go->transform()->parent();
  bool parentActive = parent ? parent->gameObject()->activeInHierarchy() : SceneIsLive(GameObjectAccess::SceneOf(go));
  ApplyActivation(*this, go, parentActive);
}

void World::OnComponentActivated(Component* c) {
  if (c->pendingDestroy_) return;
  GameObject* go = c->gameObject_;
  if (!go->activeInHierarchy()) return;
  if (c->sequence_ == 0) c->sequence_ = impl_->nextSequence++;
  if (!c->awoken_) {
    // Set before the call, so an Awake that leads to another activation does not run twice.
    c->awoken_ = true;
    Guard("Awake", c, [c] { c->Awake(); });
  }
  // Awake may have switched the object off, disabled or destroyed the component, or already led to
  // its OnEnable, so all of it is tested again.
  if (!go->activeInHierarchy() || !c->enabled_ || c->onEnableCalled_ || c->pendingDestroy_) return;
  c->onEnableCalled_ = true;
  // A component joins the per-frame lists once it has started (at its Start, or now).
  if (c->started_) JoinCallLists(c);
  else if (!c->inStartQueue_) {
    // The flag keeps the component from being queued twice when it is disabled and enabled again
    // before its Start.
    c->inStartQueue_ = true;
    impl_->startQueue.emplace_back(c);
  }
  Guard("OnEnable", c, [c] { c->OnEnable(); });
}

// The sequence number gives the place in a list, whatever the order of enabling: component 5,
// enabled again after component 9, still runs before it.
void World::JoinCallLists(Component* c) {
  const uint32_t cb = c->type_->callbacks;
  if (cb & kHasUpdate) impl_->updates.Add(c, c->sequence_);
  if (cb & kHasFixedUpdate) impl_->fixedUpdates.Add(c, c->sequence_);
  if (cb & kHasLateUpdate) impl_->lateUpdates.Add(c, c->sequence_);
  if (cb & kHasOnGUI) impl_->guiPasses.Add(c, c->sequence_);
}

void World::OnComponentDeactivated(Component* c) {
  // Without an earlier OnEnable there is nothing to undo. TearDownComponent depends on this when
  // ApplyActivation has already run OnDisable.
  if (!c->onEnableCalled_) return;
  c->onEnableCalled_ = false;
  // Removal is asked of all four lists, even for a component that has not started and so has not
  // joined them.
  impl_->updates.Remove(c, c->sequence_);
  impl_->fixedUpdates.Remove(c, c->sequence_);
  impl_->lateUpdates.Remove(c, c->sequence_);
  impl_->guiPasses.Remove(c, c->sequence_);
  Guard("OnDisable", c, [c] { c->OnDisable(); });
}

void World::Destroy(Object* object, float delaySeconds) {
  if (!object) return;
  if (delaySeconds > 0) {
    // A delayed request does not mark the object as pending. Asked at game time 10 with a delay of
    // 2.5, it is due at 12.5; a zero or negative delay goes straight to the queue below.
    impl_->delayedDestroys.push_back({RefBase(object), Time::timeAsDouble() + delaySeconds});
    return;
  }
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    // The mark drops repeated calls, so the object is queued once.
    if (go->pendingDestroy_) return;
    go->pendingDestroy_ = true;
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (dynamic_cast<Transform*>(c)) {
      Log::Error("a Transform cannot be destroyed; destroy its object instead", c->name());
      return;
    }
    if (c->pendingDestroy_) return;
    c->pendingDestroy_ = true;
  }
  impl_->destroyQueue.emplace_back(object);
}

namespace {
// Lists a parent before its children, so a walk backwards over the result reaches the children
// first.
void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
  out.push_back(go);
  for (Transform* c : go->transform()->Children()) CollectSubtree(c->gameObject(), out);
}
}  // namespace

// OnDisable where enabled, OnDestroy where woken; its routines and delayed calls end.
void World::TearDownComponent(Component* c) {
  // Marked first, so nothing the callbacks below do can enable the component again.
  c->pendingDestroy_ = true;
  OnComponentDeactivated(c);
  if (c->awoken_) Guard("OnDestroy", c, [c] { c->OnDestroy(); });
  // These two come after OnDestroy so that they also end what OnDestroy itself started or
  // scheduled.
  StopRoutinesOf(c);
  CancelInvokes(c, std::nullopt);
  // Its entry in the start queue reads empty once it is freed; a queue that
  // is mostly such entries (objects built and destroyed between frames) is
  // closed up, so it cannot grow without bound.
  if (c->inStartQueue_) {
    c->inStartQueue_ = false;
    auto& queue = impl_->startQueue;
    // A queue of 64 is swept at the 33rd departure, as 33 * 2 = 66 exceeds 64; shorter queues are
    // left alone.
    if (++impl_->startQueueGone * 2 > queue.size() && queue.size() >= 64) {
      std::erase_if(queue, [](const RefBase& r) {
        auto* q = static_cast<Component*>(r.GetObject());
        if (q && !q->pendingDestroy_) return false;
        // Cleared so that this component's own teardown, still to come, does not count an entry
        // that is gone.
        if (q) q->inStartQueue_ = false;
        return true;
      });
      impl_->startQueueGone = 0;
    }
  }
}

void World::DestroyImmediate(Object* object) {
  if (!object) return;
  Impl& m = *impl_;
  if (auto* c = dynamic_cast<Component*>(object)) {
    if (dynamic_cast<Transform*>(c)) return;
    TearDownComponent(c);
    auto& comps = GameObjectAccess::Components(c->gameObject_);
    // Looked up after the teardown, whose callbacks may have changed the list.
    auto it = std::find_if(comps.begin(), comps.end(), [c](const auto& p) { return p.get() == c; });
    if (it != comps.end()) {
      // Ownership moves out first, so the destructor runs at the end of this block, when the list
      // no longer holds the component.
      std::unique_ptr<Component> dying = std::move(*it);
      comps.erase(it);
      GameObjectAccess::ComponentsChanged();
    }
    return;
  }
  auto* go = dynamic_cast<GameObject*>(object);
  if (!go) return;
  std::vector<GameObject*> subtree;
  CollectSubtree(go, subtree);
  // The whole subtree is marked before the first callback: a pending object cannot be switched on
  // again, and a Destroy on it does nothing.
  for (GameObject* g : subtree) g->pendingDestroy_ = true;
  // OnDisable for everything that was enabled, then OnDestroy for everything woken.
  ApplyActivation(*this, go, false);
  for (GameObject* g : subtree) {
    auto& comps = GameObjectAccess::Components(g);
    // By index: an OnDestroy may add components.
    for (size_t i = 0; i < comps.size(); ++i) TearDownComponent(comps[i].get());
  }
  // Systems are told while the objects and their components still exist, so they can read them as
  // they let go.
  for (auto& s : m.systems) {
    for (GameObject* g : subtree) s.system->OnObjectDestroyed(g);
  }
  // Unhook from the hierarchy. Children added by an OnDestroy are collected again.
  Transform* t = go->transform();
  if (Transform* p = t->parent()) {
    auto& siblings = p->ChildrenMutable();
    siblings.erase(std::remove(siblings.begin(), siblings.end(), t), siblings.end());
  } else {
    DetachRoot(go);
  }
  subtree.clear();
  CollectSubtree(go, subtree);
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    GameObject* g = *it;
    const uint32_t at = GameObjectAccess::OwnedIndex(g);
    if (at >= m.owned.size() || m.owned[at].get() != g) continue;
    std::unique_ptr<GameObject> dying = std::move(m.owned[at]);
    // The last entry fills the gap: with 5 objects, freeing slot 1 moves the one in slot 4 there
    // and sets its index to 1. If the freed object is itself last, nothing moves.
    if (at + 1 != m.owned.size()) {
      m.owned[at] = std::move(m.owned.back());
      GameObjectAccess::OwnedIndex(m.owned[at].get()) = at;
    }
    m.owned.pop_back();
    // Components go before the transform, so they can still read it while freed.
    auto& comps = GameObjectAccess::Components(g);
    while (comps.size() > 1) comps.pop_back();
    GameObjectAccess::ComponentsChanged();
    dying.reset();
  }
}

void World::DestroyRoots(Scene& scene) {
  // By handle: a callback may destroy another root first.
  std::vector<RefBase> roots;
  scene.ForEachRoot([&](GameObject* r) {
    roots.emplace_back(r);
    return true;
  });
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
    if (Object* o = it->GetObject()) DestroyImmediate(o);
  }
}

void World::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // The whole tree moves, not just the given object: a call on a button deep in a canvas keeps the
  // canvas too.
  GameObject* root = object->transform()->root()->gameObject();
  if (GameObjectAccess::SceneOf(root) == &persistent_) return;
  // A root outside the active scene stays where it is.
  if (GameObjectAccess::SceneOf(root) != active_.get()) return;
  DetachRoot(root);
  AttachRoot(root, &persistent_);
}

void World::ForEachObject(const std::function<bool(GameObject*)>& visit, bool includeInactive) const {
  // Parents come before children. False from `visit` ends the whole search, while an inactive
  // object returns true: its subtree is skipped and its siblings still get their turn.
  std::function<bool(GameObject*)> walk = [&](GameObject* go) {
    if (!includeInactive && !go->activeInHierarchy()) return true;
    if (!visit(go)) return false;
    // A copy, so a visit that adds or moves children does not upset the loop.
    const auto children = go->transform()->Children();
    for (Transform* c : children) {
      if (!walk(c->gameObject())) return false;
    }
    return true;
  };
  for (const Scene* s : {static_cast<const Scene*>(active_.get()), &persistent_}) {
    const auto roots = s->Roots();
    for (GameObject* r : roots) {
      if (!walk(r)) return;
    }
  }
}

GameObject* World::FindByPath(std::string_view path) const {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  // "/Canvas/Dialog/Ok" splits into "Canvas" and "Dialog/Ok". Without a slash the rest is empty
  // and the root itself is the answer.
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  for (const Scene* s : {static_cast<const Scene*>(active_.get()), &persistent_}) {
    GameObject* found = nullptr;
    s->ForEachRoot([&](GameObject* r) {
      if (r->name() != first) return true;
      if (rest.empty()) found = r;
      else if (Transform* t = r->transform()->Find(rest)) found = t->gameObject();
      // Roots may share a name, so one that lacks the wanted child does not end the search.
      return found == nullptr;
    });
    if (found) return found;
  }
  return nullptr;
}

}  // namespace engine
