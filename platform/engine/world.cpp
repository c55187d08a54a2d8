#include "platform/engine/world.h"

#include <algorithm>
#include "platform/core/log.h"
#include "platform/engine/layer_collisions.h"
#include "platform/engine/main_thread.h"
#include "platform/engine/platform_types.h"
#include "platform/engine/run_clock.h"
#include "platform/engine/time.h"
#include "platform/engine/type_registry.h"
#include "platform/engine/world_impl.h"

namespace engine {

// ---- CallList ----

void CallList::Add(Component* c, uint64_t seq) {
  if (walking_ > 0) {
    pending_.push_back({seq, c});
    return;
  }
  Insert({seq, c});
}

void CallList::Insert(Item item) {
  auto it = std::lower_bound(items_.begin(), items_.end(), item.seq,
                             [](const Item& a, uint64_t s) { return a.seq < s; });
  if (it != items_.end() && it->seq == item.seq) {
    if (!it->c && item.c) --holes_;
    it->c = item.c;
    return;
  }
  items_.insert(it, item);
}

void CallList::Remove(Component* c, uint64_t seq) {
  if (!pending_.empty()) std::erase_if(pending_, [c](const Item& i) { return i.c == c; });
  auto it = std::lower_bound(items_.begin(), items_.end(), seq, [](const Item& a, uint64_t s) { return a.seq < s; });
  if (it == items_.end() || it->seq != seq || !it->c) return;
  it->c = nullptr;
  ++holes_;
  if (walking_ == 0) CloseUp();
}

void CallList::CloseUp() {
  // Holes at the end go at once: a scene unloads from its last object.
  while (!items_.empty() && !items_.back().c) {
    items_.pop_back();
    --holes_;
  }
  if (holes_ * 2 > items_.size()) {
    std::erase_if(items_, [](const Item& i) { return i.c == nullptr; });
    holes_ = 0;
  }
}

void CallList::Settle() {
  CloseUp();
  if (!pending_.empty()) {
    auto pending = std::move(pending_);
    pending_.clear();
    for (const Item& i : pending) Insert(i);
  }
}

// ---- World ----

namespace {
// Never destroyed at exit: freeing live objects then would run their OnDisable
// and OnDestroy while the statics they use are already gone. A run ends its
// world itself (World::Reset); one that exits without doing so leaves it to the system.
std::unique_ptr<World>& Instance() {
  static auto* world = new std::unique_ptr<World>();
  return *world;
}
}  // namespace

World::World() : impl_(std::make_unique<Impl>()) {
  RegisterPlatformTypes();
  active_ = std::make_unique<Scene>();
  active_->name_ = "Untitled";
  active_->loaded_ = true;
  persistent_.name_ = "DontDestroyOnLoad";
  persistent_.loaded_ = true;
  impl_->templates.name_ = "Templates";
}

World& World::Get() {
  auto& w = Instance();
  if (!w) w.reset(new World());
  return *w;
}

void World::Reset() {
  auto& w = Instance();
  if (w) {
    w.reset();
  }
  Time::gameTime_ = Time::delta_ = Time::realTime_ = Time::realDelta_ = 0;
  Time::timeScale_ = 1;
  Time::fixedDelta_ = 0.02;
  Time::fixedTime_ = 0;
  Time::frameCount_ = 0;
  Time::inFixedStep_ = false;
  // Nothing another thread handed over is left for the new world.
  MainThread::DropAll();
  RunClock::Publish(0);
  LayerCollisions::Reset();
  w.reset(new World());
}

World::~World() {
  // Tear down as a scene unload would, so components release what they hold.
  DestroyRoots(*active_);
  DestroyRoots(persistent_);
  for (auto& a : impl_->asyncLoads) {
    if (a.staged) DestroyRoots(*a.staged);
  }
  DestroyRoots(impl_->templates);
  for (auto& r : impl_->routines) {
    if (r->handle) r->handle.destroy();
  }
  impl_->routines.clear();
  // Systems go last: components above may still have talked to them.
  for (auto it = impl_->systems.rbegin(); it != impl_->systems.rend(); ++it) it->system.reset();
}

void World::AddSystem(std::type_index key, std::unique_ptr<EngineSystem> system, std::vector<FrameSlot> slots,
                      int order) {
  systemsByType_[key] = system.get();
  SystemEntry e{std::move(system), std::move(slots), order, impl_->systems.size()};
  impl_->systems.push_back(std::move(e));
  std::stable_sort(impl_->systems.begin(), impl_->systems.end(),
                   [](const SystemEntry& a, const SystemEntry& b) { return a.order < b.order; });
}

void World::Guard(const char* what, const Component* who, const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    std::string where = who ? who->Type().name + "." + what + " on '" + who->name() + "'" : std::string(what);
    Log::Error(std::string("exception in ") + where + ": " + e.what(), who ? who->name() : std::string());
  }
}

namespace {
template <class F>
void GuardCall(const char* what, Component* c, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    World::Guard(what, c, [&] { throw; });
  }
}
}  // namespace

void World::Step(double realDelta) {
  if (realDelta < 0) realDelta = 0;
  inFrame_ = true;
  Impl& m = *impl_;

  // 1. Clocks; while suspended only the real one, and only the lifecycle
  // work of the hand-over, which may resume the app.
  Time::realDelta_ = realDelta;
  Time::realTime_ += realDelta;
  if (suspended_) {
    Time::delta_ = 0;
    MainThread::RunPosted(true);
    if (suspended_) {
      RunClock::Publish(Time::realTime_);
      inFrame_ = false;
      return;
    }
  }
  Time::delta_ = realDelta * Time::timeScale_;
  Time::gameTime_ += Time::delta_;
  ++Time::frameCount_;
  MainThread::RunPosted(false);

  // A system may be created while another runs (a collider enabled by a
  // tween's callback); the walk is over the systems as they were when it began.
  auto runSystems = [&](FrameSlot slot) {
    std::vector<EngineSystem*>& due = m.dueSystems;
    due.clear();
    for (auto& e : m.systems) {
      if (std::find(e.slots.begin(), e.slots.end(), slot) != e.slots.end()) due.push_back(e.system.get());
    }
    for (size_t i = 0; i < due.size(); ++i) due[i]->Run(slot);
  };

  // 2. Begin-frame systems.
  runSystems(FrameSlot::BeginFrame);

  // 3. Start.
  while (!m.startQueue.empty()) {
    auto queue = std::move(m.startQueue);
    m.startQueue.clear();
    m.startQueueGone = 0;
    for (const RefBase& r : queue) {
      auto* c = static_cast<Component*>(r.GetObject());
      if (!c) continue;
      c->inStartQueue_ = false;
      if (c->started_ || c->pendingDestroy_ || !c->isActiveAndEnabled()) continue;
      c->started_ = true;
      GuardCall("Start", c, [c] { c->Start(); });
      // Still enabled after its Start: from now on it gets its per-frame calls.
      if (c->onEnableCalled_ && !c->pendingDestroy_) JoinCallLists(c);
    }
  }

  // 4. Fixed steps: at most as many as cover a third of a second, so a long
  // frame cannot snowball.
  m.fixedAccumulator += Time::delta_;
  int budget = static_cast<int>(0.3334 / Time::fixedDelta_) + 1;
  while (m.fixedAccumulator + 1e-9 >= Time::fixedDelta_ && budget-- > 0) {
    m.fixedAccumulator -= Time::fixedDelta_;
    Time::fixedTime_ += Time::fixedDelta_;
    Time::inFixedStep_ = true;
    m.fixedUpdates.ForEach([](Component* c) {
      GuardCall("FixedUpdate", c, [c] { c->FixedUpdate(); });
    });
    runSystems(FrameSlot::FixedStep);
    Time::inFixedStep_ = false;
  }
  if (budget < 0) m.fixedAccumulator = 0;

  // 5. Update.
  m.updates.ForEach([](Component* c) {
    GuardCall("Update", c, [c] { c->Update(); });
  });

  // 6. Routines, then delayed calls.
  RunRoutineStep(*this, m, false);
  RunInvokeStep(m);

  // 7. Tweens and other after-routine systems.
  runSystems(FrameSlot::AfterRoutines);

  // 8. Animation.
  runSystems(FrameSlot::Animation);

  // 9. LateUpdate.
  m.lateUpdates.ForEach([](Component* c) {
    GuardCall("LateUpdate", c, [c] { c->LateUpdate(); });
  });
  runSystems(FrameSlot::Late);

  // 10. The immediate-mode interface pass.
  runSystems(FrameSlot::Gui);
  inGuiPass_ = true;
  m.guiPasses.ForEach([](Component* c) {
    GuardCall("OnGUI", c, [c] { c->OnGUI(); });
  });
  inGuiPass_ = false;

  // 11. End of frame.
  RunRoutineStep(*this, m, true);
  RunEndOfFrame(*this, m);
  runSystems(FrameSlot::EndFrame);
  // 12. Other threads see the run's clock move.
  RunClock::Publish(Time::realTime_);
  inFrame_ = false;
}

void World::RunFor(double seconds, double realDelta) {
  const double end = Time::realTime_ + seconds - 1e-9;
  while (Time::realTime_ < end) Step(realDelta);
}

void World::RunFrames(int frames, double realDelta) {
  for (int i = 0; i < frames; ++i) Step(realDelta);
}

namespace {
// Runs `call` on each component of the active objects (enabled ones only, if asked).
template <class F>
void SendToComponents(const World& w, const char* what, bool enabledOnly, F call) {
  w.ForEachObject(
      [&](GameObject* go) {
        for (const auto& c : go->Components()) {
          Component* comp = c.get();
          if (!enabledOnly || comp->enabled()) GuardCall(what, comp, [&] { call(comp); });
        }
        return true;
      },
      false);
}
}  // namespace

void World::SendApplicationPause(bool paused) {
  SendToComponents(*this, "OnApplicationPause", true, [paused](Component* c) { c->OnApplicationPause(paused); });
}

void World::SendApplicationFocus(bool hasFocus) {
  SendToComponents(*this, "OnApplicationFocus", true, [hasFocus](Component* c) { c->OnApplicationFocus(hasFocus); });
}

void World::SendApplicationQuit() {
  SendToComponents(*this, "OnApplicationQuit", false, [](Component* c) { c->OnApplicationQuit(); });
}

}  // namespace engine
