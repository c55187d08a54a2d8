// Renderers, materials and primitives: what game code makes and switches,
// and the colliders that come with primitives.
#include <gtest/gtest.h>
#include <cmath>
#include "platform/core/json.h"
#include "platform/engine/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitive.h"
#include "platform/render/render_assets.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

class RenderTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    UseTestContent();  // tests/content/render.json
  }
  RenderAssets& assets() { return world().System<RenderAssets>(); }
  // Compares each component with a small tolerance, since bounds and normals come out of float
  // arithmetic.
  static void ExpectNear(Vector3 got, Vector3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
  }
};

// Each case makes one primitive at the origin, checks its renderer and collider, shoots one ray at
// it and removes it again. The ray is what ties the collider's shape and place to the drawn mesh.
TEST_F(RenderTest, PrimitivesAreDrawnWithTheSharedDefaultMaterialAndHitByRaysWhereTheyAreDrawn) {
  struct Case {
    PrimitiveType type;
    const char* name;
    const TypeInfo* collider;
    Vector3 origin, direction;
    float distance;  // -1: the ray misses
    Vector3 normal;
  };
  const Vector3 fwd = Vector3::forward(), down = Vector3::down();
  // The expected distances follow from the shapes. Cube and sphere reach 0.5 from the centre, so a
  // ray from z = -5 travels 4.5; capsule and cylinder reach 1 upwards, so from y = 5 it travels 4.
  // The plane reaches 5 to each side, so 4.9 hits and 5.1 misses; the quad reaches 0.5, so 0.4
  // hits and 0.6 misses.
  const Case cases[] = {
      {PrimitiveType::Cube, "Cube", TypeRegistry::Of<BoxCollider>(), {0, 0, -5}, fwd, 4.5f, Vector3::back()},
      {PrimitiveType::Sphere, "Sphere", TypeRegistry::Of<SphereCollider>(), {0, 0, -5}, fwd, 4.5f, Vector3::back()},
      {PrimitiveType::Capsule, "Capsule", TypeRegistry::Of<CapsuleCollider>(), {0, 5, 0}, down, 4, Vector3::up()},
      {PrimitiveType::Cylinder, "Cylinder", TypeRegistry::Of<CapsuleCollider>(), {0, 5, 0}, down, 4, Vector3::up()},
      {PrimitiveType::Plane, "Plane", TypeRegistry::Of<BoxCollider>(), {4.9f, 3, -4.9f}, down, 3, Vector3::up()},
      {PrimitiveType::Plane, "Plane", TypeRegistry::Of<BoxCollider>(), {5.1f, 3, 0}, down, -1, {}},
      {PrimitiveType::Quad, "Quad", TypeRegistry::Of<BoxCollider>(), {0.4f, -0.4f, -5}, fwd, 5, Vector3::back()},
      {PrimitiveType::Quad, "Quad", TypeRegistry::Of<BoxCollider>(), {0.6f, 0, -5}, fwd, -1, {}},
  };
  MaterialPtr shared;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* go = CreatePrimitive(c.type);
    EXPECT_EQ(go->name(), c.name);
    auto* renderer = go->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->sharedMaterial()->shader().name(), "Standard");
    // The first case has nothing to compare with yet; each later one must hold the same pointer as
    // the case before it.
    if (shared) {
      EXPECT_EQ(renderer->sharedMaterial(), shared);  // one material for all of them
    }
    shared = renderer->sharedMaterial();
    auto* collider = go->GetComponent<Collider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(&collider->Type(), c.collider);
    // What is drawn is what is hit.
    ExpectNear(renderer->bounds().Size(), collider->bounds().Size());

    RaycastHit hit;
    const bool hitIt = Physics::Raycast(c.origin, c.direction, hit, 100);
    EXPECT_EQ(hitIt, c.distance >= 0);
    // After a miss the hit holds nothing worth comparing, so its fields are read just when a hit
    // was both expected and found.
    if (hitIt && c.distance >= 0) {
      EXPECT_NEAR(hit.distance, c.distance, 1e-2f);
      ExpectNear(hit.normal, c.normal);
      EXPECT_EQ(hit.collider.get(), collider);
    }
    // No frame runs inside this loop, so a removal put off to the end of the frame would leave
    // this shape in the way of the next case's ray.
    world().DestroyImmediate(go);
  }
}

TEST_F(RenderTest, ABulletHoleQuadWithItsColliderOffStopsNoShot) {
  // As a shot leaves its mark: a small quad on the wall, facing the shooter.
  GameObject* wall = CreatePrimitive(PrimitiveType::Cube);
  // The wall is 0.2 deep around z = 0, so its front face lies at z = -0.1 and the quad at -0.11
  // floats 0.01 in front of it.
  wall->transform()->SetLocalScale({4, 4, 0.2f});
  GameObject* hole = CreatePrimitive(PrimitiveType::Quad);
  hole->GetComponent<Collider>()->SetEnabled(false);
  hole->transform()->SetLocalScale({0.07f, 0.07f, 0.07f});
  hole->transform()->SetPosition({0, 0, -0.11f});
  // Scales and positions were changed without a frame passing, so physics has to take them over
  // before the ray is cast.
  Physics::SyncTransforms();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, -5}, Vector3::forward(), hit, 100));
  EXPECT_EQ(hit.collider.get(), wall->GetComponent<Collider>());
  // From z = -5 to the face at -0.1 is 4.9. The quad would give 4.89, right at the edge of the
  // tolerance, so it is the collider comparison that tells the two apart.
  EXPECT_NEAR(hit.distance, 4.9f, 1e-2f);
  // With its collider back on, the nearer quad takes the shot. This shows that the switch let the
  // first ray through, not the quad's size or place.
  hole->GetComponent<Collider>()->SetEnabled(true);
  ASSERT_TRUE(Physics::Raycast({0, 0, -5}, Vector3::forward(), hit, 100));
  EXPECT_EQ(hit.collider.get(), hole->GetComponent<Collider>());
}

TEST_F(RenderTest, MaterialAssetsAreSharedByNameAndARenderersOwnCopyChangesNoOtherRenderer) {
  world().BuildObjects(ParseJson(R"({"objects": [
      {"name": "A", "components": [{"type": "MeshFilter", "mesh": "Cube"},
                                   {"type": "MeshRenderer", "materials": ["BulletHole"]}]},
      {"name": "B", "components": [{"type": "MeshRenderer", "materials": ["BulletHole", null]}]},
      {"name": "Body", "position": [0, 0, 3], "components": [{"type": "SkinnedMeshRenderer", "sharedMesh": "Hero",
        "localBounds": {"center": [0, 1, 0], "size": [1, 2, 0.5]}, "materials": ["Skin"]}]}]})"),
                       "materials");
  auto* a = world().FindByPath("A")->GetComponent<MeshRenderer>();
  auto* b = world().FindByPath("B")->GetComponent<MeshRenderer>();
  ASSERT_EQ(a->sharedMaterial(), b->sharedMaterial());
  // The null entry keeps its slot as an empty pointer, so the list stays two long and material
  // positions do not shift.
  ASSERT_EQ(b->sharedMaterials().size(), 2u);
  EXPECT_EQ(b->sharedMaterials()[1], nullptr);
  const MaterialPtr hole = a->sharedMaterial();
  EXPECT_EQ(hole->color, Color(0.1f, 0.1f, 0.1f, 1));
  EXPECT_EQ(hole->mainTexture.width(), 128);

  // A's own copy: changing it leaves B as it was, and A keeps that one copy.
  Material* own = a->material();
  own->color = Color::red();
  EXPECT_EQ(a->material(), own);
  EXPECT_EQ(b->sharedMaterial()->color, Color(0.1f, 0.1f, 0.1f, 1));
  // Equal colours would also pass if B had been given a copy; the same pointer shows that it still
  // draws with the asset itself.
  EXPECT_EQ(b->sharedMaterial(), hole);
  // A copy of A draws with that same copy, as a copy of B does with the asset.
  EXPECT_EQ(Instantiate(a->gameObject())->GetComponent<MeshRenderer>()->sharedMaterial().get(), own);
  EXPECT_EQ(Instantiate(b->gameObject())->GetComponent<MeshRenderer>()->sharedMaterial(), hole);

  // A line with a material made in code from a shader found by name, as a path is drawn.
  auto* line = GameObject::Create("Path")->AddComponent<LineRenderer>();
  line->SetSharedMaterial(Material::Create(Shader::Find("Sprites/Default")));
  // sharedMaterial() makes no copy, so the colour goes into the material set just above, and the
  // line's instance below still points at that one.
  line->sharedMaterial()->color = Color(0, 1, 1, 0.3f);
  const MaterialPtr path = line->sharedMaterial();
  EXPECT_EQ(Instantiate(line->gameObject())->GetComponent<LineRenderer>()->sharedMaterial(), path);

  // A skinned mesh's box comes from scene data, placed where its object is.
  auto* body = world().FindByPath("Body")->GetComponent<SkinnedMeshRenderer>();
  // The local box is centred at (0, 1, 0) and its object stands at z = 3, which gives (0, 1, 3).
  // Nothing scales the object, so the size stays as listed.
  ExpectNear(body->bounds().center, {0, 1, 3});
  ExpectNear(body->bounds().Size(), {1, 2, 0.5f});
  ExpectNear(a->bounds().Size(), Vector3::one());
  // A material name missing from the content is a warning, not a scene error: Body was built all
  // the same.
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "material 'Skin' is not listed"));
}

TEST_F(RenderTest, BrokenAssetEntriesAreLoggedAndNamesNobodyListsStillWork) {
  EXPECT_EQ(assets().Texture("crosshair").width(), 64);
  EXPECT_EQ(assets().Texture("crosshair").height(), 32);
  struct Case {
    const char* texture;
    const char* logged;
  };
  // Two listed textures with an unusable size and one that is not listed end alike: a texture of
  // the default size that keeps the name asked for, and a message in the log.
  for (const Case c : {Case{"flat", "texture 'flat' needs [width, height]"},
                       Case{"odd", "texture 'odd' needs [width, height]"},
                       Case{"missing", "texture 'missing' is not listed"}}) {
    SCOPED_TRACE(c.texture);
    const Texture2D t = assets().Texture(c.texture);
    EXPECT_EQ(t.width(), RenderAssets::kDefaultTextureSize);
    EXPECT_EQ(t.name(), c.texture);
    EXPECT_TRUE(log.Contains(c.logged));
  }
  // No material has been looked up in this test so far, so these errors come from reading the
  // asset list and not from a request for the material.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "material 'Glow': no shader is named 'No/Such'"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "material 'Smudge': the colour is"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "material 'Blinding': the colour is"));  // no float holds 1e300
  EXPECT_TRUE(log.Contains(LogLevel::Error, "material '#7': a material name"));
  for (const char* name : {"Glow", "Smudge", "Blinding", "Unlisted"}) {
    SCOPED_TRACE(name);
    const MaterialPtr m = assets().FindMaterial(name);
    EXPECT_EQ(m->shader().name(), "Standard");
    EXPECT_EQ(m->color, Color::white());
    EXPECT_EQ(assets().FindMaterial(name), m);
  }
  // The loop above already asked for this name once, so this second request must add no message.
  assets().Texture("missing");
  EXPECT_EQ(log.Count("texture 'missing' is not listed"), 1u);  // once per name

  EXPECT_EQ(Shader::Find("No/Such"), nullptr);
  // Find gives null for an unknown name and Create accepts that null: it logs an error and falls
  // back to the error shader, so shader() can still be called on the result.
  const MaterialPtr m = Material::Create(Shader::Find("No/Such"));
  EXPECT_EQ(&m->shader(), &Shader::Error());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "a material needs a shader"));
  // A scene that names a material made in code in another run gets a plain one.
  world().BuildObjects(ParseJson(R"({"objects": [{"name": "Stale", "components": [
      {"type": "MeshRenderer", "materials": ["#999"]}]}]})"),
                       "stale");
  EXPECT_EQ(world().FindByPath("Stale")->GetComponent<MeshRenderer>()->sharedMaterial()->shader().name(), "Standard");
}

TEST_F(RenderTest, ALineRefusesPointsOutsideItAndCountsNoLineNeeds) {
  auto* line = GameObject::Create("Path")->AddComponent<LineRenderer>();
  line->SetPositionCount(3);
  line->SetPosition(1, {1, 2, 3});
  // With three points the valid indexes are 0 to 2. The writes to 3 and -1 are dropped and the
  // read of 7 gives zero; each logs one message, three in all.
  line->SetPosition(3, {9, 9, 9});
  line->SetPosition(-1, {9, 9, 9});
  EXPECT_EQ(line->GetPosition(7), Vector3::zero());
  EXPECT_EQ(log.Count("is outside the 3 points"), 3u);
  // 1 << 30 is 1073741824, far above the limit of 65536. The request is refused as a whole, so the
  // old count and the point set earlier remain.
  line->SetPositionCount(1 << 30);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "1073741824 points is more than 65536"));
  ASSERT_EQ(line->positionCount(), 3);
  EXPECT_EQ(line->GetPosition(1), Vector3(1, 2, 3));
  // A negative count is not refused like one that is too large: it empties the line, taking the
  // count from 3 to 0.
  line->SetPositionCount(-4);
  EXPECT_EQ(line->positionCount(), 0);
}

}  // namespace
