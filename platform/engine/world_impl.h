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

// Components of one callback kind, kept in creation order. Changes made
// while the list is being walked take effect when the walk ends.
class CallList {
 public:
  void Add(Component* c, uint64_t seq);
  void Remove(Component* c, uint64_t seq);
  template <class F>
  void ForEach(F&& f) {
    ++walking_;
    for (size_t i = 0; i < items_.size(); ++i) {
      if (Component* c = items_[i].c) f(c);
    }
    if (--walking_ == 0) Settle();
  }
  size_t Size() const { return items_.size(); }
  void Clear() { items_.clear(); pending_.clear(); holes_ = false; }

 private:
  struct Item {
    uint64_t seq;
    Component* c;
  };
  void Insert(Item item);
  void Settle();
  std::vector<Item> items_;
  std::vector<Item> pending_;
  int walking_ = 0;
  bool holes_ = false;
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
  std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> owned;
  uint64_t nextSequence = 1;

  CallList updates, fixedUpdates, lateUpdates, guiPasses;
  std::vector<Component*> startQueue;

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
};

// Frame steps implemented next to the state they work on.
void RunRoutineStep(World& w, World::Impl& m, bool endOfFrame);
void RunInvokeStep(World::Impl& m);
void RunEndOfFrame(World& w, World::Impl& m);
GameObject* CreateInert(World::Impl& m, World& w, std::string name, Transform* parent, Scene* scene);

}  // namespace engine
