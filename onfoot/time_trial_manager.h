#pragma once
// The course's time trial, on the object named "Timer": the run's time in
// its child label "Current" and the best time in "Best", both shown from the
// first start. Times count game time, so a paused game does not count. The
// best time is kept as the stored preference "bestTime".
#include <optional>
#include <string>
#include "platform/engine/component.h"
#include "platform/engine/type_registry.h"
#include "platform/ui/text.h"

namespace game {
using namespace engine;

class TimeTrialManager : public Component {
 public:
  static void Describe(TypeBuilder<TimeTrialManager>& t) {
    t.Field("bestTime", &TimeTrialManager::bestTime);
    t.Field("totalTime", &TimeTrialManager::totalTime);
    t.Field("isTimerRunning", &TimeTrialManager::isTimerRunning);
    t.Method("StartTimer", &TimeTrialManager::StartTimer);
    t.Method("EndTimer", &TimeTrialManager::EndTimer);
  }

  static constexpr const char* kBestTimeKey = "bestTime";

  float bestTime = 0;   // seconds; 0 means none yet
  float totalTime = 0;  // of the last finished run
  float startTime = 0;  // game time the run started at
  Ref<Text> bestTimeLabel;
  Ref<Text> currentTimeLabel;
  bool isTimerRunning = false;

  bool IsRunning() const { return isTimerRunning; }

  void Awake() override;
  void Update() override;
  void StartTimer();
  // Ends the run being timed; with none running there is nothing to end.
  void EndTimer();

 private:
  // The stored best time; nothing when none is stored or the stored one is
  // no time at all (negative, not finite, text: logged).
  std::optional<float> StoredBestTime() const;
  static void Show(const Ref<Text>& label, bool shown);
  static void Write(const Ref<Text>& label, const std::string& text);
};

}  // namespace game
