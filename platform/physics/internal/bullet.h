#pragma once
// The one place Bullet is included, with conversions to the engine's math
// types. Private to platform/physics: never include it from a public header.
// Both use the same axes and quaternion convention, so values map one to one.
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>
#include "platform/core/math.h"

namespace engine::physics {

inline btVector3 ToBt(Vector3 v) { return btVector3(v.x, v.y, v.z); }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quaternion q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform ToBt(Vector3 position, Quaternion rotation) { return btTransform(ToBt(rotation), ToBt(position)); }

}  // namespace engine::physics
