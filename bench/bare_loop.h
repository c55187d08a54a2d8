#pragma once
// The baseline of the frame loop: virtual Update calls through a plain
// vector of base pointers. The loop is compiled in a file of its own that
// sees no derived class, so every call stays a real virtual call, as the
// engine's are. Each object carries the same own fields as the benchmark's
// component, and nothing of the engine.
#include <memory>
#include <vector>

namespace bench {

class BareBase {
 public:
  virtual ~BareBase() = default;
  virtual void Update() = 0;
};

std::vector<std::unique_ptr<BareBase>> MakeBareObjects(int count);
void RunBareLoop(const std::vector<BareBase*>& objects);

}  // namespace bench
