/*
 * Stores placement relative to the parent and composes world values by walking up the parent
 * chain. Every setter ends in MarkChanged, which drops the cached world values of the whole
 * subtree, so the next read recomputes them. World setters first convert their input into the
 * parent's space and then write local values. The point and vector conversions work from the local
 * values along the chain and bypass the cache.
 */
#include "platform/engine/transform.h"

#include <algorithm>
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/engine/type_registry.h"
#include "platform/engine/world.h"

namespace engine {

void Transform::Describe(TypeBuilder<Transform>& t) { t.SinglePerObject(); }

void Transform::MarkChanged() {
  // The flag is tested before it is set, so a transform enters the sink once until someone clears
  // hasChanged again.
  if (!hasChanged && changeSink_) changeSink_->emplace_back(this);
  hasChanged = true;
  cached_ = 0;
  // Children are visited even if the flag was already set, because a read since the last write may
  // have refilled their caches.
  for (Transform* c : children_) c->MarkChanged();
}

void Transform::Watch(std::vector<RefBase>* sink) {
  // The pointer is borrowed: the sink has to outlive the last matching Unwatch.
  changeSink_ = sink;
  ++watchers_;
}

void Transform::Unwatch() {
  // With two watches, the first Unwatch leaves the sink in place and the second clears it; a
  // surplus call does nothing.
  if (watchers_ > 0 && --watchers_ == 0) changeSink_ = nullptr;
}

void Transform::SetLocalPosition(Vector3 p) {
  localPosition_ = p;
  MarkChanged();
}
void Transform::SetLocalRotation(Quaternion q) {
  localRotation_ = q.Normalized();
  MarkChanged();
}
void Transform::SetLocalScale(Vector3 s) {
  localScale_ = s;
  MarkChanged();
}

// Each is worked out as it always was, once per write to the chain above.
Vector3 Transform::position() const {
  // A root's local values are its world values, so it never uses the cache.
  if (!parent_) return localPosition_;
  if (!(cached_ & kPositionCached)) {
    worldPosition_ = parent_->TransformPoint(localPosition_);
    cached_ |= kPositionCached;
  }
  return worldPosition_;
}

Quaternion Transform::rotation() const {
  if (!parent_) return localRotation_;
  if (!(cached_ & kRotationCached)) {
    // Parent on the left: the local rotation applies first, then the parent's.
    worldRotation_ = (parent_->rotation() * localRotation_).Normalized();
    cached_ |= kRotationCached;
  }
  return worldRotation_;
}

Vector3 Transform::lossyScale() const {
  if (!parent_) return localScale_;
  if (!(cached_ & kScaleCached)) {
    // Multiplies axis by axis and ignores rotation: a parent scale of (2,1,1) over a local (3,1,1)
    // gives (6,1,1).
    worldScale_ = Vector3::Scale(parent_->lossyScale(), localScale_);
    cached_ |= kScaleCached;
  }
  return worldScale_;
}

void Transform::SetPosition(Vector3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

void Transform::SetRotation(Quaternion q) {
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
  // Both local values are written before the single MarkChanged, so the subtree is walked once
  // instead of twice.
  if (parent_) {
    localPosition_ = parent_->InverseTransformPoint(p);
    localRotation_ = (Quaternion::Inverse(parent_->rotation()) * q).Normalized();
  } else {
    localPosition_ = p;
    localRotation_ = q.Normalized();
  }
  MarkChanged();
}

Vector3 Transform::TransformPoint(Vector3 p) const {
  // Scale, then rotate, then offset; InverseTransformPoint has to undo exactly this order. With
  // scale 2, no rotation and offset 1, x = 3 becomes 7.
  Vector3 local = localRotation_ * Vector3::Scale(localScale_, p) + localPosition_;
  return parent_ ? parent_->TransformPoint(local) : local;
}

namespace {
Vector3 SafeInverseScale(Vector3 v, Vector3 s) {
  // An axis with zero scale yields 0 instead of infinity or NaN: 6 over 3 gives 2, 6 over 0 gives
  // 0.
  auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}
}  // namespace

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
  // The recursion undoes the outermost ancestor first, then each level down to this one.
  Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
  return SafeInverseScale(Quaternion::Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

Vector3 Transform::TransformVector(Vector3 v) const {
  // Same as TransformPoint without the offsets, so a vector is scaled and rotated but not moved.
  Vector3 local = localRotation_ * Vector3::Scale(localScale_, v);
  return parent_ ? parent_->TransformVector(local) : local;
}

Vector3 Transform::InverseTransformVector(Vector3 v) const {
  Vector3 inParent = parent_ ? parent_->InverseTransformVector(v) : v;
  return SafeInverseScale(Quaternion::Inverse(localRotation_) * inParent, localScale_);
}

void Transform::Translate(Vector3 delta, Space space) {
  // TransformDirection only rotates, so the distance moved is in world units whatever the scale.
  if (space == Space::Self) SetPosition(position() + TransformDirection(delta));
  else SetPosition(position() + delta);
}

void Transform::Rotate(Vector3 eulers, Space space) {
  Quaternion q = Quaternion::Euler(eulers);
  // Multiplying on the right turns about the transform's own axes, on the left about the world's.
  if (space == Space::Self) SetLocalRotation(localRotation_ * q);
  else SetRotation(q * rotation());
}

void Transform::Rotate(Vector3 axis, float angle, Space space) {
  if (space == Space::Self) SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
  else SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
  Quaternion q = Quaternion::AngleAxis(angle, axis);
  // Both arguments are evaluated before the call, so position and rotation come from the same old
  // pose.
  SetPositionAndRotation(point + q * (position() - point), q * rotation());
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
  Vector3 dir = worldPoint - position();
  // Closer than about 1e-6 units there is no usable direction, and the rotation stays as it is.
  if (dir.SqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform* target, Vector3 worldUp) {
  if (target) LookAt(target->position(), worldUp);
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

// Walks one path part per round: "a/b" looks for "a" here, then "b" below it. The first sibling
// with a matching name is followed without backtracking, so a later "a" that has the "b" is not
// tried. An empty path gives null.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : at->children_) {
      if (c->gameObject()->name() == part) {
        next = c;
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return at == this ? nullptr : const_cast<Transform*>(at);
}

int Transform::GetSiblingIndex() const {
  if (parent_) {
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
  }
  // A root has no parent list; its index is its place among the scene's roots, or 0 without a
  // scene.
  const Scene* s = gameObject()->scene_;
  if (!s) return 0;
  auto it = std::find(s->Roots().begin(), s->Roots().end(), gameObject());
  return static_cast<int>(it - s->Roots().begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& list = parent_->children_;
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  list.erase(it);
  // Clamped after the erase, so the index counts the remaining siblings: with four children, 9
  // becomes 3, the last place.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == ancestor) return true;
  }
  return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // IsChildOf is true for the transform itself, so parenting to itself is refused here too.
  if (newParent && newParent->IsChildOf(this)) return;  // would make a loop
  GameObject* go = gameObject();
  // World values have to be read while the old parent is still linked.
  Vector3 worldPos = position();
  Quaternion worldRot = rotation();
  Vector3 worldScale = lossyScale();
  World& w = World::Get();
  Scene* oldScene = go->scene();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  } else {
    w.DetachRoot(go);
  }
  parent_ = newParent;
  if (parent_) {
    parent_->children_.push_back(this);
  } else {
    w.AttachRoot(go, oldScene ? oldScene : w.SceneForNewObjects());
  }
  if (worldPositionStays) {
    // Only the new parent's world values are read here; this transform's own cache still holds the
    // old ones until MarkChanged below.
    localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPos) : worldPos;
    localRotation_ = parent_ ? (Quaternion::Inverse(parent_->rotation()) * worldRot).Normalized() : worldRot;
    // A world scale of 6 under a parent scale of 2 gives a local 3; an axis where the parent's
    // scale is 0 gets 0.
    localScale_ = parent_ ? SafeInverseScale(worldScale, parent_->lossyScale()) : worldScale;
  }
  MarkChanged();
  // Comes last, when links and placement are already final.
  w.RefreshActivation(go);
}

}  // namespace engine
