/*
 * Drives TweenAnimation components on one object by stepping the world in fixed frames, then
 * checks where the object stands and how often completion was reported. A tween from AddTween
 * waits for Play, Restart, AutoPlay or a call by id, and Run advances the frames. Expected
 * positions are linear in elapsed time over duration unless a test sets another easing.
 */
#include "platform/engine.h"
#include "platform/tween.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

constexpr float Frame = 0.1f;

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { object = GameObject::Create("button"); }
    TweenAnimation* AddTween(std::string id, Vec3 to, float duration = 1) {
        auto* tween = object->AddComponent<TweenAnimation>();
        tween->Id = std::move(id);
        tween->To = to;
        tween->Duration = duration;
        tween->AddOnComplete([this] { ++completions; });
        return tween;
    }
    void Run(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest step count; a quotient like 2.9999
        // would otherwise lose a frame.
        for (int i = 0; i < static_cast<int>(seconds / Frame + 0.5f); ++i) world.Step(Frame);
    }
    Vec3 Position() const { return object->GetTransform().Position(); }

    World world;
    GameObject* object = nullptr;
    int completions = 0;
};

TEST_F(TweenTest, CompletesOnRealTimeAtTimeScaleZero) {
    TweenAnimation* tween = AddTween("In", {10, 0, 0});
    Time::SetTimeScale(0);
    tween->Play();
    Run(0.5f);
    EXPECT_NEAR(Position().x, 5, 1e-3f);
    EXPECT_TRUE(tween->IsPlaying());
    Run(0.5f);
    EXPECT_EQ(Position(), Vec3(10, 0, 0));
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, DoesNotPlayByItselfUnlessAutoPlay) {
    AddTween("ButtonPress", {1, 0, 0});
    Run(2);
    EXPECT_EQ(Position(), Vec3(0, 0, 0));
    EXPECT_EQ(completions, 0);
    // Setting AutoPlay after the component is added still works, as no frame has run since.
    // Run(1.1f) is 11 frames, one more than a duration of 1 needs.
    AddTween("Pulse", {0, 3, 0})->AutoPlay = true;
    Run(1.1f);
    EXPECT_EQ(Position(), Vec3(0, 3, 0));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ByIdRestartsAndEveryCompletionIsHeard) {
    AddTween("ButtonPress", {1, 0, 0}, 0.2f);
    AddTween("Out", {0, 0, 5});
    // The result counts the tweens with that id, so Out is neither counted nor started.
    EXPECT_EQ(TweenAnimation::RestartById(*object, "ButtonPress"), 1);
    Run(0.3f);
    EXPECT_EQ(TweenAnimation::RestartById(*object, "ButtonPress"), 1);
    Run(0.3f);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(TweenAnimation::PlayById(*object, "Missing"), 0);
    // A tween added later is found on a later frame.
    AddTween("ButtonPress", {2, 0, 0}, 0.2f);
    world.Step(Frame);
    EXPECT_EQ(TweenAnimation::FindById(*object, "ButtonPress").size(), 2u);
    EXPECT_EQ(object->GetComponents<TweenAnimation>().size(), 3u);
}

TEST_F(TweenTest, FollowTweenTakesANewEndAndRestartsFromWhereItIs) {
    TweenAnimation* follow = AddTween("Follow", {4, 0, 0}, 2);
    follow->FromCurrent = true;
    follow->Restart();
    Run(1);
    ASSERT_NEAR(Position().x, 2, 1e-3f);
    // Half way to the first end the object stands at x = 2. Restart takes that as the new start,
    // so z runs from 0 to 8 and is 4 after one of the two seconds.
    follow->To = {2, 0, 8};
    follow->Restart();
    Run(1);
    EXPECT_NEAR(Position().z, 4, 1e-3f);
    Run(1);
    EXPECT_EQ(Position(), Vec3(2, 0, 8));
    EXPECT_TRUE(follow->IsComplete());
    EXPECT_EQ(object->GetComponent<TweenAnimation>(), follow);  // kept for the next restart
}

TEST_F(TweenTest, DelayHoldsTheStartAndPauseResumesWherePaused) {
    TweenAnimation* tween = AddTween("In", {10, 0, 0});
    tween->From = {-10, 0, 0};
    tween->Delay = 0.5f;
    tween->Play();
    // Play puts the object at From at once, before a frame has run and while the delay still
    // lasts.
    EXPECT_EQ(Position(), Vec3(-10, 0, 0));
    Run(0.5f);
    EXPECT_NEAR(Position().x, -10, 1e-3f);
    // Half of the first second was delay, so the tween is half way from -10 to 10.
    Run(0.5f);
    EXPECT_NEAR(Position().x, 0, 1e-3f);
    tween->Pause();
    Run(1);
    EXPECT_NEAR(Position().x, 0, 1e-3f);
    tween->Play();
    Run(0.5f);
    EXPECT_NEAR(Position().x, 10, 1e-3f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, YoyoLoopsEndWhereTheyBeganAndEndlessLoopsNeverComplete) {
    TweenAnimation* yoyo = AddTween("Bob", {0, 2, 0});
    yoyo->Loops = 2;
    yoyo->LoopType = TweenLoop::Yoyo;
    yoyo->Play();
    // One loop up and half of the loop back: 2 - 1 = 1. The next 6 frames pass the end at 2
    // seconds.
    Run(1.5f);
    EXPECT_NEAR(Position().y, 1, 1e-3f);
    Run(0.6f);
    EXPECT_EQ(Position(), Vec3(0, 0, 0));
    EXPECT_EQ(completions, 1);
    // A count of -1 loops without end, so completions stays at the 1 from the earlier run.
    yoyo->Loops = -1;
    yoyo->Restart();
    Run(10);
    EXPECT_TRUE(yoyo->IsPlaying());
    EXPECT_EQ(completions, 1);
}

// An easing and the share of the way covered at half time: QuadIn 0.5 × 0.5 = 0.25, QuadOut 1 -
// 0.25 = 0.75.
struct Eases {
    Ease ease;
    float atHalf;
};

TEST_F(TweenTest, EasingShapesTheRunAndTargetsPickTheValue) {
    for (Eases c : {Eases{Ease::Linear, 0.5f}, Eases{Ease::QuadIn, 0.25f}, Eases{Ease::QuadOut, 0.75f},
                    Eases{Ease::CubicIn, 0.125f}}) {
        TweenAnimation* tween = AddTween("Grow", {3, 3, 3});
        tween->Target = TweenTarget::LocalScale;
        tween->From = {1, 1, 1};
        tween->Easing = c.ease;
        tween->Play();
        Run(0.5f);
        EXPECT_NEAR(object->GetTransform().LocalScale().x, 1 + 2 * c.atHalf, 1e-3f) << static_cast<int>(c.ease);
        Destroy(tween);
        world.Step(0);
    }
}

TEST_F(TweenTest, CustomTargetGetsEachValue) {
    float alpha = 1;
    TweenAnimation* fade = AddTween("Out", {0, 0, 0}, 0.5f);
    fade->Target = TweenTarget::Custom;
    fade->FromCurrent = true;
    // FromCurrent needs the getter to learn the start value, here 1. After 0.2 of 0.5 seconds 40%
    // of the way to 0 is done, which leaves 0.6.
    fade->SetCustomTarget([&](const Vec3& v) { alpha = v.x; }, [&] { return Vec3(alpha, 0, 0); });
    fade->Play();
    Run(0.2f);
    EXPECT_NEAR(alpha, 0.6f, 1e-3f);
    Run(0.3f);
    EXPECT_FLOAT_EQ(alpha, 0);
}

TEST_F(TweenTest, BadSettingsAreLoggedAndSafe) {
    LogCapture log;
    TweenAnimation* tween = AddTween("Odd", {1, 0, 0}, 0);
    tween->Easing = static_cast<Ease>(99);
    tween->Play();
    world.Step(Frame);
    EXPECT_EQ(Position(), Vec3(1, 0, 0));  // no duration: straight to the end
    EXPECT_EQ(completions, 1);
    // A custom target without SetCustomTarget has nowhere to write, which Restart reports as a
    // warning.
    tween->Target = TweenTarget::Custom;
    tween->Restart();
    EXPECT_TRUE(log.HasWarning({"unknown easing 99"}));
    EXPECT_TRUE(log.HasWarning({"no setter"}));
}

}  // namespace
