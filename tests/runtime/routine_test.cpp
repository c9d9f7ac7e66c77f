/*
 * Checks when routines start, wait, resume and stop, and how their owner's state affects them.
 * Runner's routines append words to its log, the tests drive frames through World::Step, and the
 * log is then compared as a whole, so a missing, extra or misplaced step fails. Mourner covers a
 * routine that is started while its owner is being destroyed.
 */
#include "platform/engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

class Runner : public Behaviour {
    ZS_COMPONENT(Runner)
public:
    std::vector<std::string> log;

    Routine WaitScaled(float seconds) {
        co_await Wait::Seconds(seconds);
        log.push_back("scaled");
    }
    Routine WaitReal(float seconds) {
        co_await Wait::RealSeconds(seconds);
        log.push_back("real");
    }
    // Logs before it waits, so it adds one entry when started and one more per frame. It never
    // finishes by itself; something else has to end it.
    Routine Ticker(std::string name) {
        for (;;) {
            log.push_back(name);
            co_await Wait::NextFrame();
        }
    }
    Routine Child() {
        co_await Wait::NextFrame();
        co_await Wait::NextFrame();
        log.push_back("child done");
    }
    Routine Parent() {
        // The child runs as a routine with its own name, so a test can stop it separately with
        // StopRoutine("Child").
        co_await StartRoutine("Child", Child());
        log.push_back("parent resumed");
    }
    Routine InlineParent() {
        // Awaits the child directly, without starting it under a name.
        co_await Child();
        log.push_back("inline parent resumed");
    }
    Routine StopsOthers() {
        // The wait lets the test start everything and clear the log before the stop happens.
        co_await Wait::NextFrame();
        StopAllRoutines();
        log.push_back("survived stop-all");
        // A second wait shows that the caller is still resumed in later frames, and did not merely
        // finish the step it was in.
        co_await Wait::NextFrame();
        log.push_back("still running");
    }
    Routine AtEndOfFrame() {
        co_await Wait::EndOfFrame();
        log.push_back(IsActiveAndEnabled() ? "end of frame" : "?");
    }
};

// Starts a routine from its OnDestroy, as a farewell effect might.
class Mourner : public Behaviour {
    ZS_COMPONENT(Mourner)
public:
    // Static, because the test reads them after the Mourner itself has been destroyed.
    static inline RoutineHandle farewell;
    static inline int resumed = 0;
    void OnDestroy() override { farewell = StartRoutine("Farewell", Farewell()); }
    Routine Farewell() {
        co_await Wait::NextFrame();
        ++resumed;
    }
};

class RoutineTest : public ::testing::Test {
protected:
    // The world member is constructed before this body runs, so it already exists when the object
    // is created.
    RoutineTest() {
        object = GameObject::Create("runner");
        runner = object->AddComponent<Runner>();
    }
    void Frames(int count, float dt = 0.1f) {
        for (int i = 0; i < count; ++i) world.Step(dt);
    }
    World world;
    GameObject* object;
    Runner* runner;
};

using Log = std::vector<std::string>;

TEST_F(RoutineTest, ScaledWaitsStopAtTimeScaleZeroRealWaitsDoNot) {
    Time::SetTimeScale(0);
    runner->StartRoutine(runner->WaitScaled(0.25f));
    runner->StartRoutine(runner->WaitReal(0.25f));
    // Five frames of 0.1 make 0.5 real seconds, past the 0.25 wait, while scaled time stays at 0.
    // After the scale returns to 1, three frames add 0.3 scaled seconds and the other wait ends.
    Frames(5);
    EXPECT_EQ(runner->log, (Log{"real"}));
    Time::SetTimeScale(1);
    Frames(3);
    EXPECT_EQ(runner->log, (Log{"real", "scaled"}));
}

TEST_F(RoutineTest, RunsAtOnceUntilItsFirstWait) {
    runner->StartRoutine("Tick", runner->Ticker("tick"));
    // No frame has run yet, so this entry comes from the StartRoutine call itself.
    EXPECT_EQ(runner->log, (Log{"tick"}));
    Frames(2);
    EXPECT_EQ(runner->log, (Log{"tick", "tick", "tick"}));
}

TEST_F(RoutineTest, StopByNameStopsEveryRoutineOfThatName) {
    runner->StartRoutine("Tick", runner->Ticker("a"));
    runner->StartRoutine("Tick", runner->Ticker("b"));
    runner->StartRoutine("Other", runner->Ticker("c"));
    // Removes the entry that each ticker wrote on starting, leaving only what the next frame adds.
    runner->log.clear();
    runner->StopRoutine("Tick");
    EXPECT_FALSE(runner->IsRoutineRunning("Tick"));
    Frames(1);
    EXPECT_EQ(runner->log, (Log{"c"}));
}

TEST_F(RoutineTest, DeactivatingStopsRoutinesDisablingDoesNot) {
    runner->StartRoutine("Tick", runner->Ticker("t"));
    runner->SetEnabled(false);
    Frames(1);
    // One entry from the start and one from the frame run while disabled.
    EXPECT_EQ(runner->log.size(), 2u);
    object->SetActive(false);
    // Reactivating does not bring the routine back: the count stays at 2 over two more frames.
    object->SetActive(true);
    Frames(2);
    EXPECT_EQ(runner->log.size(), 2u);
    EXPECT_FALSE(runner->IsRoutineRunning("Tick"));
}

TEST_F(RoutineTest, DestroyingTheOwnerEndsItsRoutines) {
    runner->StartRoutine("Tick", runner->Ticker("t"));
    Destroy(object);
    Frames(3);  // must neither resume nor leak the frame
    // Looks the object up by name, since object and runner must not be used once it is destroyed.
    EXPECT_EQ(GameObject::Find("runner"), nullptr);
}

TEST_F(RoutineTest, ARoutineStartedByOnDestroyEndsWithItsOwner) {
    // Destroying the whole object and removing just the component must both end the farewell
    // routine.
    for (bool wholeObject : {true, false}) {
        Mourner::resumed = 0;
        auto* mourner = GameObject::Create("mourner")->AddComponent<Mourner>();
        if (wholeObject) Destroy(&mourner->GetGameObject());
        else Destroy(mourner);
        Frames(3);
        EXPECT_TRUE(Mourner::farewell.Done()) << "whole object: " << wholeObject;
        EXPECT_EQ(Mourner::resumed, 0) << "whole object: " << wholeObject;
    }
    // The handle is static and would otherwise outlive this test's world.
    Mourner::farewell = {};
}

TEST_F(RoutineTest, AWaitingRoutineResumesWhenTheOtherFinishesOrIsStopped) {
    runner->StartRoutine("Parent", runner->Parent());
    Frames(3);
    EXPECT_EQ(runner->log, (Log{"child done", "parent resumed"}));

    runner->log.clear();
    runner->StartRoutine("Parent", runner->Parent());
    // The child is stopped during its first wait, so "child done" is never logged, yet the parent
    // still resumes.
    runner->StopRoutine("Child");
    Frames(1);
    EXPECT_EQ(runner->log, (Log{"parent resumed"}));
}

TEST_F(RoutineTest, AwaitingARoutineDirectlyRunsItOnTheSameOwner) {
    runner->StartRoutine(runner->InlineParent());
    Frames(3);
    EXPECT_EQ(runner->log, (Log{"child done", "inline parent resumed"}));
}

TEST_F(RoutineTest, StopAllSparesTheCallingRoutine) {
    runner->StartRoutine("Tick", runner->Ticker("t"));
    runner->StartRoutine("Stopper", runner->StopsOthers());
    runner->log.clear();
    Frames(3);
    // Tick was started first, so it logs once in the first frame before Stopper ends it. The two
    // further frames add no "t", while Stopper logs on.
    EXPECT_EQ(runner->log, (Log{"t", "survived stop-all", "still running"}));
}

TEST_F(RoutineTest, EndOfFrameWaitResumesInTheSameFrame) {
    runner->StartRoutine(runner->AtEndOfFrame());
    // A single frame is enough; a wait that slipped into the next frame would leave the log empty.
    Frames(1);
    EXPECT_EQ(runner->log, (Log{"end of frame"}));
}

TEST_F(RoutineTest, InactiveObjectCannotStartARoutine) {
    object->SetActive(false);
    RoutineHandle handle = runner->StartRoutine("Tick", runner->Ticker("t"));
    EXPECT_TRUE(handle.Done());
    // Ticker logs before its first wait, so an empty log shows that its body was never entered.
    EXPECT_TRUE(runner->log.empty());
}

}  // namespace
