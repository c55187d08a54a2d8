#include "platform/sdk/sdk_runtime.h"

#include <utility>

#include "platform/core/log.h"
#include "platform/sdk/sdk_host.h"

namespace engine {

SdkRuntime::SdkRuntime(std::string name, std::function<void()> reset)
    : name_(std::move(name)), reset_(std::move(reset)), worker_(name_), channel_(MainThread::OpenChannel()) {
  SdkHost::Enrol(*this);
}

SdkRuntime::~SdkRuntime() {
  // Comes first so that SdkHost no longer lists this object while its parts go down.
  SdkHost::Withdraw(*this);
  worker_.Shutdown();
  MainThread::Drop(channel_);
}

void SdkRuntime::Shutdown() {
  if (!BeginShutdown()) return;
  Join();
  FinishShutdown();
}

bool SdkRuntime::BeginShutdown() {
  // A thread cannot join itself, so the request is turned away here.
  if (worker_.OnWorkerThread()) {
    Log::Error(name_ + ": Shutdown called from a completion; ignored");
    return false;
  }
  return worker_.BeginShutdown();
}

void SdkRuntime::FinishShutdown() {
  // Raised before reset_ runs, so objects of the earlier run already count as dead by then.
  generation_.fetch_add(1);
  worker_.Reopen();
  MainThread::Drop(channel_);
  if (reset_) reset_();
}

}  // namespace engine
