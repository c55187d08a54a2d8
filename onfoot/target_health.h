#pragma once
// A pop-up target of the course: it lies down (dead) or stands, turning
// smoothly toward either. Any hit fells a standing target; a boss carries a
// health bar and falls only once its health is used up by hits taken while
// it stands fully upright, so a boss that is still rising cannot be felled.
#include "onfoot/health_manager.h"
#include "platform/engine/asset.h"
#include "platform/ui/rect_transform.h"

namespace game {

class TargetHealth : public HealthManager {
 public:
  static void Describe(TypeBuilder<TargetHealth>& t) {
    t.Inherit<HealthManager>();
    t.Field("boss", &TargetHealth::boss);
    t.Field("toggleSound", &TargetHealth::toggleSound);
    t.Field("totalHealth", &TargetHealth::totalHealth);
    t.Field("health", &TargetHealth::health);
    t.Method("Kill", &TargetHealth::Kill);
    t.Method("Revive", &TargetHealth::Revive);
  }

  static constexpr float kDefaultTotalHealth = 80;

  bool boss = false;
  AudioClip toggleSound;  // when it falls or rises
  Vector3 targetRotation;  // local Euler angles it turns toward: x -90 lying, 0 standing
  float health = 0;        // boss only
  float totalHealth = kDefaultTotalHealth;
  Ref<RectTransform> healthBar;  // boss only: the child "Health/Bar"
  float originalBarScale = 0;    // the bar's full width

  bool IsDead() const { return dead; }

  void Awake() override;
  void Update() override;
  void TakeDamage(Vector3 location, Vector3 direction, float damage, Collider* bodyPart,
                  GameObject* origin) override;
  void Kill();
  void Revive();

 private:
  // The bar's frame, the parent of the bar; null without a bar.
  GameObject* BarFrame() const;
  void UpdateHealthBar();
  // Its local x angle, truncated to whole degrees, reads 0; while it rises
  // from lying it reads 359 until it has settled.
  bool StandsUpright() const;
};

}  // namespace game
