// The cover search and the way to the wall: what the camera looks at, the
// path over the navigation mesh, its line on the ground and the signs.
#include "onfoot/basic_behaviour.h"
#include "onfoot/cover_behaviour.h"
#include "platform/animation/animator.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"

namespace game {

namespace {
// The search ray runs this far above the feet: at the feet it grazes the
// ground and slips under a wall standing on it once the player rests a hair low.
constexpr float kSearchRayRise = 0.3f;
constexpr float kGroundProbe = 3;        // below the wall's hit, where its foot is looked for
constexpr float kNavMeshReach = 3;       // from the wall's foot to the mesh
constexpr float kOffWall = 0.1f;         // the path ends this far out from the wall
constexpr float kSignOffWall = 0.01f;
constexpr float kSignHeight = 0.4f;
constexpr float kLastStepBack = 0.1f;    // share of the last leg the run stops short of the wall
constexpr float kLineStartWidth = 0.01f;
constexpr float kLineEndWidth = 0.02f;
}  // namespace

bool CoverBehaviour::HasPossibleCover(Vector3 rayTarget, RaycastHit& hit) {
  hit = RaycastHit();
  const Vector3 origin = Position() + kSearchRayRise * Vector3::up() + 2 * shift;
  if (!Physics::Raycast(origin, rayTarget, hit, searchForCoverDist)) return false;
  const Collider* wall = hit.collider.get();
  if (!wall || !coverMask.Contains(wall->gameObject()->layer())) return false;
  if (!(InPLayerFOV(rayTarget, false) || hit.distance < coverDist || takeCover)) return false;
  if (!NotSameCover(hit)) return false;
  // Frozen at a dead end, or turning a corner: no search.
  if (Anim()->speed == 0 || currentAction == CoverActions::TURN) return false;
  RaycastHit ground;
  if (!Physics::Raycast(hit.point, Vector3::down(), ground, kGroundProbe)) return false;
  hit.point = ground.point;
  return true;
}

bool CoverBehaviour::CanTakeCover() const {
  const BasicBehaviour& manager = *behaviourManager.get();
  return manager.IsGrounded() && !manager.GetTempLockStatus(behaviourCode) && !manager.IsOverriding() &&
         (manager.IsCurrentBehaviour(behaviourCode) || manager.IsCurrentBehaviour(manager.GetDefaultBehaviour()));
}

bool CoverBehaviour::HandleNavPath() {
  const Vector3 point = projectedCoverWall.point;
  const Vector3 normal = projectedCoverWall.normal;
  if (Vector3::Distance(Position(), point) <= coverDist || possibleAction == CoverActions::CHANGE) {
    navPath.assign(1, point);
    return true;
  }
  showPathTimer += Time::deltaTime();
  if (showPathTimer < showPathDelay) return false;
  if (!DrawPath(point + kOffWall * normal)) return false;
  DrawSign(coverSign.get(), point + kSignOffWall * normal + kSignHeight * Vector3::up(), -normal, 0, 1, false);
  return true;
}

bool CoverBehaviour::DrawPath(Vector3 destination) {
  const Vector3 from = Position() + 2 * shift;
  const Vector3 to = ClosestNavMeshPoint(destination);
  if (!NavMesh::CalculatePath(from, to, NavMesh::kAllAreas, path)) return false;
  const std::vector<Vector3>& corners = path.corners();
  const size_t k = corners.size();
  // A path without a single corner leads nowhere: the run would head for the world's origin.
  if (k == 0) return false;
  navPath.assign(k + 1, Vector3::zero());
  LineRenderer& l = *PathLine();
  l.SetEnabled(true);
  l.SetPositionCount(static_cast<int>(k + 1));
  l.SetPosition(0, Position());
  for (size_t i = 0; i < k; ++i) {
    l.SetPosition(static_cast<int>(i + 1), corners[i]);
    navPath[i] = corners[i];
  }
  l.SetPosition(static_cast<int>(k), destination);
  navPath[k] = destination - kLastStepBack * (destination - corners[k - 1]);
  return true;
}

LineRenderer* CoverBehaviour::PathLine() {
  if (LineRenderer* existing = line.get()) return existing;
  auto* made = gameObject()->AddComponent<LineRenderer>();
  MaterialPtr material = Material::Create(Shader::Find("Sprites/Default"));
  material->color = pathColor;
  made->SetSharedMaterial(material);
  made->startWidth = kLineStartWidth;
  made->endWidth = kLineEndWidth;
  line = made;
  return made;
}

Vector3 CoverBehaviour::ClosestNavMeshPoint(Vector3 naivePoint) const {
  NavMeshHit hit;
  return NavMesh::SamplePosition(naivePoint, hit, kNavMeshReach, NavMesh::kAllAreas) ? hit.position : naivePoint;
}

void CoverBehaviour::DrawSign(GameObject* sign, Vector3 destination, Vector3 normal, float xRot, int direction,
                              bool reScale) {
  if (!sign) return;
  sign->SetActive(true);
  Transform* t = sign->transform();
  t->SetPositionAndRotation(destination, Quaternion::LookRotation(normal));
  if (reScale) {
    const float s = t->localScale().z;
    t->SetLocalScale({static_cast<float>(direction) * s, s, s});
  }
  if (xRot > 0) t->Rotate({xRot, 0, 0}, Space::Self);
}

void CoverBehaviour::UndrawSign(GameObject* sign) {
  if (sign) sign->SetActive(false);
}

void CoverBehaviour::UndrawPath() {
  if (LineRenderer* l = line.get()) l->SetEnabled(false);
}

}  // namespace game
