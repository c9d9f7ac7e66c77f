/*
 * Checks how fed input turns into the state that game code reads. Events for keys, the mouse and
 * the controller are queued by the Feed calls and take effect at the next world step, after which
 * a key reads as held, down or up and axes give their values for that frame. Most tests therefore
 * feed, step and then read. The key name tests need no world, as they only map between codes and
 * text.
 */
#include "platform/engine.h"
#include "platform/input.h"

#include <gtest/gtest.h>

#include <ostream>
#include <functional>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// The case tables fill this by position, so the order held, down, up must stay as it is.
struct KeyState {
    bool held, down, up;
    bool operator==(const KeyState&) const = default;
};

KeyState StateOf(KeyCode key) { return {Input::GetKey(key), Input::GetKeyDown(key), Input::GetKeyUp(key)}; }

// What is fed before a frame, and how W reads during it.
struct FrameStep {
    std::vector<bool> feed;  // W events in order: true down, false up
    KeyState expected;
};

struct EdgeCase {
    const char* name;
    std::vector<FrameStep> frames;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of its raw bytes.
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

class KeyEdges : public ::testing::TestWithParam<EdgeCase> {
protected:
    World world;
};

TEST_P(KeyEdges, ReadOverFrames) {
    int frame = 0;
    for (const FrameStep& step : GetParam().frames) {
        // All of a frame's events go in before its single step. A feed of {true, false} thus reads
        // as down and up together with held false, while an empty feed is a frame in which the
        // edges must be gone.
        for (bool down : step.feed) Input::FeedKeyEvent(KeyCode::W, down);
        world.Step(0.02f);
        KeyState state = StateOf(KeyCode::W);
        EXPECT_EQ(state, step.expected) << "frame " << frame << ": held " << state.held << " down " << state.down << " up " << state.up;
        ++frame;
    }
}

// The last argument names each case after its name field, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyEdges,
    ::testing::Values(EdgeCase{"PressHoldRelease",
                               {{{true}, {true, true, false}},
                                {{}, {true, false, false}},
                                {{false}, {false, false, true}},
                                {{}, {false, false, false}}}},
                      EdgeCase{"TapWithinOneFrameIsDownAndUp", {{{true, false}, {false, true, true}}, {{}, {false, false, false}}}},
                      EdgeCase{"RepeatedDownWhileHeldIsNoNewEdge", {{{true}, {true, true, false}}, {{true, true}, {true, false, false}}}},
                      EdgeCase{"ReleaseOfAnUnheldKeyIsNoEdge", {{{false}, {false, false, false}}}},
                      EdgeCase{"ReleaseAndPressAgainInOneFrame", {{{true}, {true, true, false}}, {{false, true}, {true, true, true}}}}),
    [](const auto& info) { return std::string(info.param.name); });

class InputTest : public ::testing::Test {
protected:
    World world;
};

// A component that reads input during Update, as game code does.
class EscapeWatcher : public Behaviour {
    ZS_COMPONENT(EscapeWatcher)
public:
    int Seen = 0;
    // Counts frames instead of setting a flag, so an edge that lasted two frames would show as 2.
    void Update() override { Seen += Input::GetKeyDown(BackKey) ? 1 : 0; }
};

TEST_F(InputTest, EventsFedMidFrameCountFromTheNextFrame) {
    auto* watcher = GameObject::Create("w")->AddComponent<EscapeWatcher>();
    world.Step(0.02f);
    Input::FeedKeyEvent(KeyCodeFromName("escape"), true);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    world.Step(0.02f);
    world.Step(0.02f);
    EXPECT_EQ(watcher->Seen, 1);
}

TEST_F(InputTest, MouseButtonsPositionDeltaAndLookAxes) {
    // This move only sets the starting point; the delta checked below is measured from it, (130 -
    // 100, 190 - 200) = (30, -10).
    Input::FeedMouseMove(100, 200);
    world.Step(0.02f);
    Input::FeedMouseMove(130, 190);
    Input::FeedMouseButton(0, true);
    world.Step(0.02f);
    EXPECT_EQ(Input::MousePosition(), (Vec3{130, 190, 0}));
    EXPECT_EQ(Input::MousePositionDelta(), (Vec2{30, -10}));
    // The look axes are a tenth of the movement: 30 gives 3, -10 gives -1, and the relative -5
    // further down gives -0.5.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    Input::FeedMouseMotion(-5, 0);  // relative motion leaves the position alone
    world.Step(0.02f);
    EXPECT_EQ(Input::MousePosition(), (Vec3{130, 190, 0}));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), -0.5f);
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    // A step with nothing fed must bring the axis back to 0, or the view would go on turning.
    world.Step(0.02f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0);
}

// A window reports where the pointer sits when it opens; read as a sweep
// from the corner that would turn the first-person view by itself.
TEST_F(InputTest, TheFirstPointerPositionIsNoMotion) {
    Input::FeedMouseMove(640, 360);
    world.Step(0.02f);
    EXPECT_EQ(Input::MousePosition(), (Vec3{640, 360, 0}));
    EXPECT_EQ(Input::MousePositionDelta(), (Vec2{0, 0}));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 0);
    // From the second report on, movement counts: 650 - 640 = 10.
    Input::FeedMouseMove(650, 360);
    world.Step(0.02f);
    EXPECT_EQ(Input::MousePositionDelta(), (Vec2{10, 0}));
}

TEST_F(InputTest, MoveAxesFromKeysScrollPerFrameAndOverrides) {
    Input::FeedKeyEvent(KeyCode::D, true);
    Input::FeedKeyEvent(KeyCode::UpArrow, true);
    // Scrolls fed before one step add up, 0.5 + 0.25 = 0.75, and the axis reads a tenth of that,
    // 0.075.
    Input::FeedScroll(0.5f);
    Input::FeedScroll(0.25f);
    world.Step(0.02f);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1);
    EXPECT_EQ(Input::GetAxis("Vertical"), 1);
    EXPECT_FLOAT_EQ(Input::MouseScrollDelta(), 0.75f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Scroll Wheel"), 0.075f);
    Input::FeedKeyEvent(KeyCode::A, true);  // opposite keys cancel
    world.Step(0.02f);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
    EXPECT_EQ(Input::GetAxis("Mouse Scroll Wheel"), 0);
    // A value that is set stays through both steps below, unlike fed scroll, which was back to 0
    // after one.
    Input::SetAxis("Mouse Scroll Wheel", -2);  // the touch controls set it directly
    Input::SetAxis("Horizontal", 0.3f);
    world.Step(0.02f);
    world.Step(0.02f);
    EXPECT_EQ(Input::GetAxis("Mouse Scroll Wheel"), -2);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.3f);
    Input::ClearAxis("Horizontal");
    // With the override cleared the keys decide again, and D and A are both still held, so they
    // cancel to 0.
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
}

TEST_F(InputTest, BadInputIsLoggedAndIgnored) {
    std::vector<std::string> warnings;
    int observer = Log::AddObserver([&](LogLevel, std::string_view text) { warnings.emplace_back(text); });
    Input::FeedMouseButton(7, true);
    Input::FeedKeyEvent(KeyCode::None, true);
    world.Step(0.02f);
    EXPECT_FALSE(Input::GetKey("no such key"));
    EXPECT_EQ(Input::GetAxis("Jump"), 0);
    EXPECT_EQ(Input::GetAxis("Jump"), 0);
    EXPECT_FALSE(Input::AnyKey());
    Log::RemoveObserver(observer);
    // The four are mouse button 7, KeyCode::None, the unknown key name and the Jump axis, which is
    // asked for twice.
    EXPECT_EQ(warnings.size(), 4u);  // the unknown axis is reported once
}

TEST(KeyNames, ScriptAndWindowNamesMapToCodes) {
    struct Case {
        const char* name;
        KeyCode key;
    };
    // Names match whatever their case. A bare shift gives None, since it does not say which side
    // is meant.
    for (Case c : {Case{"escape", KeyCode::Escape}, Case{"Space", KeyCode::Space}, Case{"w", KeyCode::W},
                   Case{"W", KeyCode::W}, Case{"7", KeyCode::Alpha7}, Case{"left shift", KeyCode::LeftShift},
                   Case{"Left Ctrl", KeyCode::LeftControl}, Case{"up", KeyCode::UpArrow}, Case{"F12", KeyCode::F12},
                   Case{"Return", KeyCode::Return}, Case{"enter", KeyCode::Return}, Case{"shift", KeyCode::None},
                   Case{"Keypad 7", KeyCode::Keypad7}, Case{"keypad enter", KeyCode::KeypadEnter}, Case{"/", KeyCode::Slash},
                   Case{"gamepad a", KeyCode::GamepadA}, Case{"Gamepad Dpad Up", KeyCode::GamepadDpadUp}}) {
        EXPECT_EQ(KeyCodeFromName(c.name), c.key) << c.name;
    }
    // Each code from 1 up to Count must have a name that leads back to it, so a new key needs a
    // name that no other key answers to.
    for (int i = 1; i < static_cast<int>(KeyCode::Count); ++i) {
        auto key = static_cast<KeyCode>(i);
        EXPECT_EQ(KeyCodeFromName(KeyName(key)), key) << i;
    }
}

TEST(KeyNames, DisplayNamesComeFromTheLayoutElseTheKeyName) {
    EXPECT_EQ(KeyDisplayName(KeyCode::W), "W");
    EXPECT_EQ(KeyDisplayName(KeyCode::LeftShift), "Left shift");
    // This layout knows only W; an empty string makes the display name fall back to the key's own
    // name.
    SetKeyDisplayNames([](KeyCode key) { return key == KeyCode::W ? std::string("Z") : std::string(); });
    EXPECT_EQ(KeyDisplayName(KeyCode::W), "Z");      // an AZERTY keyboard prints Z there
    EXPECT_EQ(KeyDisplayName(KeyCode::Space), "Space");  // the layout does not know it
    // An empty function takes the layout away again, so later tests do not see its Z.
    SetKeyDisplayNames({});
    EXPECT_EQ(KeyDisplayName(KeyCode::W), "W");
}

TEST_F(InputTest, ControllerAxesReadByNameAndStickMovesWhenNoKeyIsHeld) {
    Input::FeedControllerAxis(ControllerAxis::LeftStickX, -0.5f);
    Input::FeedControllerAxis(ControllerAxis::RightTrigger, 0.75f);
    world.Step(0.02f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Left Stick X"), -0.5f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Right Trigger"), 0.75f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.5f);
    Input::FeedKeyEvent(KeyCode::D, true);  // a held key wins over the stick
    world.Step(0.02f);
    // The stick is still at -0.5, yet the axis is 1 and not 0.5: the key replaces the stick's
    // value, it is not added to it.
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1);
    Input::FeedKeyEvent(KeyCode::GamepadA, true);
    world.Step(0.02f);
    EXPECT_TRUE(Input::GetKeyDown("gamepad a"));
}

}  // namespace
