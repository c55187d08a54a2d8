#pragma once
// The physics benchmarks' baseline: the same city built directly on Bullet,
// with the engine's solver settings (default solver, dynamic AABB tree,
// fixed objects' bounds not refreshed, sleeping thresholds 0.1, one
// substep of the fixed delta), and nothing around it.
#include <memory>
#include <vector>
#include "bench/city_layout.h"

namespace bench {

class RawBulletCity {
 public:
  explicit RawBulletCity(const CityLayout& layout);
  ~RawBulletCity();
  void Place(const std::vector<Drop>& drops);
  void StopAll();
  void Step(float dt);
  int AwakeBodies() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace bench
