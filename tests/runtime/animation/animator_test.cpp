/*
 * Exercises the Animator, a state machine described in JSON. AnimatorController::FromJson turns
 * the text into states, transitions and parameters, and an Animator given that controller walks it
 * as the world steps. Tests set parameters, step, then read the state name, the recorded hooks or
 * the footsteps heard. Faulty descriptions go through a table that tells apart those giving no
 * controller from those that load without the bad part. The hook list is global and is cleared
 * before each AnimatorTest case.
 */
#include "platform/animation.h"
#include "platform/engine.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Global because recorders are created from JSON, so a test holds no pointer to them. All of them
// append here, which also keeps the order between states.
std::vector<std::string> g_hooks;

// Records entering and leaving its state as "Label+" and "Label-".
class HookRecorder : public AnimatorStateBehaviour {
    ZS_STATE_BEHAVIOUR(HookRecorder)
public:
    std::string Label = "?";
    // Lets the JSON entry's "Label" fill the member; "?" would show that it was not read.
    void Fields(FieldVisitor& v) override { ZS_FIELD(v, Label); }
    // On entry the animator already reports the new state, so entering Idle gives "idle+Idle".
    void OnStateEnter(Animator& animator) override { g_hooks.push_back(Label + "+" + animator.CurrentStateName()); }
    void OnStateExit(Animator&) override { g_hooks.push_back(Label + "-"); }
};
// Ties the "type" name used in the JSON to this class. A name that isn't registered is logged as
// an unknown behaviour and left out.
ZS_REGISTER_STATE_BEHAVIOUR(HookRecorder);

// Receives animation events by name.
class Footsteps : public Behaviour {
    ZS_COMPONENT(Footsteps)
public:
    std::vector<std::string> heard;
    void Operations(OperationList& ops) override {
        // The operation's name has to equal the event's "Function", and the event's "Parameter"
        // arrives as foot.
        ops.Add("Footstep", OperationList::WithText([this](const std::string& foot) { heard.push_back(foot); }));
    }
};

// Walk switches Idle and Walk back and forth. Variant starts at 2, so Attack is out of reach until
// a test sets 3, and it returns by itself after its full 0.5 s. Dead can be entered from any state
// and has no way out of its own. Several names serve both a state and a parameter, which are
// looked up separately.
constexpr const char* Zombie = R"({
  "Parameters": [{"Name": "Walk", "Type": "Bool"}, {"Name": "Dead", "Type": "Trigger"},
                 {"Name": "isCrawling", "Type": "Float", "Default": 0.5}, {"Name": "Variant", "Type": "Int", "Default": 2}],
  "DefaultState": "Idle",
  "States": [
    {"Name": "Idle", "Length": 1, "Loop": true, "Behaviours": [{"type": "HookRecorder", "Label": "idle"}]},
    {"Name": "Walk", "Length": 1, "Loop": true, "Events": [{"Time": 0.5, "Function": "Footstep", "Parameter": "left"}],
     "Behaviours": [{"type": "HookRecorder", "Label": "walk"}]},
    {"Name": "Attack", "Length": 0.5},
    {"Name": "Dead", "Length": 2}
  ],
  "Transitions": [
    {"From": "Idle", "To": "Walk", "Conditions": [{"Parameter": "Walk", "Mode": "If"}]},
    {"From": "Walk", "To": "Idle", "Conditions": [{"Parameter": "Walk", "Mode": "IfNot"}]},
    {"From": "Idle", "To": "Attack", "Conditions": [{"Parameter": "Variant", "Mode": "Equals", "Threshold": 3}]},
    {"From": "Attack", "To": "Idle", "ExitTime": 1},
    {"From": "Any", "To": "Dead", "Conditions": [{"Parameter": "Dead", "Mode": "If"}]}
  ]
})";

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_hooks.clear();
        controller = AnimatorController::FromJson(Zombie, "zombie");
        // A fatal failure here keeps the test body from running with a null controller.
        ASSERT_TRUE(controller);
        object = GameObject::Create("zombie");
        footsteps = object->AddComponent<Footsteps>();
        animator = object->AddComponent<Animator>();
        animator->SetController(controller);
    }
    void Run(float seconds, float step = 0.1f) {
        // The small margin keeps rounding in the summed t from adding a step: 0.4 s at 0.1 s gives
        // exactly four.
        for (float t = 0; t < seconds - 1e-4f; t += step) world.Step(step);
    }

    World world;
    std::shared_ptr<const AnimatorController> controller;
    GameObject* object = nullptr;
    Footsteps* footsteps = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ParametersStartAtTheControllersDefaultsAndReadBack) {
    // Nothing is stepped in this test, so defaults and writes must be readable at once.
    EXPECT_FLOAT_EQ(animator->GetFloat("isCrawling"), 0.5f);
    EXPECT_EQ(animator->GetInteger("Variant"), 2);
    animator->SetBool("Walk", true);
    animator->SetFloat("isCrawling", 1);
    animator->SetTrigger("Dead");
    EXPECT_TRUE(animator->GetBool("Walk"));
    EXPECT_FLOAT_EQ(animator->GetFloat("isCrawling"), 1);
    // A trigger reads as a Bool while it is set, until a transition uses it or ResetTrigger clears
    // it.
    EXPECT_TRUE(animator->GetBool("Dead"));
    animator->ResetTrigger("Dead");
    EXPECT_FALSE(animator->GetBool("Dead"));
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersAreLoggedOnceAndIgnored) {
    LogCapture log;
    animator->SetBool("Run", true);
    // Repeats the unknown name on purpose. It gives one warning in all, and the mistyped write to
    // Walk gives the other.
    animator->SetBool("Run", true);
    animator->SetFloat("Walk", 3);
    EXPECT_FALSE(animator->GetBool("Run"));
    // The Float write was refused as a whole, so the Bool keeps its default.
    EXPECT_FALSE(animator->GetBool("Walk"));
    EXPECT_EQ(log.Warnings().size(), 2u);
    EXPECT_TRUE(log.HasWarning({"'Run' does not exist"}));
    EXPECT_TRUE(log.HasWarning({"'Walk' is a Bool, not a Float"}));
}

TEST_F(AnimatorTest, WithoutAControllerAnyParameterIsKept) {
    Animator* bare = GameObject::Create("bare")->AddComponent<Animator>();
    // With no controller there is no list of parameters to check against, so any name and type is
    // accepted.
    bare->SetBool("Run", true);
    bare->SetFloat("isCrawling", 0.25f);
    bare->SetInteger("Index", 4);
    EXPECT_TRUE(bare->GetBool("Run"));
    EXPECT_FLOAT_EQ(bare->GetFloat("isCrawling"), 0.25f);
    EXPECT_EQ(bare->GetInteger("Index"), 4);
    EXPECT_EQ(bare->CurrentStateName(), "");
    world.Step(0.1f);  // nothing to walk
}

TEST_F(AnimatorTest, TransitionsFollowConditionsAndCallEnterAndExitHooks) {
    world.Step(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    // The condition is met before the step, so a single step makes the change.
    animator->SetBool("Walk", true);
    world.Step(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Walk");
    animator->SetBool("Walk", false);
    world.Step(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    // The old state's exit hook comes before the new state's enter hook, and the default state is
    // entered with a hook as well.
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"idle+Idle", "idle-", "walk+Walk", "walk-", "idle+Idle"}));
}

TEST_F(AnimatorTest, ExitTimeReturnsAfterTheStatesLength) {
    animator->SetInteger("Variant", 3);
    world.Step(0.1f);
    ASSERT_EQ(animator->CurrentStateName(), "Attack");
    // Takes the Attack condition away, or Idle would lead straight back into Attack on the return.
    animator->SetInteger("Variant", 0);
    // The step that entered Attack doesn't count towards its time. Four steps reach 0.4 s of the
    // 0.5 s length, and the fifth reaches the end.
    Run(0.4f);
    EXPECT_EQ(animator->CurrentStateName(), "Attack");
    Run(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, AnyStateTriggerFiresOnceAndIsConsumed) {
    world.Step(0.1f);
    animator->SetTrigger("Dead");
    world.Step(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Dead");
    // Reading false without a call to ResetTrigger shows that the transition used the trigger up.
    EXPECT_FALSE(animator->GetBool("Dead"));
    Run(1.0f);
    EXPECT_EQ(animator->CurrentStateName(), "Dead");
    EXPECT_LT(animator->CurrentStateTime(), 1.0f);  // not re-entered
}

TEST_F(AnimatorTest, EventsCallTheNamedOperationEachLoop) {
    animator->SetBool("Walk", true);
    world.Step(0.1f);  // Idle -> Walk
    // Two loops of 1 s with an event at 0.5 s, so it fires twice, however many steps each loop
    // takes.
    Run(2.0f);
    EXPECT_EQ(footsteps->heard, (std::vector<std::string>{"left", "left"}));
}

TEST_F(AnimatorTest, EventWithoutReceiverIsLoggedOnce) {
    // Takes away the only receiver; the event still fires but finds nobody to call.
    Destroy(footsteps);
    animator->SetBool("Walk", true);
    LogCapture log;
    // The first 0.1 s goes into the change to Walk, and the other 2 s make two loops. The event is
    // missed twice and reported once.
    Run(2.1f);
    EXPECT_EQ(log.Warnings().size(), 1u);
    EXPECT_TRUE(log.HasWarning({"'Footstep'", "no receiver"}));
}

TEST_F(AnimatorTest, StandsStillWhenDisabledOrAtTimeScaleZero) {
    animator->SetInteger("Variant", 3);
    world.Step(0.1f);
    ASSERT_EQ(animator->CurrentStateName(), "Attack");
    animator->SetInteger("Variant", 0);
    Time::SetTimeScale(0);
    // Twice the length of Attack, which would have ended it long ago had time counted. The
    // disabled stretch below repeats this.
    Run(1.0f);
    EXPECT_EQ(animator->CurrentStateName(), "Attack");
    Time::SetTimeScale(1);
    animator->SetEnabled(false);
    Run(1.0f);
    EXPECT_EQ(animator->CurrentStateName(), "Attack");
    animator->SetEnabled(true);
    // Long enough for the whole of Attack to pass once the animator runs again.
    Run(0.6f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, SwappingTheControllerResetsParametersAndEntersItsDefaultState) {
    // Leaves the first controller in a state and with a parameter that the second one doesn't
    // have, so nothing may carry over.
    animator->SetBool("Walk", true);
    world.Step(0.1f);
    // The condition names no mode, and the trigger alone has to satisfy it. The states give no
    // length either.
    auto door = AnimatorController::FromJson(
        R"({"Parameters": [{"Name": "Unlock", "Type": "Trigger"}], "DefaultState": "Locked",
            "States": [{"Name": "Locked"}, {"Name": "Open"}],
            "Transitions": [{"From": "Locked", "To": "Open", "Conditions": [{"Parameter": "Unlock"}]}]})",
        "door");
    animator->SetController(door);
    animator->SetTrigger("Unlock");  // right after the swap, as dialogs do
    // Parameters belong to the controller, so the old ones are gone at once, before any step.
    EXPECT_FALSE(animator->HasParameter("Walk"));
    // One step has to enter Locked and move on to Open, so the trigger set right after the swap
    // must not be lost.
    world.Step(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Open");
    EXPECT_EQ(animator->RuntimeController(), door.get());
}

TEST_F(AnimatorTest, CodeAttachedBehaviourHearsItsState) {
    auto recorder = std::make_unique<HookRecorder>();
    // The label has to be set before the move, which hands ownership to the animator and leaves
    // recorder empty.
    recorder->Label = "code";
    EXPECT_TRUE(animator->AddStateBehaviour("Dead", std::move(recorder)));
    // With two recorders present, the lookup by type returns the one from the JSON on Idle and not
    // the newly added one.
    EXPECT_EQ(animator->GetBehaviour<HookRecorder>()->Label, "idle");
    LogCapture log;
    EXPECT_FALSE(animator->AddStateBehaviour("Nowhere", std::make_unique<HookRecorder>()));
    EXPECT_TRUE(log.HasError({"no state 'Nowhere'"}));
    animator->SetTrigger("Dead");
    world.Step(0.1f);
    // Only the last entry is checked, since hooks of Idle come before it.
    EXPECT_EQ(g_hooks.back(), "code+Dead");
}

// One faulty description: usable tells whether a controller is still returned, and error is a part
// of the message that has to be logged.
struct BadController {
    const char* text;
    bool usable;
    const char* error;
};
// GoogleTest finds this by argument lookup, so it must stay in the namespace of BadController.
// Failures then show the expected error.
void PrintTo(const BadController& c, std::ostream* out) { *out << c.error; }

class AnimatorControllerFaults : public ::testing::TestWithParam<BadController> {
protected:
    World world;
};

TEST_P(AnimatorControllerFaults, AreLoggedAndLeftOut) {
    LogCapture log;
    auto controller = AnimatorController::FromJson(GetParam().text, "bad");
    // Null is right only for rows that leave nothing to run; in the others the faulty part is
    // dropped and the rest loads.
    EXPECT_EQ(controller != nullptr, GetParam().usable);
    // The message must also carry the controller's name, "bad", so that a reader of the log can
    // find the asset.
    EXPECT_TRUE(log.HasError({"bad", GetParam().error})) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, AnimatorControllerFaults,
    ::testing::Values(
        BadController{"{not json", false, "not valid JSON"},
        BadController{R"({"States": []})", false, "has no states"},
        BadController{R"({"States": [{"Name": "A"}], "DefaultState": "B"})", true, "default state 'B'"},
        BadController{R"({"States": [{"Name": "A"}], "Transitions": [{"From": "A", "To": "C"}]})", true,
                      "does not exist"},
        BadController{R"({"Parameters": [{"Name": "X", "Type": "Vector"}], "States": [{"Name": "A"}]})", true,
                      "unknown type"},
        BadController{R"({"Parameters": [{"Name": "F", "Type": "Float"}], "States": [{"Name": "A"}, {"Name": "B"}],
                          "Transitions": [{"From": "A", "To": "B", "Conditions": [{"Parameter": "F", "Mode": "If"}]}]})",
                      true, "does not fit"},
        BadController{R"({"States": [{"Name": "A", "Behaviours": [{"type": "NoSuchThing"}]}]})", true,
                      "unknown behaviour 'NoSuchThing'"},
        BadController{R"({"States": [{"Name": "A", "Length": 0}]})", true, "not positive"}),
    [](const auto& info) {
        // Names are matched to the rows above by position. A new row needs its name at the same
        // place here, or info.index runs past the end of the array. GoogleTest accepts no spaces
        // or punctuation in these names.
        return std::string(std::array{"NotJson", "NoStates", "UnknownDefaultState", "TransitionToUnknownState",
                                      "UnknownParameterType", "ConditionModeDoesNotFitType", "UnknownBehaviour",
                                      "ZeroLength"}[info.index]);
    });

TEST_F(AnimatorTest, ControllerTransitionFaultLeavesTheRestWorking) {
    LogCapture log;
    auto partial = AnimatorController::FromJson(
        R"({"Parameters": [{"Name": "Go", "Type": "Trigger"}], "States": [{"Name": "A"}, {"Name": "B"}],
            "Transitions": [{"From": "A", "To": "Nowhere"}, {"From": "A", "To": "B", "Conditions": [{"Parameter": "Go"}]}]})",
        "partial");
    ASSERT_TRUE(partial);
    // The transition to the unknown state is dropped and the valid one after it is kept.
    EXPECT_EQ(partial->Transitions.size(), 1u);
    animator->SetController(partial);
    animator->SetTrigger("Go");
    world.Step(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "B");
}

TEST_F(AnimatorTest, ControllerLoadsFromResourcesByPath) {
    LogCapture log;
    Animator* other = GameObject::Create("other")->AddComponent<Animator>();
    other->Controller.SetPath("Animators/Missing");
    // A path with nothing behind it gives a null controller and an error that names the path.
    EXPECT_EQ(other->RuntimeController(), nullptr);
    EXPECT_TRUE(log.HasError({"Animators/Missing", "missing"}));
}

}  // namespace
