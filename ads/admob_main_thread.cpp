#include "ads/admob_main_thread.h"

#include "platform/engine/main_thread.h"
#include "platform/sdk/sdk_host.h"

namespace game::AdmobMainThread {
namespace {

engine::MainThread::Channel Channel() {
  static const engine::MainThread::Channel channel = [] {
    const engine::MainThread::Channel opened = engine::MainThread::OpenChannel();
    // Late callbacks of a shut-down SDK must not reach the game.
    engine::SdkHost::AddReset([opened] { engine::MainThread::Drop(opened); });
    return opened;
  }();
  return channel;
}

}  // namespace

void Post(std::function<void()> work) { engine::MainThread::Post(Channel(), std::move(work)); }

}  // namespace game::AdmobMainThread
