#pragma once
// What the two third-person orbit cameras share: their editor-visible
// settings, the target operations the player's behaviours steer them by,
// the placement when they wake, and the shape of their frame. Every frame
// the look input turns into a yaw and a pitch (the pitch kept inside its
// limits), the camera is pulled in toward a pivot above the player while
// scene geometry blocks the view, the offsets ease toward their targets, and
// the field of view eases toward its target.
#include <string>
#include "platform/core/math.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/type_registry.h"

namespace engine {
struct RaycastHit;
}

namespace game {
using namespace engine;

class OrbitCamBase : public Component {
 public:
  static void Describe(TypeBuilder<OrbitCamBase>& t);

  // Editor-visible.
  Ref<Transform> player;          // the player the camera orbits
  Vector3 pivotOffset{0, 1.7f, 0};  // above the player, turned with the yaw
  Vector3 camOffset{0.4f, 0, -2};   // from the pivot, turned with yaw and pitch
  float smooth = 10;                // offsets ease by smooth x frame time per frame
  float horizontalAimingSpeed = 6;  // degrees per unit of input
  float verticalAimingSpeed = 6;
  float maxVerticalAngle = 30;  // looking up
  float minVerticalAngle = -60;
  std::string XAxis = "Analog X";  // the analog look axes, read as rates
  std::string YAxis = "Analog Y";

  float GetH() const { return angleH; }
  virtual void SetTargetOffsets(Vector3 newPivotOffset, Vector3 newCamOffset);
  virtual void ResetTargetOffsets();
  void SetXCamOffset(float x) { targetCamOffset.x = x; }
  void SetYCamOffset(float y) { targetCamOffset.y = y; }
  void ResetYCamOffset() { targetCamOffset.y = camOffset.y; }
  void SetFOV(float customFOV) { targetFOV = customFOV; }
  void ResetFOV() { targetFOV = defaultFOV; }
  void SetMaxVerticalAngle(float angle) { targetMaxVerticalAngle = angle; }
  void ResetMaxVerticalAngle() { targetMaxVerticalAngle = maxVerticalAngle; }
  // How far the eased pivot still is from the given pivot offset.
  float GetCurrentPivotMagnitude(Vector3 finalPivotOffset) const {
    return (finalPivotOffset - smoothPivotOffset).Magnitude();
  }

  void Awake() override;
  void Update() override;

 protected:
  // The steps in which the two cameras differ, in frame order.
  virtual void ReadLookInput(float dt) = 0;
  // After the pitch is clamped: recoil, direction lock, horizontal clamp.
  virtual void AdjustAngles(float /*dt*/) {}
  // The longest camera offset from `base` (the pivot) that sees the player.
  virtual Vector3 FreeCamOffset(Vector3 base, Quaternion aimRotation) = 0;
  // Eases the offsets toward the pivot target and `freeOffset` by `t`.
  virtual void EaseOffsets(Vector3 freeOffset, float t);
  virtual void AfterPlacement(float /*dt*/) {}
  virtual void AfterWake() {}

  // A hit that blocks the view: not the player, not `alsoIgnored`, and a solid collider.
  bool Blocks(const RaycastHit& hit, const Transform* alsoIgnored) const;

  float angleH = 0;  // yaw
  float angleV = 0;  // pitch; positive looks up
  Ref<Transform> cam;
  Vector3 smoothPivotOffset, smoothCamOffset;
  Vector3 targetPivotOffset, targetCamOffset;
  float defaultFOV = 60;
  float targetFOV = 60;
  float targetMaxVerticalAngle = 30;
};

}  // namespace game
