#pragma once
// The frame system that owns and advances the tweens of the world.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>
#include "platform/engine/world.h"
#include "platform/tween/tween.h"

namespace engine {

struct TweenStatus {
  bool active = true;
  bool complete = false;
};

class TweenSystem final : public EngineSystem {
 public:
  static std::vector<FrameSlot> Slots() { return {FrameSlot::AfterRoutines}; }
  static int Order() { return 0; }

  ~TweenSystem() override;  // handles still held read as ended

  TweenHandle Add(Tween::Starter start, float duration, const RefBase& owner);
  void Run(FrameSlot slot) override;

  // Handle operations; unknown or ended ids are ignored.
  void SetEase(uint64_t id, Ease ease);
  void SetRealTime(uint64_t id, bool realTime);
  void SetDelay(uint64_t id, float seconds);
  void SetOnComplete(uint64_t id, std::function<void()> callback);
  void Kill(uint64_t id, bool complete);
  int KillAll(const Object* target, bool complete);
  void Clear();

 private:
  struct Record {
    uint64_t id = 0;
    Tween::Starter start;
    Tween::Applier apply;
    RefBase owner;
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    bool realTime = false;
    bool started = false;
    int64_t madeInFrame = 0;  // that frame's time is not counted
    double elapsed = 0;       // since it was made, delay included
    std::function<void()> onComplete;
    std::shared_ptr<TweenStatus> status;
  };
  Record* Find(uint64_t id);
  void Advance(Record& r);
  // Applies eased progress; false (logged) when the target's code threw.
  bool Apply(Record& r, float progress);
  // Marks it complete, then runs its callback.
  void Finish(Record& r);
  // Ends it with no callback.
  void End(Record& r);
  // Kill: with complete, the end value and the callback first.
  void Complete(Record& r, bool complete);
  bool OwnerGone(const Record& r) const { return r.owner.IsSet() && !r.owner.GetObject(); }
  void Prune();

  std::vector<std::unique_ptr<Record>> tweens_;
  int stepping_ = 0;
};

}  // namespace engine
