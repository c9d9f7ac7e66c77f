// The sandbox scene played headless: what the desktop screenshot shows has
// to happen in the simulation first.

#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/input.h"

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
        trigger = GameObject::Find("Trigger Volume");
        ASSERT_TRUE(agent && target && obstacle && trigger);
        _observer = Log::AddObserver([this](LogLevel, std::string_view text) {
            if (text.find("'Agent' entered 'Trigger Volume'") != std::string_view::npos) ++triggerEntries;
        });
    }
    void TearDown() override { Log::RemoveObserver(_observer); }

    // A press and release of the primary button on a screen point (origin bottom left).
    void Click(float x, float y) {
        Input::FeedMouseMove(x, y);
        Input::FeedMouseButton(0, true);
        world.Step(kFrame);
        Input::FeedMouseButton(0, false);
        world.Step(kFrame);
    }
    static float FlatDistance(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

    World world;
    GameObject* agent = nullptr;
    GameObject* target = nullptr;
    GameObject* obstacle = nullptr;
    GameObject* trigger = nullptr;
    int triggerEntries = 0;

private:
    int _observer = 0;
};

TEST_F(SandboxSceneTest, AgentWaitsForTheStartButton) {
    Vec3 start = agent->GetTransform().Position();
    for (int frame = 0; frame < 60; ++frame) world.Step(kFrame);
    EXPECT_LT(FlatDistance(agent->GetTransform().Position(), start), 0.01f);
    Click(640, 720 - 66);  // the middle of the button at the top of the screen
    for (int frame = 0; frame < 30; ++frame) world.Step(kFrame);
    EXPECT_GT(FlatDistance(agent->GetTransform().Position(), start), 0.5f);
}

TEST_F(SandboxSceneTest, AgentWalksAroundTheObstacleThroughTheTriggerToTheTarget) {
    Click(640, 720 - 66);
    Vec3 box = obstacle->GetTransform().Position(), half = obstacle->GetTransform().LossyScale() * 0.5f;
    auto* chime = trigger->GetComponent<AudioSource>();
    bool reached = false, chimed = false;
    for (int frame = 0; frame < 20 * 60 && !reached; ++frame) {
        world.Step(kFrame);
        Vec3 at = agent->GetTransform().Position();
        ASSERT_FALSE(std::abs(at.x - box.x) < half.x && std::abs(at.z - box.z) < half.z)
            << "the agent walked through the obstacle at frame " << frame;
        chimed = chimed || chime->IsPlaying();
        reached = FlatDistance(at, target->GetTransform().Position()) < 0.5f;
    }
    EXPECT_TRUE(reached) << "the agent stopped at " << agent->GetTransform().Position().x << ", "
                         << agent->GetTransform().Position().z;
    EXPECT_EQ(triggerEntries, 1);
    EXPECT_TRUE(chimed);
}

}  // namespace
