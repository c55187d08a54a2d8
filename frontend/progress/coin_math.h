#pragma once
// Coin sums stop at the ends of the stored 32-bit range instead of wrapping.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

inline int32_t SaturatingAdd(int32_t balance, int64_t amount) {
  const int64_t sum = static_cast<int64_t>(balance) + amount;
  return static_cast<int32_t>(
      std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace game
