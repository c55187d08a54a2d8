/*
 * Turns hits into the falling and rising of a course target. Awake leaves it dead and lying,
 * Revive stands it up, and TakeDamage fells it through Kill. Kill and Revive set the flag and the
 * wanted angle while Update does the turning, so IsDead changes at once and the body follows over
 * the next frames. A boss shows its bar from Revive until Kill.
 */
#include "onfoot/target_health.h"

#include <algorithm>
#include <cmath>
#include "platform/audio/audio_source.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

namespace game {

void TargetHealth::Awake() {
  const Vector3 e = transform()->localEulerAngles();
  targetRotation = Vector3(-90, e.y, e.z);
  // UpdateHealthBar divides by totalHealth, so it must not be zero.
  if (!std::isfinite(totalHealth) || totalHealth <= 0) {
    Debug::LogError("TargetHealth: totalHealth " + ToString(totalHealth) + " is not a positive number; " +
                        ToString(kDefaultTotalHealth) + " is used",
                    this);
    totalHealth = kDefaultTotalHealth;
  }
  if (boss) {
    Transform* bar = transform()->Find("Health/Bar");
    healthBar = bar ? bar->GetComponent<RectTransform>() : nullptr;
    if (RectTransform* b = healthBar.get()) {
      originalBarScale = b->sizeDelta().x;
      BarFrame()->SetActive(false);
    } else {
      Debug::LogError("TargetHealth: the boss has no health bar at Health/Bar", this);
    }
  }
  dead = true;
  health = totalHealth;
}

void TargetHealth::Update() {
  // Covers a share of the remaining turn, so it slows toward the end: at 50 frames a second the
  // share is 0.2, and 90 degrees left become 72, then 57.6.
  transform()->SetLocalRotation(
      Quaternion::Slerp(transform()->localRotation(), Quaternion::Euler(targetRotation), 10 * Time::deltaTime()));
}

void TargetHealth::TakeDamage(Vector3, Vector3, float damage, Collider*, GameObject*) {
  if (boss) {
    // A NaN would stay in health until Revive, and as NaN <= 0 is false, the boss could not fall.
    if (!std::isfinite(damage)) return;
    health -= damage;
    UpdateHealthBar();
    // From 80 health, two hits of 50 leave -20; if the boss is not upright at the second, it takes
    // a further hit once it stands.
    if (health <= 0 && StandsUpright()) Kill();
  } else if (!dead) {
    Kill();
  }
}

void TargetHealth::Kill() {
  if (GameObject* frame = boss ? BarFrame() : nullptr) frame->SetActive(false);
  dead = true;
  targetRotation.x = -90;
  if (toggleSound) AudioSource::PlayClipAtPoint(toggleSound, transform()->position());
}

void TargetHealth::Revive() {
  if (boss) {
    health = totalHealth;
    if (GameObject* frame = BarFrame()) frame->SetActive(true);
    UpdateHealthBar();
  }
  dead = false;
  targetRotation.x = 0;
  if (toggleSound) AudioSource::PlayClipAtPoint(toggleSound, transform()->position());
}

GameObject* TargetHealth::BarFrame() const {
  RectTransform* bar = healthBar.get();
  Transform* frame = bar ? bar->transform()->parent() : nullptr;
  return frame ? frame->gameObject() : nullptr;
}

void TargetHealth::UpdateHealthBar() {
  RectTransform* bar = healthBar.get();
  if (!bar) return;
  // Health goes on falling below 0 while a boss cannot be felled; its bar stops at empty.
  const float width = std::max(0.0f, originalBarScale * health / totalHealth);
  // At 20 of 80 health a bar 200 wide shrinks to 50.
  bar->SetSizeDelta({width, bar->sizeDelta().y});
}

bool TargetHealth::StandsUpright() const {
  return static_cast<int>(transform()->localEulerAngles().x) == 0;
}

}  // namespace game
