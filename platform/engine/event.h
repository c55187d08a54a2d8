#pragma once
// A component's event: handlers added in code and raised by the component
// ("CheckpointActivated", "KeyPressed"). A handler that belongs to another
// component should hold that component by a Ref and do nothing once it is
// gone. Handlers may add or remove handlers while the event is raised; the
// change shows from the next raise. Main thread only.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = uint64_t;  // 0 is never given out

  Token Add(Handler handler) {
    handlers_.emplace_back(++lastToken_, std::move(handler));
    return lastToken_;
  }
  void Remove(Token token) {
    std::erase_if(handlers_, [token](const auto& h) { return h.first == token; });
  }
  bool HasHandlers() const { return !handlers_.empty(); }
  size_t HandlerCount() const { return handlers_.size(); }

  void Raise(Args... args) const {
    const auto handlers = handlers_;  // as they were when raised
    for (const auto& h : handlers) h.second(args...);
  }

 private:
  std::vector<std::pair<Token, Handler>> handlers_;
  Token lastToken_ = 0;
};

}  // namespace engine
