#include "platform/animation/name_hash.h"

#include <bit>
#include <cstdint>

namespace engine {

int AnimatorNameHash(std::string_view name) {
  // FNV-1a: cheap, and stable across runs and platforms.
  uint32_t h = 2166136261u;
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return std::bit_cast<int32_t>(h);
}

}  // namespace engine
