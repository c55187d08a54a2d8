#pragma once
// Private state of the world, shared by the world_*.cpp files.
#include <deque>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>
#include "platform/engine/scene_manager.h"
#include "platform/engine/world.h"

namespace engine {

// Started components of one callback kind, kept in creation order: the
// frame's loop reads only this list and each component's own call. Changes
// made while the list is being walked take effect when the walk ends; a
// removal leaves a hole, and the list closes up once half of it is holes.
class CallList {
 public:
  void Add(Component* c, uint64_t seq);
  void Remove(Component* c, uint64_t seq);
  template <class F>
  void ForEach(F&& f) {
    ++walking_;
    // The components lie wherever they were allocated: ask for the ones a
    // few calls ahead while this one runs, so the call finds its object in cache.
    constexpr size_t kAhead = 8;
    for (size_t i = 0; i < items_.size(); ++i) {
      if (i + kAhead < items_.size()) __builtin_prefetch(items_[i + kAhead].c);
      if (Component* c = items_[i].c) f(c);
    }
    if (--walking_ == 0) Settle();
  }
  void Clear() { items_.clear(); pending_.clear(); holes_ = 0; }

 private:
  struct Item {
    uint64_t seq;
    Component* c;
  };
  void Insert(Item item);
  void Settle();
  void CloseUp();
  std::vector<Item> items_;
  std::vector<Item> pending_;
  int walking_ = 0;
  size_t holes_ = 0;
};

struct RoutineRecord {
  uint64_t id = 0;
  Routine::Handle handle;
  RefBase host;
  bool executing = false;
  bool dead = false;
};

struct InvokeRecord {
  RefBase target;
  std::string method;
  double due = 0;
  double repeat = 0;
  uint64_t seq = 0;
  int64_t frame = 0;
  bool cancelled = false;
};

struct DelayedDestroy {
  RefBase target;
  double due = 0;
};

struct SystemEntry {
  std::unique_ptr<EngineSystem> system;
  std::vector<FrameSlot> slots;
  int order = 0;
  size_t seq = 0;
};

struct World::Impl {
  // Every object; each knows its place here, so adding and removing one is constant time.
  std::vector<std::unique_ptr<GameObject>> owned;
  uint64_t nextSequence = 1;

  CallList updates, fixedUpdates, lateUpdates, guiPasses;
  // Components waiting for their Start, by handle: one destroyed meanwhile reads empty.
  std::vector<RefBase> startQueue;
  size_t startQueueGone = 0;  // entries whose component left before its Start

  std::vector<std::unique_ptr<RoutineRecord>> routines;
  std::unordered_map<uint64_t, RoutineRecord*> routineById;
  uint64_t nextRoutineId = 1;
  int routineWalk = 0;

  std::vector<InvokeRecord> invokes;
  uint64_t nextInvokeSeq = 1;

  std::vector<RefBase> destroyQueue;
  std::vector<DelayedDestroy> delayedDestroys;

  std::vector<SystemEntry> systems;
  std::vector<EngineSystem*> dueSystems;  // scratch of one slot's walk

  double fixedAccumulator = 0;

  // Scene switching.
  std::string pendingLoad;
  bool hasPendingLoad = false;
  struct AsyncLoad {
    std::shared_ptr<AsyncOperation> op;
    std::unique_ptr<Scene> staged;  // built, inert, waiting for activation
  };
  std::deque<AsyncLoad> asyncLoads;  // the front one progresses

  Scene templates;  // inert template roots, never woken
  std::unordered_map<std::string, GameObject*> templateByName;
  std::vector<std::string> templatesLoading;  // the chain being read, outermost first
  // Each template as a scene file's instance reads it: written once, at its
  // first instance, from the objects built from its file.
  struct TemplateForm {
    RefBase root;  // a root destroyed and another made at its address does not share the form
    Value form;
  };
  std::unordered_map<const GameObject*, TemplateForm> templateForms;
};

// Frame steps implemented next to the state they work on.
void RunRoutineStep(World& w, World::Impl& m, bool endOfFrame);
void RunInvokeStep(World::Impl& m);
void RunEndOfFrame(World& w, World::Impl& m);
GameObject* CreateInert(World::Impl& m, World& w, std::string name, Transform* parent, Scene* scene);

}  // namespace engine
