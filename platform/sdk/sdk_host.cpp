#include "platform/sdk/sdk_host.h"

#include <mutex>
#include <vector>

#include "platform/core/log.h"
#include "platform/sdk/sdk_runtime.h"

namespace engine::SdkHost {
namespace {

struct HostState {
  std::mutex mutex;
  std::vector<SdkRuntime*> runtimes;
  std::vector<std::function<void()>> resets;
};

HostState& State() {
  // Never destroyed, like the stand-ins that enrol here.
  static HostState* state = new HostState;
  return *state;
}

std::vector<SdkRuntime*> Runtimes() {
  HostState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.runtimes;
}

}  // namespace

void Enrol(SdkRuntime& runtime) {
  HostState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.runtimes.push_back(&runtime);
}

void Withdraw(SdkRuntime& runtime) {
  HostState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  std::erase(s.runtimes, &runtime);
}

void AddReset(std::function<void()> reset) {
  HostState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.resets.push_back(std::move(reset));
}

bool SettleAll(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    const std::vector<SdkRuntime*> runtimes = Runtimes();
    uint64_t before = 0, after = 0;
    // Suppose A settles, then a completion in B gives A new work: the total has risen by the end
    // of the pass, so another pass is made.
    for (SdkRuntime* r : runtimes) before += r->Completed();
    for (SdkRuntime* r : runtimes) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (!r->Settle(left.count() > 0 ? left : std::chrono::milliseconds(0))) {
        Log::Warning(r->Name() + ": still busy after waiting for it between frames");
        return false;
      }
    }
    for (SdkRuntime* r : runtimes) after += r->Completed();
    // A pass in which nothing ran means no completion handed another stand-in new work.
    if (after == before) return true;
  }
}

void ShutdownAll() {
  std::vector<SdkRuntime*> stopping;
  for (SdkRuntime* r : Runtimes()) {
    if (r->BeginShutdown()) stopping.push_back(r);
  }
  // Joining all before resetting any means that none of these workers is still running when the
  // first state is reset.
  for (SdkRuntime* r : stopping) r->Join();
  for (SdkRuntime* r : stopping) r->FinishShutdown();
  std::vector<std::function<void()>> resets;
  {
    HostState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Copied, not moved out: shared parts register their reset once per process, and it has to run
    // at later shutdowns too.
    resets = s.resets;
  }
  for (const auto& reset : resets) reset();
}

}  // namespace engine::SdkHost
