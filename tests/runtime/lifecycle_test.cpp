/*
 * Pins the order in which components get their hooks, from Awake to OnDestroy. Small components
 * write each hook they receive to one shared event list, and the tests step the world, then take
 * the list and compare it with the exact sequence expected. Taking empties the list, so each
 * comparison covers only what happened since the last one. The later tests cover failing hooks,
 * application events, the limits of the clock settings and seeded random numbers.
 */
#include "platform/engine.h"

#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <string>
#include <vector>

using namespace Engine;

namespace {

std::vector<std::string> g_events;

// Records each hook as "name:Hook".
class Recorder : public Behaviour {
    ZS_COMPONENT(Recorder)
public:
    // Awake and OnEnable run inside AddComponent on an active object, before the caller can set a
    // label, so those two are recorded under this default.
    std::string Label = "r";
    void Fields(FieldVisitor& v) override { ZS_FIELD(v, Label); }
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override { Log("Update"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

private:
    // Uses the label as it is when the hook runs. Inside this class the name also hides the
    // engine's own Log.
    void Log(const char* hook) { g_events.push_back(Label + ":" + hook); }
};
ZS_REGISTER_COMPONENT(Recorder);

// Makes a new recorded object during its first Update.
class Spawner : public Behaviour {
    ZS_COMPONENT(Spawner)
public:
    void Update() override {
        // Without this guard every frame would add another object, and the second frame's events
        // would no longer be just the first one's Start and Update.
        if (spawned) return;
        spawned = true;
        GameObject::Create("late")->AddComponent<Recorder>()->Label = "late";
    }
    bool spawned = false;
};

// Leaves debris behind when it goes, as effects do.
class Debris : public Behaviour {
    ZS_COMPONENT(Debris)
public:
    void OnDestroy() override { GameObject::Create("debris")->AddComponent<Recorder>()->Label = "debris"; }
};

class Faulty : public Behaviour {
    ZS_COMPONENT(Faulty)
public:
    void Update() override { throw std::runtime_error("boom"); }
};

class PauseWatcher : public Behaviour {
    ZS_COMPONENT(PauseWatcher)
public:
    void OnApplicationPause(bool paused) override { g_events.push_back(paused ? "paused" : "resumed"); }
    void OnApplicationQuit() override { g_events.push_back("quit"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    // A world that is torn down runs OnDestroy hooks after the test body has ended, so events of
    // the test before may still be in the list.
    void SetUp() override { g_events.clear(); }
    std::vector<std::string> Take() { return std::exchange(g_events, {}); }
    World world;
};

using Events = std::vector<std::string>;

TEST_F(LifecycleTest, AwakeAndEnableAtOnceStartBeforeFirstUpdate) {
    GameObject* object = GameObject::Create("a");
    object->AddComponent<Recorder>()->Label = "a";
    EXPECT_EQ(Take(), (Events{"r:Awake", "r:OnEnable"}));  // Label set after Awake
    world.Step(0.02f);
    EXPECT_EQ(Take(), (Events{"a:Start", "a:Update"}));
    world.Step(0.02f);
    EXPECT_EQ(Take(), (Events{"a:Update"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationOnly) {
    GameObject* parent = GameObject::Create("p");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("c");
    // The parent is already inactive here, so the recorder added next does not wake, although the
    // child itself was never switched off.
    child->SetParent(parent);
    child->AddComponent<Recorder>();
    world.Step(0.02f);
    EXPECT_TRUE(Take().empty());
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Events{"r:Awake", "r:OnEnable"}));
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Events{"r:OnDisable", "r:OnEnable"}));
    // Start waited through the switching off and on above; it comes with the first step in which
    // the component is active.
    world.Step(0.02f);
    EXPECT_EQ(Take(), (Events{"r:Start", "r:Update"}));
}

TEST_F(LifecycleTest, DisabledBehaviourAwakesButNeitherEnablesNorStarts) {
    GameObject* object = GameObject::Create("a");
    // On an active object AddComponent would run Awake and OnEnable at once, leaving no moment to
    // disable the recorder before it wakes.
    object->SetActive(false);
    auto* recorder = object->AddComponent<Recorder>();
    recorder->SetEnabled(false);
    object->SetActive(true);
    world.Step(0.02f);
    EXPECT_EQ(Take(), (Events{"r:Awake"}));
    recorder->SetEnabled(true);
    world.Step(0.02f);
    EXPECT_EQ(Take(), (Events{"r:OnEnable", "r:Start", "r:Update"}));
}

TEST_F(LifecycleTest, DestructionIsDeferredToTheEndOfTheFrame) {
    GameObject* object = GameObject::Create("a");
    object->AddComponent<Recorder>();
    Ref<GameObject> ref(object);
    world.Step(0.02f);
    Take();
    Destroy(object);
    EXPECT_TRUE(ref);
    EXPECT_EQ(object->Name(), "a");  // still usable
    world.Step(0.02f);
    // There is no Update in the list: the step that carries out the destruction does not update
    // the object again.
    EXPECT_EQ(Take(), (Events{"r:OnDisable", "r:OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(GameObject::Find("a"), nullptr);
}

TEST_F(LifecycleTest, DestroyingAComponentAndItsObjectInOneFrameEndsItOnce) {
    // Both orders are tried, because the component is reached twice, once by itself and once
    // through its object, and must still get each closing hook a single time.
    for (bool componentFirst : {true, false}) {
        GameObject* object = GameObject::Create("a");
        auto* recorder = object->AddComponent<Recorder>();
        world.Step(0.02f);
        Take();
        if (componentFirst) Destroy(recorder);
        Destroy(object);
        if (!componentFirst) Destroy(recorder);
        world.Step(0.02f);
        EXPECT_EQ(Take(), (Events{"r:OnDisable", "r:OnDestroy"})) << "component first: " << componentFirst;
    }
}

TEST_F(LifecycleTest, ObjectsMadeByOnDestroyAtShutdownAreDestroyedToo) {
    {
        // The closing brace destroys this world. Each of the 40 components then makes a new object
        // from its OnDestroy, so the shutdown has to go on until those objects are destroyed as
        // well.
        World shortLived;
        for (int i = 0; i < 40; ++i) GameObject::Create("wreck")->AddComponent<Debris>();
        Take();
    }
    Events events = Take();
    EXPECT_EQ(std::count(events.begin(), events.end(), "debris:OnDestroy"), 40);
}

TEST_F(LifecycleTest, ObjectMadeDuringUpdateStartsBeforeItsFirstUpdateNextFrame) {
    GameObject::Create("spawner")->AddComponent<Spawner>();
    world.Step(0.02f);
    // The new object wakes in the middle of the frame but gets neither Start nor Update until the
    // next. It logs as r here because its label is set after AddComponent.
    EXPECT_EQ(Take(), (Events{"r:Awake", "r:OnEnable"}));
    world.Step(0.02f);
    EXPECT_EQ(Take(), (Events{"late:Start", "late:Update"}));
}

TEST_F(LifecycleTest, AFailingHookIsLoggedAndTheOthersStillRun) {
    LogCapture logs;
    GameObject::Create("bad")->AddComponent<Faulty>();
    GameObject::Create("good")->AddComponent<Recorder>()->Label = "good";
    Take();
    world.Step(0.02f);
    EXPECT_EQ(Take(), (Events{"good:Start", "good:Update"}));
    // The message must name the class and hook, the object and the exception's text. The faulty
    // object was made first, so its exception comes before the good one's Update.
    EXPECT_TRUE(logs.HasError({"Faulty.Update", "bad", "boom"}));
}

TEST_F(LifecycleTest, UpdatesRunInCreationOrder) {
    for (const char* label : {"1", "2", "3"}) GameObject::Create(label)->AddComponent<Recorder>()->Label = label;
    world.Step(0.02f);
    Take();
    world.Step(0.02f);
    EXPECT_EQ(Take(), (Events{"1:Update", "2:Update", "3:Update"}));
}

TEST_F(LifecycleTest, ApplicationPauseResumeAndQuitReachAwakeComponents) {
    GameObject::Create("watcher")->AddComponent<PauseWatcher>();
    GameObject* asleep = GameObject::Create("asleep");
    // Switched off before the watcher is added, so that one never wakes and the list below holds
    // the events of a single watcher.
    asleep->SetActive(false);
    asleep->AddComponent<PauseWatcher>();
    Application::Pause(true);
    Application::Pause(false);
    Application::Quit();
    Application::Quit();  // once only
    EXPECT_EQ(Take(), (Events{"paused", "resumed", "quit"}));
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(LifecycleTest, FixedStepAndTimeScaleRefuseValuesTheClockCannotUse) {
    LogCapture logs;
    // Each of the four values is refused with its own warning, and the step stays at 0.02.
    for (float bad : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
        Time::SetFixedDeltaTime(bad);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
    EXPECT_EQ(logs.Warnings().size(), 4u);
    Time::SetTimeScale(std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    // A negative scale is raised to 0, not refused as infinity was; had it been ignored, the scale
    // would still read 1.
    Time::SetTimeScale(-2);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.0f);
}

TEST_F(LifecycleTest, SeededRandomNumbersRepeat) {
    // Mixes whole-number and fractional draws, so both kinds must follow the seed for the two runs
    // to match.
    auto draw = [] {
        std::vector<float> values;
        for (int i = 0; i < 20; ++i) values.push_back(Random::Range(0, 100) + Random::Value());
        return values;
    };
    Random::Seed(42);
    auto first = draw();
    Random::Seed(42);
    EXPECT_EQ(draw(), first);
    for (int i = 0; i < 200; ++i) {
        // The lower bound can be drawn and the upper one cannot. When both are equal, as in the
        // last check, that value comes back.
        int value = Random::Range(-30, 30);
        EXPECT_TRUE(value >= -30 && value < 30);
    }
    EXPECT_EQ(Random::Range(5, 5), 5);
}

}  // namespace
