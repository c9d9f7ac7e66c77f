// The sandbox scene played headless: what the desktop screenshot shows has
// to happen in the simulation first.

#include "platform/engine.h"
#include "platform/navigation.h"
#include "platform/render.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;

namespace {

constexpr float kFrame = 1.0f / 60;

class SandboxSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(SceneManager::LoadScene("Sandbox"));
        world.Step(kFrame);
        agent = GameObject::Find("Agent");
        target = GameObject::Find("Target");
        obstacle = GameObject::Find("Obstacle");
        ASSERT_TRUE(agent && target && obstacle);
    }

    // Flat distance, as the agent walks the floor.
    static float FlatDistance(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

    World world;
    GameObject* agent = nullptr;
    GameObject* target = nullptr;
    GameObject* obstacle = nullptr;
};

TEST_F(SandboxSceneTest, AgentWalksAroundTheObstacleToTheTarget) {
    Vec3 box = obstacle->GetTransform().Position(), half = obstacle->GetTransform().LossyScale() * 0.5f;
    bool reached = false;
    for (int frame = 0; frame < 20 * 60 && !reached; ++frame) {
        world.Step(kFrame);
        Vec3 at = agent->GetTransform().Position();
        ASSERT_FALSE(std::abs(at.x - box.x) < half.x && std::abs(at.z - box.z) < half.z)
            << "the agent walked through the obstacle at frame " << frame;
        reached = FlatDistance(at, target->GetTransform().Position()) < 0.5f;
    }
    EXPECT_TRUE(reached) << "the agent stopped at " << agent->GetTransform().Position().x << ", "
                         << agent->GetTransform().Position().z;
}

TEST_F(SandboxSceneTest, SceneHasItsCameraLightAndShapes) {
    ASSERT_NE(GameObject::FindWithTag("MainCamera"), nullptr);
    EXPECT_NE(Rendering::MainLight(), nullptr);
    auto* body = agent->GetComponentInChildren<MeshRenderer>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->Shape, PrimitiveShape::Capsule);
    EXPECT_TRUE(NavMesh::HasMesh());
}

}  // namespace
