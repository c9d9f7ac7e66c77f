/*
 * Checks how the manager measures the screen and how it notices later changes to it. The fixture
 * puts up a tagged camera and a known screen before any manager exists; a test then changes the
 * screen and steps frames of 0.1 s. The manager compares the screen with what it last saw at
 * intervals of DisplayChangeCheckDelay, and a recorder collects the messages this produces.
 */
#include "core/display/messages/display_messages.h"
#include "platform/camera.h"
#include "structure/game_manager/game_manager.h"

#include "../support/game_manager_fixture.h"

#include <gtest/gtest.h>

using namespace Keelwork;
using Engine::DeviceOrientation;
using Engine::Screen;
using Keelwork::GameStructure::GameManager;

namespace {

class GameManagerDisplayTest : public GameManagerFixture {
protected:
    GameManagerDisplayTest() {
        Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->GetTransform().SetPosition({0, 1, -10});
        cameraObject->AddComponent<Engine::Camera>();
        Screen::SetSize(1280, 720);
        Screen::SetOrientation(DeviceOrientation::LandscapeLeft);
    }

    // The delay is set before the manager wakes, while the recorder starts listening only after
    // set-up, so its texts hold just what the test itself causes.
    GameManager* MakeWatchingManager(float delay = 0.5f) {
        GameManager* manager = MakeManager([&](GameManager& m) { m.DisplayChangeCheckDelay = delay; });
        recorder.Listen<Display::Messages::ResolutionChangedMessage>();
        recorder.Listen<Display::Messages::DeviceOrientationChangedMessage>();
        return manager;
    }

    MessageRecorder recorder;
};

TEST_F(GameManagerDisplayTest, MeasuresTheScreenThroughTheMainCamera) {
    Screen::SetDpi(0);  // unknown: counts as 160, so 720 pixels are 4.5 inches
    GameManager* manager = MakeManager();
    // The multiplier is relative to a 4:3 screen: 1280 / 720 * 0.75 is about 1.33, and 4:3 itself
    // would give 1.
    EXPECT_NEAR(manager->AspectRatioMultiplier, 1280.0f / 720.0f * 0.75f, 1e-5f);
    EXPECT_NEAR(manager->PhysicalScreenHeightMultiplier, 4 / 4.5f, 1e-5f);
    EXPECT_NEAR(manager->WorldBottomLeftPositionXYPlane.z, 0, 1e-4f);
    EXPECT_NEAR(manager->WorldTopRightPositionXYPlane.z, 0, 1e-4f);
    EXPECT_LT(manager->WorldBottomLeftPositionXYPlane.x, manager->WorldTopRightPositionXYPlane.x);
    EXPECT_LT(manager->WorldBottomLeftPositionXYPlane.y, manager->WorldTopRightPositionXYPlane.y);
    EXPECT_EQ(manager->WorldSize, manager->WorldTopRightPosition - manager->WorldBottomLeftPosition);

    Screen::SetDpi(320);
    // Measuring again by hand picks up the new density: 720 pixels at 320 per inch are 2.25
    // inches, so the multiplier goes from about 0.89 to about 1.78.
    manager->SetDisplayProperties();
    EXPECT_NEAR(manager->PhysicalScreenHeightMultiplier, 4 / 2.25f, 1e-5f);
}

TEST_F(GameManagerDisplayTest, ResolutionChangeIsSeenAtTheNextCheckAndRemeasures) {
    GameManager* manager = MakeWatchingManager();
    Screen::SetSize(720, 1280);
    Step(4);  // 0.4 s: not checked yet
    EXPECT_TRUE(recorder.texts.empty());
    // Six frames make 0.6 s, which is past the check due at 0.5 s.
    Step(2);
    EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"ResolutionChangedMessage: ResolutionChangedMessage Old: "
                                                         "(1280.0, 720.0), New: (720.0, 1280.0)"}));
    EXPECT_NEAR(manager->AspectRatioMultiplier, 720.0f / 1280.0f * 0.75f, 1e-5f);
    Step(10);
    EXPECT_TRUE(recorder.texts.empty());  // once per change
}

TEST_F(GameManagerDisplayTest, LyingFlatSaysNothingTurningDoes) {
    MakeWatchingManager();
    Screen::SetOrientation(DeviceOrientation::FaceUp);
    Step(6);
    EXPECT_TRUE(recorder.texts.empty());
    Screen::SetOrientation(DeviceOrientation::Portrait);
    Step(6);
    // The old value is LandscapeLeft, not FaceUp: lying flat must not be remembered as the last
    // orientation either.
    EXPECT_EQ(recorder.Take(),
              (std::vector<std::string>{"DeviceOrientationChangedMessage: DeviceOrientationChangedMessage "
                                        "Old: LandscapeLeft, New: Portrait"}));
}

TEST_F(GameManagerDisplayTest, WatchKeepsLookingWhileTheGameIsPaused) {
    MakeWatchingManager();
    // Scaled time stands still from here on, so the wait between checks has to run on unscaled
    // time.
    Engine::Time::SetTimeScale(0);
    Screen::SetSize(800, 600);
    Step(6);
    EXPECT_EQ(recorder.Take().size(), 1u);
}

TEST_F(GameManagerDisplayTest, ZeroDelaySwitchesTheWatchOff) {
    // A delay of 0 means no checks at all, not a check in each frame: 2 s pass with both size and
    // orientation changed.
    MakeWatchingManager(0);
    Screen::SetSize(800, 600);
    Screen::SetOrientation(DeviceOrientation::Portrait);
    Step(20);
    EXPECT_TRUE(recorder.texts.empty());
}

}  // namespace
