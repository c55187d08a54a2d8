// Apart from the objects' class, so that the compiler cannot see past the call.
#include "bench/bare_loop.h"

namespace bench {

void RunBareLoop(const std::vector<BareBase*>& objects) {
  for (BareBase* o : objects) o->Update();
}

}  // namespace bench
