#include "physics_test_util.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Engine;
using namespace PhysicsTest;

namespace {

// Standing height of a 2 m controller on the floor: its bottom a skin above y = 0.
constexpr float kStanding = 1.02f;

class PhysicsCharacter : public ::testing::Test {
protected:
    void SetUp() override {
        Floor();
        GameObject* player = Place("player", {0, kStanding, 0}, Layers::Player);
        controller = player->AddComponent<CharacterController>();
    }
    Vec3 Position() const { return controller->GetTransform().Position(); }
    // Walks `frames` frames of `step` each, pressed down a little as gravity would.
    void Walk(const Vec3& step, int frames) {
        for (int i = 0; i < frames; ++i) {
            controller->Move(step + Vec3(0, -0.05f, 0));
            world.Step(0.02f);
        }
    }
    World world;
    CharacterController* controller = nullptr;
};

TEST_F(PhysicsCharacter, FallsOntoTheFloorAndIsGrounded) {
    controller->GetTransform().SetPosition({0, 3, 0});
    controller->Move({0, -0.5f, 0});
    EXPECT_FALSE(controller->IsGrounded());
    EXPECT_NEAR(Position().y, 2.5f, 1e-4);
    controller->Move({0, -5, 0});
    EXPECT_TRUE(controller->IsGrounded());
    EXPECT_TRUE(Any(controller->Flags(), CollisionFlags::Below));
    EXPECT_NEAR(Position().y, kStanding, 0.01f);

    // Walking on keeps it grounded at the same height.
    Walk({0.1f, 0, 0}, 10);
    EXPECT_TRUE(controller->IsGrounded());
    EXPECT_NEAR(Position().x, 1, 1e-3);
    EXPECT_NEAR(Position().y, kStanding, 0.01f);
}

TEST_F(PhysicsCharacter, SlidesAlongAWall) {
    BoxCollider* wall = Box("wall", {2, 2, 0}, {1, 4, 20}, Layers::WorldCollision);
    Walk({0.3f, 0, 0.3f}, 10);
    EXPECT_LE(Position().x, 1.0f);  // the wall's face at 1.5 less the radius
    EXPECT_GT(Position().x, 0.9f);
    EXPECT_GT(Position().z, 2.6f);  // most of the way along it
    EXPECT_NEAR(Position().y, kStanding, 0.01f);
    controller->Move({0.3f, 0, 0});
    EXPECT_TRUE(Any(controller->Flags(), CollisionFlags::Sides));

    // Through it once the pair is ignored; likewise for an ignored layer pair.
    Physics::IgnoreCollision(*controller, *wall);
    Walk({0.3f, 0, 0}, 10);
    EXPECT_GT(Position().x, 3);
    Physics::IgnoreCollision(*controller, *wall, false);
    Physics::IgnoreLayerCollision(Layers::Player, Layers::WorldCollision);
    Walk({-0.3f, 0, 0}, 10);
    EXPECT_LT(Position().x, 1);
}

TEST_F(PhysicsCharacter, TriggersDoNotBlock) {
    Box("zone", {2, 1, 0}, {1, 2, 4}, Layers::Default, true);
    Walk({0.3f, 0, 0}, 10);
    EXPECT_GT(Position().x, 2.9f);
}

struct ObstacleCase {
    const char* name;
    std::function<void()> build;  // something ahead, starting at z = 2
    bool climbs;
};

class Obstacles : public PhysicsCharacter, public ::testing::WithParamInterface<ObstacleCase> {};

TEST_P(Obstacles, StepsAndSlopesUpToTheLimitsAreClimbed) {
    GetParam().build();
    Physics::SyncTransforms();
    Walk({0, 0, 0.1f}, 40);
    if (GetParam().climbs) {
        EXPECT_GT(Position().z, 3.5f);
        EXPECT_GT(Position().y, kStanding + 0.15f);
    } else {
        EXPECT_LT(Position().z, 2);
        EXPECT_LT(Position().y, kStanding + 0.35f);
    }
}

void Step(float height) { Box("step", {0, height / 2, 4}, {4, height, 4}); }

// A long plank rising along +z from the floor at z = 2.
void Ramp(float degrees) {
    BoxCollider* ramp = Box("ramp", {0, 0, 0}, {4, 0.2f, 12});
    Transform& t = ramp->GetTransform();
    t.SetRotation(Math::FromEuler({-degrees, 0, 0}));
    float s = std::sin(glm::radians(degrees)), c = std::cos(glm::radians(degrees));
    t.SetPosition({0, 6 * s - 0.1f * c, 2 + 6 * c + 0.1f * s});
}

INSTANTIATE_TEST_SUITE_P(Physics, Obstacles,
                         ::testing::Values(ObstacleCase{"LowStep", [] { Step(0.2f); }, true},
                                           ObstacleCase{"TallStep", [] { Step(0.5f); }, false},
                                           ObstacleCase{"GentleSlope", [] { Ramp(30); }, true},
                                           ObstacleCase{"SteepSlope", [] { Ramp(60); }, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsCharacter, DisabledControllerDoesNotMove) {
    controller->SetEnabled(false);
    int warnings = 0;
    int observer = Log::AddObserver([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
    EXPECT_EQ(controller->Move({1, 0, 0}), CollisionFlags::None);
    Log::RemoveObserver(observer);
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(Position().x, 0);
}

TEST_F(PhysicsCharacter, PushesOutOfWhatAppearedInsideIt) {
    Box("crate", {0.9f, kStanding, 0}, {1, 1, 1});
    controller->Move({0, 0, 0});
    EXPECT_NEAR(Position().x, -0.1f, 0.03f);  // the crate's face at 0.4 less the radius
}

}  // namespace
