/*
 * Exercises the Animation component, which plays named clips on layers. The fixture gives it three
 * clips, and tests start them by name, advance the world in steps of 0.05 s and read each clip's
 * state back. Playing a clip replaces what runs on its own layer and leaves other layers alone;
 * its wrap mode decides what happens at the end. Further cases cover fades, time scale, unknown
 * names, curves that write component fields, and the clip that starts on activation.
 */
#include "platform/animation.h"
#include "platform/engine.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Stands in for the camera script whose shake amounts a clip drives.
class Shake : public Behaviour {
    ZS_COMPONENT(Shake)
public:
    float CameraYawAmt = 0;
    float CameraRollAmt = 0;
    // Makes the two members reachable by name. A curve finds its target through the pair "Shake"
    // and "CameraYawAmt", so renaming a member here breaks the curves that use it.
    void Fields(FieldVisitor& v) override {
        ZS_FIELD(v, CameraYawAmt);
        ZS_FIELD(v, CameraRollAmt);
    }
};

// With WrapMode::Default the clip takes the wrap mode of the player it is added to.
AnimationClip Clip(std::string name, float length, WrapMode mode = WrapMode::Default, int layer = 0) {
    AnimationClip clip;
    clip.Name = std::move(name);
    clip.Length = length;
    clip.WrapMode = mode;
    clip.Layer = layer;
    return clip;
}

class AnimationTest : public ::testing::Test {
protected:
    // idle and walk share layer -1, so either one replaces the other, while shoot sits alone on
    // layer 0. The player's Loop applies to idle and walk only, as shoot sets its own mode.
    void SetUp() override {
        animation = GameObject::Create("zombie")->AddComponent<Animation>();
        animation->AddClip(Clip("idle", 1, WrapMode::Default, -1));
        animation->AddClip(Clip("walk", 1, WrapMode::Default, -1));
        animation->AddClip(Clip("shoot", 0.5f, WrapMode::Once));
        animation->WrapMode = WrapMode::Loop;
    }
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest step count. Otherwise 0.15 / 0.05 could come out just
        // under 3 and lose a step.
        for (int i = 0; i < static_cast<int>(seconds / 0.05f + 0.5f); ++i) world.Step(0.05f);
    }

    World world;
    Animation* animation = nullptr;
};

TEST_F(AnimationTest, OnceClipEndsAfterLengthOverSpeedWhileLoopsGoOn) {
    animation->Play("idle");
    animation->Play("shoot");  // another layer: idle keeps playing
    animation->Play("shoot");  // already playing: not rewound
    (*animation)["shoot"].Speed = 2;
    // Speed doesn't change the reported length, which stays that of the clip.
    EXPECT_FLOAT_EQ(animation->State("shoot").Length, 0.5f);
    // At speed 2 the 0.5 s clip lasts 0.25 s: still playing after 0.2 s, over by 0.3 s.
    Run(0.2f);
    EXPECT_TRUE(animation->IsPlaying("shoot"));
    Run(0.1f);
    EXPECT_FALSE(animation->IsPlaying("shoot"));
    // A clip that ended is rewound to its start.
    EXPECT_FLOAT_EQ(animation->State("shoot").Time, 0);
    Run(3);
    EXPECT_TRUE(animation->IsPlaying("idle"));  // the player-wide loop mode
    EXPECT_TRUE(animation->IsPlaying());
}

TEST_F(AnimationTest, ClampForeverHoldsTheEndAndKeepsPlaying) {
    animation->AddClip(Clip("die", 0.5f, WrapMode::ClampForever));
    animation->Play("die");
    // Four times the clip's length: Once would have stopped it by now, and Loop would have wrapped
    // the time.
    Run(2);
    EXPECT_TRUE(animation->IsPlaying("die"));
    EXPECT_FLOAT_EQ(animation->State("die").NormalizedTime(), 1);
}

TEST_F(AnimationTest, PlayStopsItsLayerOnly) {
    animation->Play("idle");
    animation->Play("shoot");
    animation->Play("walk");
    EXPECT_FALSE(animation->IsPlaying("idle"));
    EXPECT_TRUE(animation->IsPlaying("walk"));
    EXPECT_TRUE(animation->IsPlaying("shoot"));
    animation->Stop("walk");
    EXPECT_FALSE(animation->IsPlaying("walk"));
    // Without a name, Stop ends the clips on all layers, here shoot on layer 0.
    animation->Stop();
    EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(AnimationTest, CrossFadeHandsOverWeightAndStopsTheFadedClip) {
    animation->Play("idle");
    animation->CrossFade("walk");  // 0.3 s
    // Half of the fade, so the weights meet at 0.5. A further 0.2 s makes 0.35 s, past the end,
    // where idle stops and walk has full weight.
    Run(0.15f);
    EXPECT_TRUE(animation->IsPlaying("idle"));
    EXPECT_NEAR(animation->State("idle").Weight(), 0.5f, 1e-4f);
    EXPECT_NEAR(animation->State("walk").Weight(), 0.5f, 1e-4f);
    Run(0.2f);
    EXPECT_FALSE(animation->IsPlaying("idle"));
    EXPECT_FLOAT_EQ(animation->State("walk").Weight(), 1);
}

TEST_F(AnimationTest, TimeIsScaledAndADisabledPlayerHolds) {
    animation->Play("shoot");
    Time::SetTimeScale(0);
    // Twice the clip's length passes without moving it. The same holds below for the disabled
    // player, so the final 0.5 s is still the whole clip.
    Run(1);
    EXPECT_TRUE(animation->IsPlaying("shoot"));
    // Time is static, so the scale has to be put back.
    Time::SetTimeScale(1);
    animation->SetEnabled(false);
    Run(1);
    EXPECT_TRUE(animation->IsPlaying("shoot"));
    animation->SetEnabled(true);
    Run(0.5f);
    EXPECT_FALSE(animation->IsPlaying("shoot"));
}

TEST_F(AnimationTest, UnknownClipsAreLoggedAndChangeNothing) {
    LogCapture log;
    EXPECT_FALSE(animation->Play("run"));
    EXPECT_FALSE(animation->CrossFade("run"));
    // State returns something writable even for an unknown name. The clip count below shows that
    // the write created no clip.
    animation->State("run").Speed = 3;
    EXPECT_FALSE(animation->IsPlaying("run"));
    EXPECT_EQ(animation->ClipCount(), 3);
    EXPECT_TRUE(log.HasError({"no clip 'run'"}));
    EXPECT_EQ(log.Warnings().size(), 2u);
}

TEST_F(AnimationTest, CurvesDriveFloatSettingsAndReadZeroWhenStopped) {
    Shake* shake = animation->GetGameObject().AddComponent<Shake>();
    AnimationClip kick = Clip("kick", 1, WrapMode::Once);
    // Keys are pairs of time and value: 0 at the start, 2 at 0.5 s, 0 at the end. At 0.25 s,
    // halfway to the peak, the field reads 1.
    kick.Curves.push_back({"Shake", "CameraYawAmt", {{0, 0}, {0.5f, 2}, {1, 0}}});
    // A single key holds its value for the whole clip.
    kick.Curves.push_back({"Shake", "CameraRollAmt", {{0, 1}}});
    animation->AddClip(kick);
    animation->Play("kick");
    Run(0.25f);
    EXPECT_NEAR(shake->CameraYawAmt, 1, 1e-4f);
    EXPECT_FLOAT_EQ(shake->CameraRollAmt, 1);
    // Brings the clip to 1.05 s, past its end. Both fields then read 0, even the roll, whose only
    // key is 1, so nothing of the shake remains.
    Run(0.8f);
    EXPECT_FALSE(animation->IsPlaying("kick"));
    EXPECT_FLOAT_EQ(shake->CameraYawAmt, 0);
    EXPECT_FLOAT_EQ(shake->CameraRollAmt, 0);
}

TEST_F(AnimationTest, CurveOnAMissingSettingIsLoggedOnce) {
    // No Shake is attached in this test, so the curve finds no target. Ten steps of the looping
    // clip still give one warning.
    AnimationClip kick = Clip("kick", 1, WrapMode::Loop);
    kick.Curves.push_back({"Shake", "CameraPitchAmt", {{0, 1}}});
    animation->AddClip(kick);
    animation->Play("kick");
    LogCapture log;
    Run(0.5f);
    EXPECT_EQ(log.Warnings().size(), 1u);
    EXPECT_TRUE(log.HasWarning({"Shake.CameraPitchAmt"}));
}

TEST(AnimationFileTest, ClipsComeFromSettingsAndTheDefaultPlaysWhenEnabled) {
    World world;
    GameObject* object = GameObject::Create("star");
    object->SetActive(false);
    Animation* animation = object->AddComponent<Animation>();
    animation->AddClip(Clip("spin", 2, WrapMode::Loop));
    // Set while the object is inactive, so activation finds the default clip and plays it without
    // a call to Play.
    animation->Clip = "spin";
    object->SetActive(true);
    EXPECT_TRUE(animation->IsPlaying("spin"));
    GameObject* copy = Instantiate(*object);
    EXPECT_TRUE(copy->GetComponent<Animation>()->IsPlaying("spin"));
}

}  // namespace
