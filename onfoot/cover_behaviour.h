#pragma once
// Taking cover behind walls and low obstacles. The player looks at a wall;
// once the search has found cover for a while without a break, a path line
// on the ground and a cover sign show the way, and releasing the cover
// button runs the character along the navigation mesh to the wall. In cover
// the character keeps its back to the wall, slides along it with the
// horizontal input, crouches behind low cover and stops at dead ends; at the
// ends of the wall it can peek (the camera shifts to that side and the
// animator's "Corner" lets aiming lean out), turn the corner, change to a
// nearby cover or vault over low cover. Signs in the world show what the
// button will do.
#include <cstdint>
#include <string>
#include <vector>
#include "onfoot/cover_actions.h"
#include "onfoot/generic_behaviour.h"
#include "platform/engine/layer_mask_field.h"
#include "platform/navigation/nav_mesh_path.h"
#include "platform/physics/raycast_hit.h"

namespace engine {
class Animator;
class CapsuleCollider;
class LineRenderer;
}  // namespace engine

namespace game {

class ThirdPersonOrbitCam;

class CoverBehaviour : public GenericBehaviour {
 public:
  static void Describe(TypeBuilder<CoverBehaviour>& t);

  // Editor-visible.
  std::string coverButton = "Fire3";  // its release takes, leaves or acts in cover
  float camCornerOffset = 1;          // sideways camera offset while peeking
  float orientationSmooth = 0.3f;     // share of the turn per physics step
  float crouchSmooth = 0.1f;          // damping time of "Crouch"
  float searchForCoverDist = 7.5f;
  float showPathDelay = 1.5f;         // seconds of cover in view before the path shows
  float castOriginHeight = 0.3f;      // of the corner test ray, above the feet
  Color pathColor{0, 1, 1, 0.3f};
  Ref<GameObject> coverSign;
  Ref<GameObject> turnCoverSign;
  Ref<GameObject> changeCoverSign;
  Ref<GameObject> jumpCoverSign;
  LayerMaskField coverMask = LayerMaskField::OfLayers({8, 10});

  // Animation events of the vault and of the change of cover.
  void StartJumpOver();
  void EndJumpOver();
  void EndChangeCover();

  void LocalFixedUpdate() override;
  void LocalLateUpdate() override;
  void OnOverride() override;

  void Start() override;
  void Update() override;

 private:
  // ---- The search and the way to the wall (cover_search.cpp) ----
  bool HasPossibleCover(Vector3 rayTarget, RaycastHit& hit);
  bool CanTakeCover() const;
  bool HandleNavPath();
  bool DrawPath(Vector3 destination);
  Vector3 ClosestNavMeshPoint(Vector3 naivePoint) const;
  void DrawSign(GameObject* sign, Vector3 destination, Vector3 normal, float xRot, int direction, bool reScale);
  void UndrawSign(GameObject* sign);
  void UndrawPath();
  LineRenderer* PathLine();

  // ---- In cover (cover_in_cover.cpp) ----
  void HandleCoverActions();
  void NavigateToCover();
  void StartTakeCover();
  void CoverManagement();
  void UpdateCoverParameters(Vector3 direction);
  void CheckForCorners();
  void DeadEndManagement(const Ray& ray);
  void TurnCoverManagement();
  bool CanChangeCover(const Ray& ray, RaycastHit& hit);
  bool CanTurnCover(const Ray& ray, RaycastHit& hit);
  void JumpCoverManagement();
  float AdjustCoverEnd(float beginDist);
  void JumpOverMatchTarget();
  void EndCover();
  void SetCrouchStatus(bool crouch);
  void Rotating(Vector3 direction);

  // ---- Shared ----
  Vector3 GetCamTarget() const;
  bool InPLayerFOV(Vector3 rayTarget, bool reverse) const;
  bool InFOV(Vector3 direction, Vector3 rayTarget, bool reverse) const;
  bool NotSameCover(const RaycastHit& hit) const;
  Vector3 Position() const;
  Vector3 WallNormal() const { return coverWall.normal; }
  float Radius() const;
  Animator* Anim() const;
  ThirdPersonOrbitCam* Cam() const;
  bool Ready() const;

  bool takeCover = false;
  bool isCovering = false;
  bool possibleCover = false;
  bool isAiming = false;
  RaycastHit coverWall;
  RaycastHit projectedCoverWall;
  uint64_t currentCoverID = 0;  // of the object covered behind; 0 when none
  float coverDist = 0.4f;       // arrival and closeness distance
  Vector3 shift;                // along the wall toward the pushed side
  NavMeshPath path;
  std::vector<Vector3> navPath;
  Ref<LineRenderer> line;
  bool navToDest = false;
  size_t wayPointIndex = 0;
  int coveringBool = 0, aimBool = 0, crouchFloat = 0, cornerBool = 0, changeCoverBool = 0, jumpCoverBool = 0,
      jumpBool = 0;
  bool isCrouching = false;
  float standingHeight = 0;
  bool corner = false;
  CoverActions possibleAction = CoverActions::NONE;
  CoverActions currentAction = CoverActions::NONE;
  float maxJumpCoverDist = 0;
  Vector3 jumpCoverEnd;
  float horizontalClampAngle = 50;
  float showPathTimer = 0;
  Ref<CapsuleCollider> col;
  bool started_ = false;
  // The run's headway toward its current waypoint.
  float runClosest_ = Mathf::Infinity;
  float runStuckFor_ = 0;
};

}  // namespace game
