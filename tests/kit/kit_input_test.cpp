// Bindings and look settings as the preference store keeps them.

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/kit/kit_input.h"
#include "platform/prefs.h"

#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

using namespace Kit;

namespace {

// Saved settings go from the preference store into a KitInput when the component is added, and
// Rebind writes the changed set back as text. Tests therefore fill the store before calling
// MakeInput. Fed keys and axes take the other path: they show in Pressed, Held and Released after
// the world has stepped. The store and the input state are reached through static calls and do not
// belong to the fixture, so tests close or reset what they used.
class KitInputTest : public ::testing::Test {
protected:
    // A destructor's body runs before the members are destroyed, so the store is closed while the
    // world still exists.
    ~KitInputTest() override { Engine::Prefs::Close(); }
    // Each call makes another object, so a second call shows what a later start would read from
    // the store.
    KitInput& MakeInput() { return *Engine::GameObject::Create("Player")->AddComponent<KitInput>(); }
    Engine::World world;
};

TEST_F(KitInputTest, DefaultsRoundTripThroughTheirText) {
    KitBindingSet defaults = KitBindingSet::Defaults();
    EXPECT_EQ(defaults.Get(KitAction::Fire).Name(), "mouse left");
    EXPECT_EQ(defaults.Get(KitAction::Sprint).Name(), "left shift");
    // The set is written as text and parsed again. Comparing the two texts covers every binding
    // the text holds without naming them one by one.
    std::optional<KitBindingSet> parsed = KitBindingSet::Parse(defaults.Text());
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->Text(), defaults.Text());
}

TEST_F(KitInputTest, BadEntriesAreSkippedWithAWarningAndTheRestIsKept) {
    struct Case {
        const char* text;
        const char* warning;
    };
    // The good entry binds Fire to "k", which differs from its default "mouse left", so finding
    // "k" proves the entry was kept and not replaced by the defaults.
    for (const Case& c : {Case{"Fire=k;Dance=space", "unknown action 'Dance'"},
                          Case{"Fire=k;Jump=warp key", "unknown input 'warp key'"}}) {
        // A new capture for each case, so the first warning cannot satisfy the second check.
        LogCapture log;
        std::optional<KitBindingSet> set = KitBindingSet::Parse(c.text);
        ASSERT_TRUE(set) << c.text;
        EXPECT_EQ(set->Get(KitAction::Fire).Name(), "k") << c.text;
        EXPECT_TRUE(log.HasWarning({c.warning})) << c.text;
    }
}

TEST_F(KitInputTest, AStoredTextThatDoesNotParseGivesTheDefaultsAndStaysUntilABindingChanges) {
    Engine::Prefs::SetString("KitBindings", "this is not a binding list");
    LogCapture log;
    KitInput& input = MakeInput();
    EXPECT_TRUE(log.HasWarning({"does not parse"}));
    EXPECT_EQ(input.BindingOf(KitAction::Reload).Name(), "r");
    // Loading leaves the unreadable text alone. It is overwritten by the first Rebind, which
    // stores the whole set.
    EXPECT_EQ(Engine::Prefs::GetString("KitBindings"), "this is not a binding list");

    input.Rebind(KitAction::Reload, *KitBinding::FromName("t"));
    EXPECT_EQ(KitBindingSet::Parse(Engine::Prefs::GetString("KitBindings"))->Get(KitAction::Reload).Name(), "t");
}

TEST_F(KitInputTest, RebindingAKeyThatIsInUseMovesItAndResetBringsBackTheDefaults) {
    KitInput& input = MakeInput();
    // "r" belongs to Reload by default. Rebind returns the action that lost the key, and that
    // action is left with no binding; it does not get Jump's old key in exchange.
    std::optional<KitAction> lost = input.Rebind(KitAction::Jump, *KitBinding::FromName("r"));
    EXPECT_EQ(lost, KitAction::Reload);
    EXPECT_EQ(input.BindingOf(KitAction::Jump).Name(), "r");
    EXPECT_EQ(input.BindingOf(KitAction::Reload).kind, KitBinding::Kind::None);

    // The new binding works at once and is what a later start reads.
    Engine::Input::FeedKeyEvent(Engine::KeyCode::R, true);
    world.Step(1.0f / 60);
    EXPECT_TRUE(input.Held(KitAction::Jump));
    Engine::Input::FeedKeyEvent(Engine::KeyCode::R, false);
    // Read through a second component, so the answer comes from the store and not from the first
    // one's memory.
    EXPECT_EQ(MakeInput().BindingOf(KitAction::Jump).Name(), "r");

    input.ResetToDefaults();
    EXPECT_EQ(input.BindingOf(KitAction::Reload).Name(), "r");
    EXPECT_EQ(input.BindingOf(KitAction::Jump).Name(), "space");
}

TEST_F(KitInputTest, TheControllerHasItsOwnSlotBesideTheKeyboard) {
    KitInput& input = MakeInput();
    EXPECT_EQ(input.ControllerBindingOf(KitAction::Fire).Name(), "right trigger");
    EXPECT_EQ(input.ControllerBindingOf(KitAction::Jump).Name(), "gamepad a");

    // A pulled trigger is a press in its first frame and a hold after.
    Engine::Input::FeedControllerAxis(Engine::ControllerAxis::RightTrigger, 0.9f);
    Engine::Input::FeedControllerAxis(Engine::ControllerAxis::LeftStickY, 1);
    world.Step(1.0f / 60);
    EXPECT_TRUE(input.Pressed(KitAction::Fire));
    EXPECT_FLOAT_EQ(input.MoveAxes().y, 1);
    // Nothing new is fed before this step. The axis keeps its 0.9, so the trigger counts as held
    // but no longer as newly pressed.
    world.Step(1.0f / 60);
    EXPECT_FALSE(input.Pressed(KitAction::Fire));
    EXPECT_TRUE(input.Held(KitAction::Fire));
    Engine::Input::FeedControllerAxis(Engine::ControllerAxis::RightTrigger, 0);
    Engine::Input::FeedControllerAxis(Engine::ControllerAxis::LeftStickY, 0);
    world.Step(1.0f / 60);
    EXPECT_TRUE(input.Released(KitAction::Fire));

    // A pad button moves between actions only in the controller's slot.
    EXPECT_EQ(input.Rebind(KitAction::Reload, *KitBinding::FromName("gamepad a")), KitAction::Jump);
    EXPECT_EQ(input.BindingOf(KitAction::Reload).Name(), "r");
    EXPECT_EQ(input.BindingOf(KitAction::Jump).Name(), "space");
    EXPECT_EQ(input.ControllerBindingOf(KitAction::Jump).kind, KitBinding::Kind::None);
    EXPECT_EQ(KitBindingSet::Parse(Engine::Prefs::GetString("KitBindings"))->GetController(KitAction::Reload).Name(),
              "gamepad a");
}

TEST_F(KitInputTest, SensitivitiesOutOfRangeFallBackToTheDefaults) {
    // One bad value beside two good ones: each setting is judged alone, so the zoom rate and the
    // inversion survive.
    Engine::Prefs::SetFloat("KitLookSensitivity", -3);
    Engine::Prefs::SetFloat("KitZoomSensitivity", 0.5f);
    Engine::Prefs::SetInt("KitInvertY", 1);
    LogCapture log;
    KitInput& input = MakeInput();
    EXPECT_FLOAT_EQ(input.LookSensitivity(), KitInput::kDefaultLookSensitivity);
    EXPECT_TRUE(log.HasWarning({"KitLookSensitivity"}));
    EXPECT_FLOAT_EQ(input.ZoomSensitivity(), 0.5f);
    EXPECT_TRUE(input.InvertY());

    // Inverted, the mouse going up turns the view down, at the zoomed rate when zoomed.
    Engine::Input::SetAxis("Mouse Y", 1);
    EXPECT_FLOAT_EQ(input.LookDelta(false).y, -KitInput::kDefaultLookSensitivity);
    // Axis 1 times the zoom rate 0.5, with the sign turned by the inversion, gives -0.5.
    EXPECT_FLOAT_EQ(input.LookDelta(true).y, -0.5f);
    // The axis was set through a static call, so it is taken back by hand before the test goes on.
    Engine::Input::ClearAxis("Mouse Y");

    input.SetLookSensitivity(0);  // refused
    EXPECT_FLOAT_EQ(input.LookSensitivity(), KitInput::kDefaultLookSensitivity);
}

}  // namespace
