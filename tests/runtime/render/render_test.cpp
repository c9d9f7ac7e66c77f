/*
 * Checks what a renderer would be given to draw, without drawing: the shape of built-in meshes,
 * the rules for editing a mesh, and the lists Rendering returns. Mesh edits are tracked by a
 * version number, and refused ones leave both data and version alone. The scene tests create
 * objects in a World, change their layer, order or state, and ask Rendering again, so they also
 * prove that its answers do not go stale. The remaining ones cover which mesh a MeshRenderer draws
 * and which light is the main one.
 */
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/ui/sprite_renderer.h"

#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Engine;

namespace {

struct Extent {
    // Starts inside out, so the first vertex replaces both corners. A mesh without vertices would
    // keep these values and fail the comparison with any real size.
    Vec3 min{1e9f}, max{-1e9f};
};

Extent Bounds(const Mesh& mesh) {
    Extent e;
    for (const Vec3& v : mesh.Vertices()) {
        e.min = glm::min(e.min, v);
        e.max = glm::max(e.max, v);
    }
    return e;
}

void ExpectNear(const Vec3& actual, const Vec3& expected, const char* what) {
    // The tolerance allows for rounding in the computed points of round shapes.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << what << " axis " << i;
}

TEST(PrimitiveMeshTest, ShapesHaveTheirSizeAndWholeValidTriangles) {
    struct Case {
        PrimitiveShape shape;
        Vec3 min, max;
        std::size_t vertices;  // 0: any count
    };
    // A cube has 6 faces of 4 vertices, unshared so that each face can have its own normals and
    // texture corners: 24. The plane's 121 is 11 by 11, a grid of 10 by 10 squares. Capsule and
    // cylinder are 2 high, the other solids 1.
    const Case cases[] = {
        {PrimitiveShape::Cube, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, 24},
        {PrimitiveShape::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, 0},
        {PrimitiveShape::Capsule, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, 0},
        {PrimitiveShape::Cylinder, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, 0},
        {PrimitiveShape::Plane, {-5, 0, -5}, {5, 0, 5}, 121},
        {PrimitiveShape::Quad, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.shape));
        auto mesh = Mesh::Primitive(c.shape);
        Extent e = Bounds(*mesh);
        ExpectNear(e.min, c.min, "min");
        ExpectNear(e.max, c.max, "max");
        if (c.vertices) {
            EXPECT_EQ(mesh->Vertices().size(), c.vertices);
        }
        EXPECT_TRUE(mesh->HasUv());
        EXPECT_FALSE(mesh->Triangles().empty());
        // Three indices make one triangle, so a remainder would mean an incomplete one.
        EXPECT_EQ(mesh->Triangles().size() % 3, 0u);
    }
}

TEST(MeshTest, BadTriangleListsAreRefusedAndLogged) {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh.SetTriangles({0, 1, 2});
    // One fault each for a mesh of three vertices: a count that is not a multiple of 3, an index
    // one past the last vertex, and a negative index.
    const std::vector<int> bad[] = {{0, 1}, {0, 1, 3}, {0, -1, 2}};
    for (const auto& triangles : bad) {
        LogCapture log;
        // Taken before the refused edit: the version may not move, as that would announce a change
        // that did not happen.
        auto version = mesh.Version();
        mesh.SetTriangles(triangles);
        EXPECT_EQ(mesh.Triangles(), (std::vector<int>{0, 1, 2}));
        EXPECT_EQ(mesh.Version(), version);
        EXPECT_TRUE(log.HasError({"Mesh"}));
    }
}

TEST(MeshTest, EditsTakeNewVersionsAndShrinkingVerticesDropsTriangles) {
    Mesh a, b;
    // Even two untouched meshes differ, so equal versions cannot come from two different meshes
    // that were merely edited equally often.
    EXPECT_NE(a.Version(), b.Version());
    a.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    a.SetTriangles({0, 1, 2});
    auto before = a.Version();
    a.SetColors({{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}});
    EXPECT_GT(a.Version(), before);
    EXPECT_TRUE(a.HasColors());

    LogCapture log;
    // Index 2 no longer has a vertex, so keeping the old triangles would read past the end.
    a.SetVertices({{0, 0, 0}, {1, 0, 0}});
    EXPECT_TRUE(a.Triangles().empty());
    EXPECT_FALSE(a.HasColors());  // three colours for two vertices are not drawn
    EXPECT_TRUE(log.HasError({"triangles are dropped"}));
}

class RenderingTest : public ::testing::Test {
protected:
    // Returns a renderer already added to an active object, so it counts as drawable unless the
    // test disables it. Layer and order are set afterwards, which is safe as long as Rendering has
    // not been asked yet or sorts again.
    MeshRenderer* Make(const char* name, std::string layer = "Default", int order = 0) {
        auto* renderer = GameObject::Create(name)->AddComponent<MeshRenderer>();
        renderer->SortingLayerName = std::move(layer);
        renderer->SortingOrder = order;
        return renderer;
    }
    static std::vector<std::string> Names(const std::vector<MeshRenderer*>& renderers) {
        std::vector<std::string> names;
        for (auto* r : renderers) names.push_back(r->Name());
        return names;
    }
    World world;
};

// The layer outweighs the order: "back" comes first in spite of its 9 and "front" last in spite of
// its -5. The order decides only within a layer, which puts "early" before "late" although it was
// created after it.
TEST_F(RenderingTest, RenderersDrawByLayerThenOrderAndOnlyWhenActiveAndEnabled) {
    Make("front", "Foreground", -5);
    Make("late", "Default", 2);
    Make("early", "Default", 1);
    Make("back", "Background", 9);
    Make("hidden")->SetEnabled(false);
    Make("inactive")->GetGameObject().SetActive(false);
    EXPECT_EQ(Names(Rendering::Renderers()), (std::vector<std::string>{"back", "early", "late", "front"}));
}

TEST_F(RenderingTest, ChangedLayersAndOrdersAreSortedAgain) {
    auto* first = Make("first", "Default", 1);
    auto* second = Make("second", "Default", 2);
    EXPECT_EQ(Names(Rendering::Renderers()), (std::vector<std::string>{"first", "second"}));
    // The fields are plain data and announce nothing, so the next call has to notice by itself
    // that 3 now comes after 2.
    first->SortingOrder = 3;
    EXPECT_EQ(Names(Rendering::Renderers()), (std::vector<std::string>{"second", "first"}));
    second->SortingLayerName = "Foreground";
    EXPECT_EQ(Names(Rendering::Renderers()), (std::vector<std::string>{"first", "second"}));
    // Adds one renderer and drops another between two calls, so the list cannot pass by merely
    // keeping its length of two.
    Make("third", "Background", 0);
    first->SetEnabled(false);
    EXPECT_EQ(Names(Rendering::Renderers()), (std::vector<std::string>{"third", "second"}));
}

TEST_F(RenderingTest, SpritesAndParticleEffectsAreListedWhileActiveAndEnabled) {
    auto* sprite = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
    auto* sparks = GameObject::Create("sparks")->AddComponent<ParticleSystem>();
    auto* smoke = GameObject::Create("smoke")->AddComponent<ParticleEmitter>();
    EXPECT_EQ(Rendering::Sprites(), (std::vector<SpriteRenderer*>{sprite}));
    EXPECT_EQ(Rendering::ParticleSystems(), (std::vector<ParticleSystem*>{sparks}));
    EXPECT_EQ(Rendering::ParticleEmitters(), (std::vector<ParticleEmitter*>{smoke}));
    // Three ways to leave the lists, one for each kind: disabled component, inactive object,
    // destroyed object.
    sprite->SetEnabled(false);
    sparks->GetGameObject().SetActive(false);
    Destroy(&smoke->GetGameObject());
    // The step lies between Destroy and the checks, so the test does not demand that a destroyed
    // object vanish at once.
    world.Step(0.1f);
    EXPECT_TRUE(Rendering::Sprites().empty());
    EXPECT_TRUE(Rendering::ParticleSystems().empty());
    EXPECT_TRUE(Rendering::ParticleEmitters().empty());
}

TEST_F(RenderingTest, UnknownSortingLayerSortsAsDefaultAndIsLoggedOnce) {
    int warnings = 0;
    int id = Log::AddObserver([&](LogLevel level, std::string_view text) {
        // The condition adds 1 for a warning that names the layer and 0 for everything else.
        warnings += level == LogLevel::Warning && text.find("Nowhere") != std::string_view::npos;
    });
    Make("normal", "Default", 1);
    Make("odd", "Nowhere", 0);
    // Asks once more than the check needs: two passes over the unknown layer must still log a
    // single warning.
    Rendering::Renderers();
    // Order 0 before order 1 shows that both were sorted within the same layer.
    EXPECT_EQ(Names(Rendering::Renderers()), (std::vector<std::string>{"odd", "normal"}));
    // The observer holds a reference to the local counter, so it must be removed before the test
    // returns.
    Log::RemoveObserver(id);
    EXPECT_EQ(warnings, 1);
}

TEST_F(RenderingTest, MeshFollowsTheShapeUntilOneIsGiven) {
    auto* renderer = Make("r");
    renderer->Shape = PrimitiveShape::Quad;
    EXPECT_EQ(&renderer->DrawnMesh(), &Mesh::SharedPrimitive(PrimitiveShape::Quad));  // no copy until asked
    // The first GetMesh gives the renderer a copy of its own, which it draws from then on. Without
    // that, the edit below would change the shared quad for every renderer that uses it.
    EXPECT_EQ(renderer->GetMesh().Vertices().size(), 4u);
    EXPECT_EQ(&renderer->DrawnMesh(), &renderer->GetMesh());
    renderer->GetMesh().SetUv({{0, 0}, {0.5f, 0}, {0, 0.5f}, {0.5f, 0.5f}});
    EXPECT_EQ(renderer->GetMesh().Uv()[1], Vec2(0.5f, 0));  // edits stick to the renderer's copy
    // A new shape replaces the copy and the edits made to it: 24 vertices are the cube's, not the
    // quad's 4.
    renderer->Shape = PrimitiveShape::Cube;
    EXPECT_EQ(renderer->DrawnMesh().Vertices().size(), 24u);
    EXPECT_EQ(renderer->GetMesh().Vertices().size(), 24u);

    auto own = std::make_shared<Mesh>();
    // A mesh given explicitly wins over the shape, so the change to a sphere below has no effect
    // on what is drawn.
    renderer->SetMesh(own);
    renderer->Shape = PrimitiveShape::Sphere;
    EXPECT_EQ(&renderer->GetMesh(), own.get());
    EXPECT_EQ(&renderer->DrawnMesh(), own.get());
}

TEST_F(RenderingTest, MainLightIsTheFirstEnabledOne) {
    EXPECT_EQ(Rendering::MainLight(), nullptr);
    auto* first = GameObject::Create("sun")->AddComponent<Light>();
    auto* second = GameObject::Create("moon")->AddComponent<Light>();
    // A quarter turn about the X axis points the light straight down, along negative Y.
    first->GetTransform().SetEulerAngles({90, 0, 0});
    EXPECT_EQ(Rendering::MainLight(), first);
    ExpectNear(first->Direction(), {0, -1, 0}, "straight down");
    // The choice is made anew on each call, so the next enabled light takes over as soon as the
    // first is off.
    first->SetEnabled(false);
    EXPECT_EQ(Rendering::MainLight(), second);
}

}  // namespace
