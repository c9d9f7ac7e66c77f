// Run-on-state components: moments, once-per-installation actions, showing
// one of two objects and removing emptied parents.

#include "core/game_objects/components/abstract_classes/enable_disable_game_object_messaging.h"
#include "core/game_objects/components/auto_destruct_when_no_children.h"
#include "core/game_objects/components/enable_based_upon_flag.h"
#include "core/game_objects/components/enable_component_once.h"
#include "core/game_objects/components/enable_game_object_once.h"
#include "core/messaging/base_message.h"
#include "core/preferences/preferences_factory.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "structure/game_manager/game_manager.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

namespace {

using namespace Keelwork::GameObjects::Components;
using AbstractClasses::RunOnState;
using Keelwork::Preferences::PreferencesFactory;
using RunType = RunOnState::RunType;

// Leaves the choice of moment to RunOnState and counts how often it calls RunMethod.
class Counter : public RunOnState {
    ZS_COMPONENT(Counter)
public:
    int Runs = 0;
    void RunMethod() override { ++Runs; }
};

class Plain : public Engine::Behaviour {
    ZS_COMPONENT(Plain)
};

class RunOnStateTest : public ::testing::Test {
protected:
    // The preference store is static and outlasts the fixture, so it is closed on both sides of a
    // test. Otherwise a flag such as TipShown could be seen by the next one.
    RunOnStateTest() { Engine::Prefs::Close(); }
    ~RunOnStateTest() override { Engine::Prefs::Close(); }

    // Made inactive so the settings are in place before Awake.
    template <class T>
    T* Make(const char* name = "object") {
        auto* object = Engine::GameObject::Create(name);
        object->SetActive(false);
        // The object is still inactive here. The caller fills in the settings and must then
        // activate it, or nothing runs.
        return object->AddComponent<T>();
    }
    void Frames(int count, float dt = 0.02f) {
        for (int i = 0; i < count; ++i) world.Step(dt);
    }

    Engine::World world;
};

TEST_F(RunOnStateTest, EachRunTypeRunsAtItsMoment) {
    struct Case {
        RunType run;
        int afterThreeFrames;
        int afterReenable;  // deactivated and activated again, plus three frames
    };
    // Awake and Start come once in a component's life, so their counts stay at 1. Enable comes
    // again with the reactivation, giving 2, and Update adds one for each frame, 3 and then 3
    // more.
    const Case cases[] = {
        {RunType::OnAwake, 1, 1}, {RunType::OnEnable, 1, 2}, {RunType::OnStart, 1, 1}, {RunType::OnUpdate, 3, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.run));
        Counter* counter = Make<Counter>();
        counter->Run = c.run;
        counter->GetGameObject().SetActive(true);
        Frames(3);
        EXPECT_EQ(counter->Runs, c.afterThreeFrames);
        counter->GetGameObject().SetActive(false);
        counter->GetGameObject().SetActive(true);
        Frames(3);
        EXPECT_EQ(counter->Runs, c.afterReenable);
    }
}

TEST_F(RunOnStateTest, PeriodicallyRunsAtOnceThenEveryPeriod) {
    Counter* counter = Make<Counter>();
    counter->Run = RunType::Periodically;
    // This is the time between runs in seconds, not a rate: 0.125 s at 1/32 s a frame is one run
    // every four frames.
    counter->RunFrequency = 0.125f;
    counter->GetGameObject().SetActive(true);
    constexpr float kDt = 1.0f / 32;  // exact in binary, so the period is exactly four frames
    Frames(1, kDt);
    EXPECT_EQ(counter->Runs, 1);
    Frames(16, kDt);  // half a second more
    // One run in the first frame, then 16 / 4 = 4 more.
    EXPECT_EQ(counter->Runs, 5);

    Counter* busy = Make<Counter>();
    busy->Run = RunType::Periodically;
    busy->RunFrequency = 0;  // at most once a frame, never a hang
    busy->GetGameObject().SetActive(true);
    Frames(4);
    EXPECT_EQ(busy->Runs, 4);
}

TEST_F(RunOnStateTest, RunOnceWaitsForItsPrerequisiteAndThenRunsOnce) {
    // Each call builds a new target and a new component with the same keys, so the flags in the
    // preferences are all that links one call to the next.
    auto showOnce = [&] {
        auto* target = Engine::GameObject::Create("Tip");
        auto* once = Make<EnableGameObjectOnce>();
        once->Key = "TipShown";
        once->EnableAfterKey = "TutorialDone";
        once->Target = target;
        // Run is left at its default, and the target is already shown or hidden when this call
        // returns; no frame is stepped in this test.
        once->GetGameObject().SetActive(true);
        return target;
    };
    EXPECT_FALSE(showOnce()->ActiveSelf());
    // Waiting for the prerequisite must not use up the one showing, so the flag stays unset while
    // the target is hidden.
    EXPECT_FALSE(PreferencesFactory::IsFlagSet("TipShown"));

    PreferencesFactory::SetFlag("TutorialDone");
    EXPECT_TRUE(showOnce()->ActiveSelf());
    EXPECT_TRUE(PreferencesFactory::IsFlagSet("TipShown"));
    EXPECT_FALSE(showOnce()->ActiveSelf());  // the flag is set: hidden for good
}

TEST_F(RunOnStateTest, EnableComponentOnceEnablesAtItsMomentOnly) {
    auto* plain = Engine::GameObject::Create("Hint")->AddComponent<Plain>();
    auto* once = Make<EnableComponentOnce>();
    once->Key = "HintOnce";
    once->Component = plain;
    once->Run = RunType::OnStart;
    once->GetGameObject().SetActive(true);
    // The component was enabled when it was added. Activating the once-object turns it off at
    // once, and Start in the first frame turns it on again.
    EXPECT_FALSE(plain->Enabled());
    Frames(1);
    EXPECT_TRUE(plain->Enabled());

    LogCapture log;
    auto* keyless = Make<EnableComponentOnce>();
    keyless->Component = plain;
    keyless->GetGameObject().SetActive(true);
    // The first half left the component enabled, so false here means that activating the one
    // without a key turned it off.
    EXPECT_FALSE(plain->Enabled());
    EXPECT_FALSE(PreferencesFactory::HasKey(""));
}

TEST_F(RunOnStateTest, FlagPicksTheObjectAtTheNextRun) {
    auto* on = Engine::GameObject::Create("On");
    auto* off = Engine::GameObject::Create("Off");
    auto* flag = Make<EnableBasedUponFlag>("Muted");
    flag->Key = "Muted";
    // With OnUpdate the flag is read again in each frame, so a change shows one Frames(1) later.
    flag->Run = RunType::OnUpdate;
    flag->ConditionMetGameObject = on;
    flag->ConditionNotMetGameObject = off;
    flag->GetGameObject().SetActive(true);
    Frames(1);
    EXPECT_FALSE(on->ActiveSelf());
    EXPECT_TRUE(off->ActiveSelf());
    // The method is reached by its name through the game object. The assertion stops the test if
    // no component answers to it.
    ASSERT_TRUE(flag->GetGameObject().SendMessage("SetFlag"));
    EXPECT_FALSE(on->ActiveSelf());  // not before the next run
    Frames(1);
    EXPECT_TRUE(on->ActiveSelf());
    EXPECT_FALSE(off->ActiveSelf());
    flag->ClearFlag();
    Frames(1);
    EXPECT_FALSE(on->ActiveSelf());
    // Clearing removes the key from the store and does not write a false value.
    EXPECT_FALSE(PreferencesFactory::HasKey("Muted"));
}

class PingMessage : public Keelwork::Messaging::BaseMessage {
    ZS_MESSAGE(PingMessage)
public:
    explicit PingMessage(bool on) : BaseMessage(StaticName()), On(on) {}
    const bool On;
};

class ShowOnPing : public AbstractClasses::EnableDisableGameObjectMessaging<PingMessage> {
    ZS_COMPONENT(ShowOnPing)
public:
    // The answer is taken from each message: true shows ConditionMetGameObject, false hides it.
    bool IsConditionMet(PingMessage& message) override { return message.On; }
};

TEST_F(RunOnStateTest, MessageFormShowsByTheMessage) {
    // The manager comes first, because ShowOnPing is active from the start and needs a messenger
    // to subscribe to when it wakes.
    auto* manager = Engine::GameObject::Create("GameConfig")->AddComponent<Keelwork::GameStructure::GameManager>();
    manager->DisplayChangeCheckDelay = 0;
    auto* on = Engine::GameObject::Create("On");
    auto* show = Engine::GameObject::Create("Show")->AddComponent<ShowOnPing>();
    // The object for the other case stays null, so a message with false has just this one to hide.
    show->ConditionMetGameObject = on;
    using Keelwork::GameStructure::GameManager;
    // Queued messages are delivered during the next frame, hence the step before looking at the
    // object.
    EXPECT_TRUE(GameManager::SafeQueueMessage<PingMessage>(false));
    Frames(1);
    EXPECT_FALSE(on->ActiveSelf());
    GameManager::SafeQueueMessage<PingMessage>(true);
    Frames(1);
    EXPECT_TRUE(on->ActiveSelf());
}

TEST_F(RunOnStateTest, EmptiedParentIsDestroyedOrDeactivated) {
    for (bool onlyDeactivate : {false, true}) {
        auto* parent = Make<AutoDestructWhenNoChildren>("Wave");
        parent->OnlyDeactivate = onlyDeactivate;
        auto* child = Engine::GameObject::Create("Zombie");
        // The child is attached before the parent is activated, so the parent is not empty when it
        // first looks.
        child->SetParent(&parent->GetGameObject());
        parent->GetGameObject().SetActive(true);
        // A Ref turns false once its object is destroyed. A plain pointer could not be tested
        // after that.
        Engine::Ref<Engine::GameObject> wave = &parent->GetGameObject();
        Frames(2);
        EXPECT_TRUE(wave && wave->ActiveSelf());
        Engine::Destroy(child);
        // Two frames leave time for the child's removal to take effect and for the parent to
        // notice that it is empty.
        Frames(2);
        if (onlyDeactivate)
            EXPECT_TRUE(wave && !wave->ActiveSelf());
        else
            EXPECT_FALSE(wave);
    }
}

}  // namespace
