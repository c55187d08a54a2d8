// World placement under parents: read after any write anywhere up the
// chain, it is what the chain composes to at that moment.
#include <gtest/gtest.h>
#include <functional>
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

class TransformTest : public testing_support::EngineTest {};

// The world placement of `t` composed by hand from the local values up the chain.
struct Placement {
  Vector3 position;
  Quaternion rotation;
  // One, not zero, so that a default Placement can stand in for the missing parent of a root: a
  // zero scale would wipe out every offset below it.
  Vector3 scale = Vector3::one();
};
// Recurses to the root first and reads nothing but local values, so a stale world value held by a
// Transform cannot leak into the expected result.
Placement Composed(const Transform* t) {
  if (!t) return {};
  const Placement up = Composed(t->parent());
  Placement p;
  p.rotation = up.rotation * t->localRotation();
  p.scale = Vector3::Scale(up.scale, t->localScale());
  // The local offset is scaled by the parent, then turned, then added. With the root scaled to (2,
  // 1, 3), the middle's (0, 1, 2) becomes (0, 1, 6) before the root's turn applies.
  p.position = up.position + up.rotation * Vector3::Scale(up.scale, t->localPosition());
  return p;
}

TEST_F(TransformTest, AGrandchildFollowsEveryWriteUpItsChain) {
  struct Case {
    const char* name;
    std::function<void(Transform* root, Transform* mid, Transform* leaf)> write;
  };
  const Case cases[] = {
      {"root moved", [](Transform* r, Transform*, Transform*) { r->SetPosition({5, 0, -2}); }},
      {"root turned", [](Transform* r, Transform*, Transform*) { r->SetEulerAngles({0, 90, 0}); }},
      {"root scaled", [](Transform* r, Transform*, Transform*) { r->SetLocalScale({2, 1, 3}); }},
      {"middle moved and turned",
       [](Transform*, Transform* m, Transform*) { m->SetPositionAndRotation({1, 2, 3}, Quaternion::Euler(30, 0, 0)); }},
      {"middle rotated about a point", [](Transform*, Transform* m, Transform*) { m->RotateAround({0, 0, 0}, {0, 1, 0}, 45); }},
      {"leaf translated", [](Transform*, Transform*, Transform* l) { l->Translate({0, 0, 1}); }},
      {"middle taken to the root", [](Transform*, Transform* m, Transform*) { m->SetParent(nullptr); }},
      {"middle re-parented keeping its local values",
       [](Transform* r, Transform* m, Transform*) {
         // The root is scaled while the middle is detached, so attaching it again has to refresh
         // the leaf by itself. Passing false keeps the local values.
         m->SetParent(nullptr);
         r->SetLocalScale({3, 3, 3});
         m->SetParent(r, false);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the objects of the previous case, which used the same names.
    World::Reset();
    Transform* root = GameObject::Create("root")->transform();
    Transform* mid = GameObject::Create("mid", root)->transform();
    Transform* leaf = GameObject::Create("leaf", mid)->transform();
    root->SetPositionAndRotation({1, 0, 0}, Quaternion::Euler(0, 30, 0));
    mid->SetLocalPosition({0, 1, 2});
    leaf->SetLocalPosition({0.5f, 0, 0});
    leaf->SetLocalEulerAngles({0, 0, 10});
    // Read everything once, so that what is kept would be stale if the write were missed.
    (void)leaf->position(), (void)leaf->rotation(), (void)leaf->lossyScale(), (void)mid->position();
    c.write(root, mid, leaf);
    const Placement want = Composed(leaf);
    const Vector3 p = leaf->position();
    EXPECT_NEAR(p.x, want.position.x, 1e-4f);
    EXPECT_NEAR(p.y, want.position.y, 1e-4f);
    EXPECT_NEAR(p.z, want.position.z, 1e-4f);
    // A quaternion and its negation are the same rotation, so the sign of the dot product is
    // ignored and a magnitude close to 1 means equal.
    EXPECT_GT(std::fabs(Quaternion::Dot(leaf->rotation(), want.rotation.Normalized())), 1 - 1e-5f);
    EXPECT_EQ(leaf->lossyScale(), want.scale);
    EXPECT_EQ(leaf->forward(), want.rotation.Normalized() * Vector3::forward());
  }
}

}  // namespace
