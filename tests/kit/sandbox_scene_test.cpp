// The sandbox scene played headless: what the desktop screenshot shows has
// to happen in the simulation first.

#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/gui.h"
#include "platform/input.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

using namespace Engine;

namespace {

constexpr float kFrame = 1.0f / 60;

// Each test gets its own fixture and so its own world, built before SetUp loads the scene into it.
// No position or count carries over from one test to the next.
class SandboxSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT in SetUp makes gtest skip the test body, so the tests can use the four
        // object pointers without checking them again.
        ASSERT_TRUE(SceneManager::LoadScene("Sandbox"));
        world.Step(kFrame);
        agent = GameObject::Find("Agent");
        target = GameObject::Find("Target");
        obstacle = GameObject::Find("Obstacle");
        trigger = GameObject::Find("Trigger Volume");
        ASSERT_TRUE(agent && target && obstacle && trigger);
        // Entries are counted by matching the text of a log line, so rewording that message or
        // renaming either object leaves the count at 0. The lambda holds a pointer to this
        // fixture, which is why TearDown has to remove it before the fixture goes.
        _observer = Log::AddObserver([this](LogLevel, std::string_view text) {
            if (text.find("'Agent' entered 'Trigger Volume'") != std::string_view::npos) ++triggerEntries;
        });
    }
    void TearDown() override { Log::RemoveObserver(_observer); }

    // A press and release of the primary button on a screen point (origin bottom left).
    void Click(float x, float y) {
        // The move is fed first so that the press lands on the new point. Press and release each
        // get a frame of their own, so the simulation sees the button held and then let go.
        Input::FeedMouseMove(x, y);
        Input::FeedMouseButton(0, true);
        world.Step(kFrame);
        Input::FeedMouseButton(0, false);
        world.Step(kFrame);
    }
    // Height is left out, so objects whose origins lie at different heights can still count as
    // met: from (0, 0, 0) to (3, 9, 4) is 5.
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
    // One simulated second without a click, in which the agent may drift by less than a centimetre
    // if a unit is a metre.
    for (int frame = 0; frame < 60; ++frame) world.Step(kFrame);
    EXPECT_LT(FlatDistance(agent->GetTransform().Position(), start), 0.01f);
    // Input counts y from the bottom, so a point 66 below the top edge is 654. The point fits a
    // 1280 × 720 window, where 640 is half the width.
    Click(640, 720 - 66);  // the middle of the button at the top of the screen
    for (int frame = 0; frame < 30; ++frame) world.Step(kFrame);
    EXPECT_GT(FlatDistance(agent->GetTransform().Position(), start), 0.5f);
}

TEST_F(SandboxSceneTest, AgentWalksAroundTheObstacleThroughTheTriggerToTheTarget) {
    Click(640, 720 - 66);
    // The scale is read as the full size of a unit box lined up with the axes, so half of it is
    // the reach from the centre to each side.
    Vec3 box = obstacle->GetTransform().Position(), half = obstacle->GetTransform().LossyScale() * 0.5f;
    auto* chime = trigger->GetComponent<AudioSource>();
    bool reached = false, chimed = false;
    // At most 1200 frames, or 20 simulated seconds. An agent that gets stuck ends the loop with
    // reached still false instead of hanging the test.
    for (int frame = 0; frame < 20 * 60 && !reached; ++frame) {
        world.Step(kFrame);
        Vec3 at = agent->GetTransform().Position();
        // Only a point within the box on both axes is inside it. With half sizes of 1, an offset
        // of (0.5, 2) is beside the box and passes, while (0.5, 0.5) fails. It is the agent's
        // centre that is tested, not its width.
        ASSERT_FALSE(std::abs(at.x - box.x) < half.x && std::abs(at.z - box.z) < half.z)
            << "the agent walked through the obstacle at frame " << frame;
        // Remembered from frame to frame, because the sound may be over by the time the agent
        // arrives.
        chimed = chimed || chime->IsPlaying();
        reached = FlatDistance(at, target->GetTransform().Position()) < 0.5f;
    }
    EXPECT_TRUE(reached) << "the agent stopped at " << agent->GetTransform().Position().x << ", "
                         << agent->GetTransform().Position().z;
    // Exactly one: the walk crosses the volume once, and staying inside must not count again on
    // later frames.
    EXPECT_EQ(triggerEntries, 1);
    EXPECT_TRUE(chimed);
}

}  // namespace

namespace {

// The comparisons are strict, so rectangles that merely share an edge do not overlap: spans 0 to
// 10 and 10 to 20 are apart.
bool Overlap(const Rect& a, const Rect& b) {
    return a.XMin() < b.XMax() && b.XMin() < a.XMax() && a.YMin() < b.YMax() && b.YMin() < a.YMax();
}

// The button, the run counter and the arrow scale with the window from the
// 1280 × 720 layout, and stay apart in a small and in a tall window.
TEST_F(SandboxSceneTest, ButtonCounterAndArrowKeepTheirShapeApartAtAnyWindowSize) {
    for (Vec2 size : {Vec2{1280, 720}, Vec2{800, 450}, Vec2{400, 690}}) {
        // The size is set before the step, so that the rectangles and the draw list read below
        // belong to a frame of the new window.
        Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        world.Step(kFrame);
        Rect button = GameObject::Find("Start Button")->GetComponent<RectTransform>()->ScreenRect();
        Rect counter = GameObject::Find("Runs")->GetComponent<RectTransform>()->ScreenRect();
        std::vector<Rect> arrow;  // its picture and caption, y up like the others
        for (const GuiDrawItem& item : GUI::DrawList()) {
            Rect onScreen = Rect::Bounding(item.ScreenCorners());
            // Draw items count y downwards, so the lower edge becomes the height minus YMax. In a
            // 720 high window an item from 100 to 150 down gets y 570 and reaches up to 620.
            arrow.push_back({onScreen.x, size.y - onScreen.YMax(), onScreen.width, onScreen.height});
        }
        // The indices below rely on exactly two items, picture first and caption second; a further
        // GUI item in the scene would stop the test here.
        ASSERT_EQ(arrow.size(), 2u);
        // An unchanged ratio of width to height shows that both sides were scaled by the same
        // factor, whatever that factor is.
        EXPECT_NEAR(button.width / button.height, 280.0f / 72.0f, 1e-3f) << size.x;
        EXPECT_NEAR(counter.width / counter.height, 240.0f / 40.0f, 1e-3f) << size.x;
        EXPECT_NEAR(arrow[0].width / arrow[0].height, 1.0f, 0.5f) << size.x;  // turned, so a little wider
        std::vector<Rect> all{button, counter, arrow[0], arrow[1]};
        for (std::size_t i = 0; i < all.size(); ++i) {
            EXPECT_TRUE(all[i].XMin() >= 0 && all[i].YMin() >= 0 && all[i].XMax() <= size.x && all[i].YMax() <= size.y)
                << "element " << i << " leaves the " << size.x << " x " << size.y << " window";
            for (std::size_t j = i + 1; j < all.size(); ++j) {
                if (i == 2 && j == 3) continue;  // the arrow's caption sits under it
                EXPECT_FALSE(Overlap(all[i], all[j])) << i << " and " << j << " at " << size.x;
            }
        }
    }
}

}  // namespace
