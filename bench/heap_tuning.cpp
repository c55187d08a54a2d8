// Freed memory stays with the benchmark process. Without this, the frees
// of one side of a pair (a baseline's whole document) hand pages back to
// the system, and the other side pays for faulting them in again: a cost of
// the pairing, not of what is measured.
#include <malloc.h>

namespace {
const bool kHeapKept = [] {
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);  // the largest glibc takes
  return true;
}();
}  // namespace
