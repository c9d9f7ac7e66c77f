// The firing range played in-process: crouching under the beam and the HUD.

#include "platform/engine.h"
#include "platform/gui.h"
#include "platform/input.h"
#include "platform/kit/kit_hud.h"
#include "platform/kit/kit_mouse_look.h"
#include "platform/kit/kit_player.h"
#include "platform/kit/kit_walker.h"
#include "platform/physics.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

constexpr float kFrame = 1.0f / 60;

class RangeSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(SceneManager::LoadScene("Range"));
        world.Step(kFrame);
        player = Kit::KitPlayer::Current();
        ASSERT_TRUE(player);
        walker = player->GetComponent<Kit::KitWalker>();
        look = player->GetComponentInChildren<Kit::KitMouseLook>();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(kFrame);
    }
    World world;
    Kit::KitPlayer* player = nullptr;
    Kit::KitWalker* walker = nullptr;
    Kit::KitMouseLook* look = nullptr;
};

TEST_F(RangeSceneTest, ReleasingCrouchUnderTheBeamKeepsThePlayerDownUntilClear) {
    // The beam's underside is 1.2 m up, across x -6.6 .. -3.4 at z -4.
    walker->Teleport({-5, 0.02f, -6});
    Input::FeedKeyEvent(KeyCode::LeftControl, true);
    Frames(2);
    ASSERT_TRUE(walker->Crouching());
    Input::FeedKeyEvent(KeyCode::W, true);
    Frames(55);  // 2 m/s for about a metre and a half: under the beam
    Input::FeedKeyEvent(KeyCode::W, false);
    Input::FeedKeyEvent(KeyCode::LeftControl, false);
    Frames(10);
    ASSERT_NEAR(player->GetTransform().Position().z, -4, 0.4f);
    EXPECT_TRUE(walker->Crouching()) << "stood up into the beam";

    Input::FeedKeyEvent(KeyCode::W, true);
    Frames(60);
    Input::FeedKeyEvent(KeyCode::W, false);
    Frames(2);
    EXPECT_GT(player->GetTransform().Position().z, -3.2f);
    EXPECT_FALSE(walker->Crouching()) << "still down in the open";
}

TEST_F(RangeSceneTest, TheCrosshairWidensWithEachShotAndSettlesBack) {
    auto* hud = player->GetComponent<Kit::KitHud>();
    look->SetView(0, -20);
    float rested = hud->CrosshairGap();
    Input::FeedMouseButton(0, true);
    Frames(20);  // an automatic burst
    float firing = hud->CrosshairGap();
    Input::FeedMouseButton(0, false);
    Frames(60);
    EXPECT_GT(firing, rested + 10);
    EXPECT_NEAR(hud->CrosshairGap(), rested, 0.01f);
    // The HUD drew its crosshair, health bar and ammunition this frame.
    EXPECT_GE(GUI::DrawList().size(), 8u);
}

TEST_F(RangeSceneTest, TheHealthSpotHealsAHurtPlayerOnceThenRefills) {
    player->ApplyDamage(70, {0, 0, 1});
    walker->Teleport({7, 0.02f, -10});
    look->SetView(0, 0);
    Input::FeedKeyEvent(KeyCode::W, true);
    Frames(40);
    Input::FeedKeyEvent(KeyCode::W, false);
    Frames(2);
    EXPECT_FLOAT_EQ(player->hitPoints, 70);  // 30 left, 40 back
    player->ApplyDamage(10, {});
    Frames(30);
    EXPECT_FLOAT_EQ(player->hitPoints, 60);  // empty until it refills
}

}  // namespace
