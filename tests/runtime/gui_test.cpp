/*
 * Checks the immediate-mode GUI through whole frames. A drawer component holds the test's drawing
 * code, and each world step runs it as OnGUI, which refills the draw list and lets buttons answer
 * the clicks fed beforehand. The tests then read the draw list or what the callback recorded, so
 * feeding has to come before the step and checking after it.
 */
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/gui.h"
#include "platform/input.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace Engine;

namespace {

// Runs a test's drawing code as its OnGUI.
class Drawer : public Behaviour {
    ZS_COMPONENT(Drawer)
public:
    std::function<void()> Draw;
    void OnGUI() override {
        if (Draw) Draw();
    }
};

class GuiTest : public ::testing::Test {
protected:
    // The callbacks capture test locals by reference, so the world must not be stepped once those
    // locals are gone.
    Drawer& MakeDrawer(std::function<void()> draw) {
        auto* drawer = GameObject::Create("gui")->AddComponent<Drawer>();
        drawer->Draw = std::move(draw);
        return *drawer;
    }
    // A tap at a GUI point (origin top left), fed through input.
    void Tap(Vec2 gui) {
        // Input counts y from the bottom and the GUI from the top, so a GUI y of 20 is fed as the
        // height less 20. Press and release both go in before the one step, making a whole click
        // in a single frame.
        Input::FeedMouseMove(gui.x, Screen::Height() - gui.y);
        Input::FeedMouseButton(0, true);
        Input::FeedMouseButton(0, false);
        world.Step(0.02f);
    }
    World world;
};

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(GuiTest, RotationAboutAPivotTurnsTheRectangleAndRestoringEndsIt) {
    auto arrow = std::make_shared<Texture2D>(4, 4);
    MakeDrawer([&] {
        Mat4 saved = GUI::Matrix();
        GUIUtility::RotateAroundPivot(90, {100, 100});
        GUI::DrawTexture({100, 100, 40, 20}, arrow);
        GUIUtility::RotateAroundPivot(-30, {300, 300});  // turns compose
        GUI::DrawTexture({300, 290, 40, 20}, arrow);
        GUI::SetMatrix(saved);
        GUI::Label({10, 10, 200, 20}, "Change Mode: Walk");
    });
    world.Step(0.02f);
    const std::vector<GuiDrawItem>& items = GUI::DrawList();
    ASSERT_EQ(items.size(), 3u);

    // Clockwise on screen (y down): the top-right corner swings below the pivot.
    std::array<Vec2, 4> corners = items[0].ScreenCorners();
    // Corners go round from the top left. A quarter turn takes an offset (x, y) from the pivot to
    // (-y, x), so the far corner at (40, 20) goes to (-20, 40), which is (80, 140) on screen.
    ExpectNear(corners[0], {100, 100});
    ExpectNear(corners[1], {100, 140});
    ExpectNear(corners[2], {80, 140});
    EXPECT_NEAR(items[0].Rotation(), 90, 1e-3f);
    // The second turn adds to the first: 90 - 30 = 60.
    EXPECT_NEAR(items[1].Rotation(), 60, 1e-3f);

    EXPECT_EQ(items[2].kind, GuiDrawItem::Kind::Label);
    EXPECT_EQ(items[2].text, "Change Mode: Walk");
    EXPECT_EQ(items[2].matrix, Mat4(1));
    ExpectNear(items[2].ScreenCorners()[2], {210, 30});

    world.Step(0.02f);  // each frame starts afresh
    EXPECT_EQ(GUI::DrawList().size(), 3u);
    EXPECT_EQ(GUI::Matrix(), Mat4(1));
}

TEST_F(GuiTest, ButtonsAnswerClicksThatLandInTheirRectangle) {
    std::vector<int> clicked;
    bool rotate = false;
    MakeDrawer([&] {
        if (GUI::Button({10, 10, 100, 30}, "Walk")) clicked.push_back(1);
        if (GUI::Button({10, 10, 100, 30}, "Under Walk")) clicked.push_back(2);  // same place, drawn later
        if (GUI::Button({10, 50, 100, 30}, "Run")) clicked.push_back(3);
        if (rotate) {
            Mat4 saved = GUI::Matrix();
            GUIUtility::RotateAroundPivot(90, {500, 500});
            if (GUI::Button({500, 500, 100, 30}, "Turned")) clicked.push_back(4);
            GUI::SetMatrix(saved);
        }
    });
    Tap({50, 20});
    EXPECT_EQ(clicked, (std::vector<int>{1}));  // the first button uses the click up
    Tap({50, 65});
    Tap({300, 300});
    EXPECT_EQ(clicked, (std::vector<int>{1, 3}));

    // Pressed outside and released inside is no click.
    Input::FeedMouseMove(300, Screen::Height() - 300.0f);
    // The step between press and release puts them in different frames, with the press at (300,
    // 300) outside every button and the release over Run.
    Input::FeedMouseButton(0, true);
    world.Step(0.02f);
    Input::FeedMouseMove(50, Screen::Height() - 65.0f);
    Input::FeedMouseButton(0, false);
    world.Step(0.02f);
    EXPECT_EQ(clicked.size(), 2u);

    GUIUtility::QueueClick({50, 65});  // a script's click
    world.Step(0.02f);
    rotate = true;
    // Turned about (500, 500), the button covers x 470 to 500 and y 500 to 600, so (490, 550) hits
    // it. The next tap, (550, 510), lies only in the unturned rectangle and must add nothing.
    Tap({490, 550});  // inside the turned button, outside where it was drawn unturned
    Tap({550, 510});
    EXPECT_EQ(clicked, (std::vector<int>{1, 3, 3, 4}));
}

TEST_F(GuiTest, MissingTextureIsReportedOnceAndDrawsNothing) {
    int warnings = 0;
    int observer = Log::AddObserver([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
    MakeDrawer([] { GUI::DrawTexture({0, 0, 10, 10}, TextureRef{}); });
    world.Step(0.02f);
    world.Step(0.02f);
    Log::RemoveObserver(observer);
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(GUI::DrawList().empty());
}

}  // namespace
