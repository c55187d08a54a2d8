#pragma once
// The physics benchmarks' city, as plain numbers: 2,000 buildings on a
// ground plane and 100 bodies dropped into the streets. Both the engine's
// world and the bare Bullet world are built from it, so they simulate the
// same scene step for step.
#include <cstdint>
#include <vector>
#include "platform/core/math.h"

namespace bench {

constexpr int kBlocksX = 50, kBlocksZ = 40;  // 2,000 buildings
constexpr float kBlock = 12;                 // a building of 8 x 8 and a street of 4
constexpr int kBodies = 100;
constexpr float kSphereRadius = 0.6f;
constexpr engine::Vector3 kCarSize{1.8f, 1.4f, 4.2f};
constexpr int kStepsPerDrop = 150;  // 3 seconds of simulation

// Fixed pseudo-random numbers, the same on every run.
class Numbers {
 public:
  float Next(float lo, float hi) {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return lo + (hi - lo) * static_cast<float>(state_ >> 40) / static_cast<float>(1u << 24);
  }

 private:
  uint64_t state_ = 12345;
};

struct Box {
  engine::Vector3 center, size;
};
struct Drop {
  engine::Vector3 position, velocity;
};

struct CityLayout {
  Box ground;
  std::vector<Box> buildings;
  Numbers numbers;

  CityLayout() {
    ground = {{kBlocksX * kBlock / 2, -0.5f, kBlocksZ * kBlock / 2}, {kBlocksX * kBlock, 1, kBlocksZ * kBlock}};
    for (int x = 0; x < kBlocksX; ++x) {
      for (int z = 0; z < kBlocksZ; ++z) {
        const float height = numbers.Next(6, 40);
        buildings.push_back({{(x + 0.5f) * kBlock, height / 2, (z + 0.5f) * kBlock}, {8, height, 8}});
      }
    }
  }
  // Body i is a sphere when odd, a car-sized box when even.
  static bool IsSphere(int i) { return i % 2 != 0; }
  // Into the streets, from some height, moving.
  std::vector<Drop> NextDrops() {
    std::vector<Drop> out;
    for (int i = 0; i < kBodies; ++i) {
      const float x = kBlock * static_cast<float>(static_cast<int>(numbers.Next(1, kBlocksX - 1)));
      Drop d;
      d.position = {x, numbers.Next(2, 12), numbers.Next(10, kBlocksZ * kBlock - 10)};
      d.velocity = {numbers.Next(-3, 3), 0, numbers.Next(-8, 8)};
      out.push_back(d);
    }
    return out;
  }
  engine::Vector3 StreetPoint(float y) {
    return {kBlock * static_cast<float>(static_cast<int>(numbers.Next(1, kBlocksX - 1))), y,
            numbers.Next(0, kBlocksZ * kBlock)};
  }
  engine::Vector3 Direction() {
    return engine::Vector3(numbers.Next(-1, 1), numbers.Next(-0.2f, 0.2f), numbers.Next(-1, 1)).Normalized();
  }
};

}  // namespace bench
