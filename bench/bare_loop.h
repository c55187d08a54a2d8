#pragma once
// The baseline of the frame loop: virtual Update calls through a plain
// vector of base pointers, compiled in its own file so the calls stay
// virtual. Each object carries the same own fields as the benchmark's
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
