// The autopilot's search for cover on a small made-up level: a floor, one
// block north-east of the player and a zombie to the east. A wall hides it
// standing, low cover only crouched, and open ground not at all.

#include "apps/sim/autopilot/cover.h"

#include "platform/engine.h"
#include "platform/navigation.h"
#include "platform/physics.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using Engine::Vec3;

constexpr float kEyeHeight = 1.6f;
constexpr float kCrouchDrop = 0.8f;

class CoverFinderTest : public ::testing::Test {
protected:
    // Level geometry as the level builder makes it: solid on the
    // WorldCollision layer and a navigation source.
    void AddBlock(const Vec3& centre, const Vec3& size, int area) {
        Engine::GameObject* block = Engine::GameObject::Create("Block");
        block->SetLayer(Engine::Layers::WorldCollision);
        block->GetTransform().SetPosition(centre);
        block->AddComponent<Engine::BoxCollider>()->Size = size;
        auto* source = block->AddComponent<Engine::NavMeshSource>();
        source->Size = size;
        source->Area = area;
    }
    static void Build(Engine::World& world) {
        ASSERT_TRUE(Engine::NavMesh::Build());
        world.Step(0.02f);
    }
    static Pilot::Sight StandingAtTheOrigin() {
        Pilot::Sight sight;
        sight.playing = true;
        sight.feet = {0, 0, 0};
        sight.eye = {0, kEyeHeight, 0};
        sight.eyeHeight = kEyeHeight;
        sight.crouchDrop = kCrouchDrop;
        return sight;
    }

    const std::vector<Vec3> zombies{{20, kEyeHeight, 0}};
};

TEST_F(CoverFinderTest, FindsAPlaceTheLevelHidesFromTheZombie) {
    struct Case {
        const char* name;
        float height;  // of the block north-east of the player; 0: none
        bool found;
        bool crouch;
    };
    const Case cases[] = {
        {"a wall hides standing", 3.5f, true, false},
        {"low cover hides crouched", 1.1f, true, true},
        {"open ground hides nothing", 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::World world;
        AddBlock({0, -0.5f, 0}, {40, 1, 40}, Engine::NavMeshSource::WalkableArea);
        if (c.height > 0) AddBlock({2.5f, c.height / 2, 5}, {0.6f, c.height, 6}, Engine::NavMeshSource::NotWalkableArea);
        Build(world);

        Pilot::CoverFinder finder;
        const Pilot::Sight sight = StandingAtTheOrigin();
        const std::optional<Pilot::CoverSpot> spot = finder.Find(sight, zombies);
        ASSERT_EQ(spot.has_value(), c.found);
        if (!spot) continue;
        EXPECT_EQ(spot->crouch, c.crouch);
        EXPECT_LT(spot->at.x, 2.0f) << "on the player's side of the block";
        EXPECT_TRUE(finder.Hides(*spot, sight, zombies));
        // Checked here with a plain line of sight from the zombie's head.
        const float eye = kEyeHeight - (spot->crouch ? kCrouchDrop : 0);
        EXPECT_TRUE(Engine::Physics::Linecast(zombies.front(), spot->at + Vec3{0, eye, 0}));
    }
}

TEST_F(CoverFinderTest, NoZombieSeenNoCover) {
    Engine::World world;
    AddBlock({0, -0.5f, 0}, {40, 1, 40}, Engine::NavMeshSource::WalkableArea);
    AddBlock({2.5f, 1.75f, 5}, {0.6f, 3.5f, 6}, Engine::NavMeshSource::NotWalkableArea);
    Build(world);
    Pilot::CoverFinder finder;
    EXPECT_FALSE(finder.Find(StandingAtTheOrigin(), {}).has_value());
}

}  // namespace
