/*
 * Tests the navigation mesh made from NavMeshSource boxes: sampling the nearest point, area masks,
 * build settings, paths and the build on scene load. A test places its boxes, builds the mesh and
 * then queries it, and boxes added later need another build. Expected positions follow from the
 * box sizes less the agent's radius, which the mesh keeps clear of edges and obstacles. Tolerances
 * are needed because the mesh is made from voxels, so its borders do not fall exactly on those
 * values.
 */
#include "navigation_fixture.h"

#include "platform/resources.h"
#include "tests/support/temp_dir.h"

#include <cmath>
#include <fstream>
#include <optional>

using namespace Engine;

namespace {

constexpr float kTolerance = 0.05f;
// Edges over a drop sit an agent radius in, and up to a voxel more.
const float kEdgeTolerance = Engine::NavMeshBuildSettings{}.CellSize + 0.01f;

// Compares each axis by itself, so a failure shows which coordinate is off; the label tells which
// case it was.
void ExpectNear(const Vec3& actual, const Vec3& expected, const char* label, float tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << label;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << label;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << label;
}

// Outside the obstacle's 4 x 4 footprint by at least most of an agent radius.
bool ClearOfObstacle(const Vec3& point) { return std::max(std::abs(point.x), std::abs(point.z)) > 2.4f; }

TEST_F(NavigationTest, SamplePositionFindsTheNearestFloorPointWithinTheDistance) {
    BuildFloorWithObstacle();
    struct Case {
        const char* name;
        Vec3 query;
        std::optional<Vec3> expected;  // none: not found
        float tolerance = kTolerance;
    };
    // The floor ends at 20 and the radius takes off 0.5, so its walkable edge lies between 19.5 -
    // kEdgeTolerance and 19.5. Expecting the middle of that range, with half of it as tolerance,
    // accepts exactly this span. The search reaches 5 m: a point 4.5 m up is found, while one 10 m
    // up or 10 m beyond the edge is not.
    const Case cases[] = {
        {"on the floor", {5, 0.3f, 5}, Vec3(5, 0, 5)},
        {"above the floor, within reach", {5, 4.5f, -7}, Vec3(5, 0, -7)},
        {"past the floor's edge", {22, 0, 3}, Vec3(19.5f - kEdgeTolerance / 2, 0, 3), kEdgeTolerance / 2},
        {"past the floor's other edge", {-3, 0, -22}, Vec3(-3, 0, -19.5f + kEdgeTolerance / 2), kEdgeTolerance / 2},
        {"too high above the floor", {5, 10, 5}, std::nullopt},
        {"too far beyond the edge", {30, 0, 0}, std::nullopt},
    };
    for (const Case& c : cases) {
        NavMeshHit hit = NavMesh::SamplePosition(c.query, 5, WalkableMask());
        ASSERT_EQ(hit.found, c.expected.has_value()) << c.name;
        // Asked with the same arguments as SamplePosition, so the two answers can be held against
        // each other.
        Vec3 answered = NavMesh::NearestPointOrSelf(c.query, 5, WalkableMask());
        if (!c.expected) {
            EXPECT_EQ(answered, c.query) << c.name;  // the caller keeps its point
            continue;
        }
        ExpectNear(hit.position, *c.expected, c.name, c.tolerance);
        EXPECT_NEAR(hit.distance, glm::distance(c.query, hit.position), 1e-4f) << c.name;
        EXPECT_EQ(answered, hit.position) << c.name;
    }
}

TEST_F(NavigationTest, PointOverAnObstacleMapsToTheFloorAroundIt) {
    BuildFloorWithObstacle();
    for (Vec3 query : {Vec3(0, 2.1f, 0), Vec3(1, 0.5f, -1), Vec3(1.9f, 2, 0)}) {
        // The queries lie above the box, inside it and close to its side. The floor around it has
        // to be the answer each time, although the top at y = 2 is nearer to some of them.
        NavMeshHit hit = NavMesh::SamplePosition(query, 5, WalkableMask());
        ASSERT_TRUE(hit.found);
        EXPECT_NEAR(hit.position.y, 0, kTolerance);
        EXPECT_TRUE(ClearOfObstacle(hit.position)) << hit.position.x << ", " << hit.position.z;
    }
}

TEST_F(NavigationTest, AreasAreFoundByNameAndMasksFilterTheSearch) {
    EXPECT_EQ(NavMesh::GetAreaFromName("Walkable"), 0);
    EXPECT_EQ(NavMesh::GetAreaFromName("Not Walkable"), 1);
    // Names are matched with their case, and a name that is not known gives -1.
    EXPECT_EQ(NavMesh::GetAreaFromName("walkable"), -1);
    EXPECT_EQ(NavMesh::GetAreaFromName(""), -1);
    // A mask has one bit per area: area 0 gives 1 and area 1 gives 2. The -1 of an unknown name
    // gives 0, which matches no area.
    EXPECT_EQ(NavMesh::AreaMask(0), 1);
    EXPECT_EQ(NavMesh::AreaMask(1), 2);
    EXPECT_EQ(NavMesh::AreaMask(-1), 0);

    BuildFloorWithObstacle();
    Vec3 onFloor{5, 0, 5};
    EXPECT_TRUE(NavMesh::SamplePosition(onFloor, 5, NavMesh::AllAreas).found);
    // Every polygon is Walkable: other masks, and the empty mask of an unknown name, find nothing.
    EXPECT_FALSE(
        NavMesh::SamplePosition(onFloor, 5, NavMesh::AreaMask(NavMesh::GetAreaFromName("Not Walkable"))).found);
    EXPECT_FALSE(NavMesh::SamplePosition(onFloor, 5, NavMesh::AreaMask(NavMesh::GetAreaFromName("Jump"))).found);
    // A reach of zero finds nothing, even for a point at floor height.
    EXPECT_FALSE(NavMesh::SamplePosition(onFloor, 0, WalkableMask()).found);
}

TEST_F(NavigationTest, WithoutAMeshQueriesAnswerNothing) {
    EXPECT_FALSE(NavMesh::HasMesh());
    Vec3 point{1, 2, 3};
    EXPECT_FALSE(NavMesh::SamplePosition(point, 5, WalkableMask()).found);
    EXPECT_EQ(NavMesh::NearestPointOrSelf(point, 5, WalkableMask()), point);
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath(point, {4, 5, 6}, NavMesh::AllAreas, path));
    // The status is set on failure too, so a path object tells by itself that it cannot be used.
    EXPECT_EQ(path.status, NavMeshPathStatus::Invalid);

    EXPECT_FALSE(NavMesh::Build());  // no sources
    EXPECT_TRUE(Warned("no NavMeshSource"));
    EXPECT_FALSE(NavMesh::HasMesh());
}

// Obstacles below a step's height would otherwise become walkable again.
TEST_F(NavigationTest, ObstacleTopsAreNeverWalkableButPlatformTopsAre) {
    struct Case {
        const char* name;
        float height;
        int area;
        bool topWalkable;
    };
    const Case cases[] = {
        {"tall obstacle", 2, NavMeshSource::NotWalkableArea, false},
        {"obstacle lower than a step", 0.3f, NavMeshSource::NotWalkableArea, false},
        {"walkable platform", 1, NavMeshSource::WalkableArea, true},
        {"walkable step", 0.3f, NavMeshSource::WalkableArea, true},
    };
    for (const Case& c : cases) {
        // Each case has a world of its own, so boxes from the case before do not end up in its
        // mesh.
        World caseWorld;
        AddBox("Floor", {0, -0.5f, 0}, {40, 1, 40});
        // With its centre at half its height, the box stands on the floor's top at y = 0.
        AddBox("Box", {0, c.height / 2, 0}, {6, c.height, 6}, c.area);
        ASSERT_TRUE(NavMesh::Build()) << c.name;
        // The query is 0.05 m above the top, so a walkable top would be the nearest point by far.
        NavMeshHit hit = NavMesh::SamplePosition({0, c.height + 0.05f, 0}, 5, WalkableMask());
        ASSERT_TRUE(hit.found) << c.name;
        if (c.topWalkable) {
            ExpectNear(hit.position, {0, c.height, 0}, c.name);
        } else {
            EXPECT_NEAR(hit.position.y, 0, kTolerance) << c.name;
            // The box reaches 3 m from its centre and the radius adds 0.5, so the floor starts at
            // about 3.5 m; 0.1 m of slack is left.
            EXPECT_GE(std::max(std::abs(hit.position.x), std::abs(hit.position.z)), 3.4f) << c.name;
        }
    }
}

// Recast sees only a box's faces: the floor a platform stands on must not
// stay walkable inside it.
TEST_F(NavigationTest, BoxInsidesAreSolidButRampsKeepTheirSlope) {
    AddBox("Floor", {0, -0.5f, 0}, {40, 1, 40});
    AddBox("Platform", {0, 1.5f, 0}, {6, 3, 6});
    GameObject* ramp = AddBox("Ramp", {10, 1.5f, 0}, {10, 0.5f, 4});
    ramp->GetTransform().SetEulerAngles({0, 0, 20});
    ASSERT_TRUE(NavMesh::Build());

    // From y = 1 the floor is 1 m away and the platform's top 2 m. If the floor inside were still
    // walkable, the answer would be y = 0 and not 3.
    NavMeshHit inside = NavMesh::SamplePosition({0, 1, 0}, 5, WalkableMask());
    ASSERT_TRUE(inside.found);
    ExpectNear(inside.position, {0, 3, 0}, "inside the platform");

    float surface = 1.5f + 0.25f * std::cos(glm::radians(20.0f));  // the ramp's top over its centre
    // The reach of 1 m keeps the floor, nearly 2 m below the query, from answering in place of the
    // ramp.
    NavMeshHit onRamp = NavMesh::SamplePosition({10, surface + 0.2f, 0}, 1, WalkableMask());
    ASSERT_TRUE(onRamp.found);
    ExpectNear(onRamp.position, {10, surface, 0}, "on the ramp", 0.1f);
}

TEST_F(NavigationTest, SourceBoxesFollowTheirObjectsTransform) {
    struct Case {
        const char* name;
        Vec3 position, euler, scale, center;
        Vec3 query;  // a point just above where the top surface must be
        float topY;
    };
    // A 10 x 1 x 10 box whose centre is `center` in the object's space.
    const Case cases[] = {
        {"moved", {100, 5, 0}, {0, 0, 0}, {1, 1, 1}, {0, 0.5f, 0}, {103, 6.2f, -3}, 6},
        {"turned 45 degrees", {0, 0, 0}, {0, 45, 0}, {1, 1, 1}, {0, -0.5f, 0}, {6.2f, 0.2f, 0}, 0},
        {"upside down", {0, 0, 0}, {180, 0, 0}, {1, 1, 1}, {0, 0.5f, 0}, {3, 0.2f, 3}, 0},
        {"mirrored", {0, 0, 0}, {0, 0, 0}, {-1, 1, 1}, {0, -0.5f, 0}, {3, 0.2f, 3}, 0},
        {"scaled", {0, 0, 0}, {0, 0, 0}, {2, 0.5f, 2}, {0, -0.5f, 0}, {9, 0.2f, -9}, 0},
    };
    // For the moved box, 5 plus the centre's 0.5 plus half the height puts the top at 6. The
    // turned box reaches about 7.07 along x at its corner, so a point at 6.2 is found only if the
    // turn is applied. The scaled box is 20 m wide and 0.5 m high, with its centre at -0.25 and
    // its top at 0.
    for (const Case& c : cases) {
        World caseWorld;
        GameObject* box = AddBox("Box", c.position, {10, 1, 10});
        box->GetTransform().SetLocalEulerAngles(c.euler);
        box->GetTransform().SetLocalScale(c.scale);
        // The centre is set after the box is made but before the build, which is when it has to be
        // right.
        box->GetComponent<NavMeshSource>()->Center = c.center;
        ASSERT_TRUE(NavMesh::Build()) << c.name;
        NavMeshHit hit = NavMesh::SamplePosition(c.query, 1, WalkableMask());
        ASSERT_TRUE(hit.found) << c.name;
        ExpectNear(hit.position, {c.query.x, c.topY, c.query.z}, c.name);
    }
}

TEST_F(NavigationTest, MalformedSourcesAreLeftOutOrDefaultedWithAWarning) {
    AddBox("Floor", {0, -0.5f, 0}, {40, 1, 40});
    AddBox("Inside out", {0, 1, 0}, {4, -2, 4}, NavMeshSource::NotWalkableArea);
    // This box spans x from 25 to 35, apart from the floor that ends at 20, so a hit at x = 30 can
    // come only from it.
    AddBox("Odd area", {30, -0.5f, 0}, {10, 1, 10}, 7);
    ASSERT_TRUE(NavMesh::Build());
    EXPECT_TRUE(Warned("'Inside out' has a negative or invalid size"));
    EXPECT_TRUE(Warned("'Odd area' has unknown area 7"));
    // The inside-out obstacle carved nothing; the odd area counts as walkable.
    ExpectNear(NavMesh::SamplePosition({0, 0.1f, 0}, 1, WalkableMask()).position, {0, 0, 0}, "under the bad box");
    EXPECT_TRUE(NavMesh::SamplePosition({30, 0.1f, 0}, 1, WalkableMask()).found);
}

TEST_F(NavigationTest, BuildSettingsShapeTheMeshAndBadOnesFallBack) {
    NavMeshBuildSettings wide;
    wide.AgentRadius = 1;
    // The settings have to be in place before the build in the next call. With a radius of 1, the
    // nearest floor to the obstacle's centre is its 2 m half width plus 1 m away, hence the 3
    // below.
    NavMesh::SetBuildSettings(wide);
    BuildFloorWithObstacle();
    // The floor keeps the agent's radius clear of the obstacle.
    EXPECT_NEAR(NavMesh::SamplePosition({0, 0, 0}, 5, WalkableMask()).distance, 3, kTolerance);

    NavMeshBuildSettings bad;
    bad.CellSize = -1;
    bad.AgentSlope = 120;
    NavMesh::SetBuildSettings(bad);
    EXPECT_TRUE(Warned("CellSize -1 is not positive"));
    EXPECT_TRUE(Warned("AgentSlope 120 must be below 90"));
    EXPECT_EQ(NavMesh::BuildSettings().CellSize, NavMeshBuildSettings{}.CellSize);
    EXPECT_EQ(NavMesh::BuildSettings().AgentSlope, NavMeshBuildSettings{}.AgentSlope);
}

TEST_F(NavigationTest, PathsGoAroundObstaclesAndEndNearUnreachableGoals) {
    BuildFloorWithObstacle();
    AddBox("Island", {0, -0.5f, 40}, {6, 1, 6});  // not joined to the floor
    // The island was added after the fixture's build, so the mesh is built again to include it.
    ASSERT_TRUE(NavMesh::Build());

    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-6, 0, 0}, {6, 0, 0}, WalkableMask(), path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
    // Two corners would be a straight line, which runs through the obstacle; a detour needs at
    // least one more.
    ASSERT_GE(path.corners.size(), 3u);
    ExpectNear(path.corners.front(), {-6, 0, 0}, "start");
    ExpectNear(path.corners.back(), {6, 0, 0}, "end");
    for (std::size_t i = 1; i < path.corners.size(); ++i)
        EXPECT_TRUE(ClearOfObstacle((path.corners[i - 1] + path.corners[i]) * 0.5f));

    // A goal on a separate piece of mesh still answers true. The status tells the caller that the
    // path ends short of it.
    ASSERT_TRUE(NavMesh::CalculatePath({-6, 0, 0}, {0, 0, 40}, WalkableMask(), path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Partial);
    EXPECT_NEAR(path.corners.back().z, 19.5f - kEdgeTolerance / 2, kEdgeTolerance / 2);  // the edge nearest the island

    EXPECT_FALSE(NavMesh::CalculatePath({-6, 0, 0}, {0, 0, 100}, WalkableMask(), path));
    // The path object still held the partial result from the call before, so the failed call has
    // to reset its status.
    EXPECT_EQ(path.status, NavMeshPathStatus::Invalid);
}

// Scene files name the component; loading a scene with sources builds its
// mesh, and a scene without them leaves none.
TEST_F(NavigationTest, SceneLoadBuildsTheMeshFromItsSources) {
    TempDir content;
    std::filesystem::create_directories(content / "Scenes");
    std::ofstream(content / "Scenes" / "Yard.json") << R"({"objects": [
        {"name": "Ground", "position": [50, 2, 0],
         "components": [{"type": "NavMeshSource", "Size": [20, 1, 20], "Center": [0, -0.5, 0], "Area": 0}]},
        {"name": "Crate", "position": [50, 2, 0],
         "components": [{"type": "NavMeshSource", "Size": [2, 2, 2], "Center": [0, 1, 0], "Area": 1}]}]})";
    std::ofstream(content / "Scenes" / "Empty.json") << R"({"objects": []})";
    Resources::SetContentDir(content.Path());
    SceneManager::SetSceneList({"Yard", "Empty"});

    ASSERT_TRUE(SceneManager::LoadScene("Yard"));
    // The load is requested above and carried out in the step, so the mesh is looked for only
    // afterwards.
    world.Step(0.02f);
    ASSERT_TRUE(NavMesh::HasMesh());
    // The ground object is at y = 2 and its box is centred 0.5 lower with a half height of 0.5,
    // which puts its top at 2.
    ExpectNear(NavMesh::SamplePosition({55, 2.2f, 5}, 1, WalkableMask()).position, {55, 2, 5}, "ground");
    NavMeshHit nearCrate = NavMesh::SamplePosition({50, 2, 0}, 5, WalkableMask());
    ASSERT_TRUE(nearCrate.found);
    // Measured from the crate at x = 50: a half width of 1 plus the radius of 0.5, less 0.1 of
    // slack.
    EXPECT_GE(std::max(std::abs(nearCrate.position.x - 50), std::abs(nearCrate.position.z)), 1.4f);

    ASSERT_TRUE(SceneManager::LoadScene("Empty"));
    world.Step(0.02f);
    EXPECT_FALSE(NavMesh::HasMesh());
    Resources::SetContentDir({});
}

}  // namespace
