#pragma once
// Placement of a scene object: local position, rotation and scale under an
// optional parent. World values are composed from the parent chain when first
// read after a write to this transform or a parent, and kept until the next.
#include <string_view>
#include <vector>
#include "platform/core/math.h"
#include "platform/engine/component.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
 public:
  static void Describe(TypeBuilder<Transform>& t);

  Vector3 localPosition() const { return localPosition_; }
  Quaternion localRotation() const { return localRotation_; }
  Vector3 localScale() const { return localScale_; }
  Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalPosition(Vector3 p);
  void SetLocalRotation(Quaternion q);
  void SetLocalScale(Vector3 s);
  void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

  Vector3 position() const;
  Quaternion rotation() const;
  Vector3 eulerAngles() const { return rotation().EulerAngles(); }
  Vector3 lossyScale() const;
  void SetPosition(Vector3 p);
  void SetRotation(Quaternion q);
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
  void SetPositionAndRotation(Vector3 p, Quaternion q);

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  void SetForward(Vector3 f) { SetRotation(Quaternion::LookRotation(f)); }

  Vector3 TransformPoint(Vector3 p) const;
  Vector3 InverseTransformPoint(Vector3 p) const;
  Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
  Vector3 TransformVector(Vector3 v) const;
  Vector3 InverseTransformVector(Vector3 v) const;

  void Translate(Vector3 delta, Space space = Space::Self);
  void Rotate(Vector3 eulers, Space space = Space::Self);
  void Rotate(Vector3 axis, float angle, Space space = Space::Self);
  void RotateAround(Vector3 point, Vector3 axis, float angle);
  void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::up());
  void LookAt(const Transform* target, Vector3 worldUp = Vector3::up());

  Transform* parent() const { return parent_; }
  Transform* root() const;
  // Keeps the world placement when worldPositionStays, else keeps the local values.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& Children() const { return children_; }
  // Child by name or by path "a/b" below this transform (inactive ones too).
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  bool IsChildOf(const Transform* ancestor) const;  // true for itself too

  // Set by every write to this transform or a parent; physics clears it.
  bool hasChanged = true;

  // Engine internal: a service that keeps its own copy of the placement
  // (physics) hears of writes without looking at every transform: while it
  // watches, each change of hasChanged from false to true adds this
  // transform to `sink`. One sink at a time; watches are counted.
  void Watch(std::vector<RefBase>* sink);
  void Unwatch();

  // Engine internal: hierarchy edits that skip activation and placement.
  void SetParentRaw(Transform* p) {
    parent_ = p;
    p->children_.push_back(this);
    cached_ = 0;
  }
  std::vector<Transform*>& ChildrenMutable() { return children_; }

 private:
  friend class World;
  friend class GameObject;
  void MarkChanged();

  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  std::vector<RefBase>* changeSink_ = nullptr;
  int watchers_ = 0;
  // World values of a transform under a parent, valid by the bits of `cached_`.
  enum : uint8_t { kPositionCached = 1, kRotationCached = 2, kScaleCached = 4 };
  mutable uint8_t cached_ = 0;
  mutable Vector3 worldPosition_;
  mutable Quaternion worldRotation_;
  mutable Vector3 worldScale_;
};

}  // namespace engine
