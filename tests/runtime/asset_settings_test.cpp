// Animation, audio and tween settings read from a template file, the way
// level data configures them, and copied by the pool.

#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/pool.h"
#include "platform/resources.h"
#include "platform/tween.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class AssetSettingsTest : public ::testing::Test {
protected:
    // The content folder and the cache are static. Clearing the cache here keeps assets loaded
    // from another folder from being served in place of the test data.
    AssetSettingsTest() {
        Resources::SetContentDir(ZS_TEST_DATA_DIR "/content");
        Resources::ClearCache();
    }
    // Clears again, so that nothing cached from the test folder reaches later tests.
    ~AssetSettingsTest() override {
        Resources::SetContentDir({});
        Resources::ClearCache();
    }

    World world;
};

TEST_F(AssetSettingsTest, TemplateCopiesComeWithClipsControllerSoundAndTween) {
    LogCapture log;
    GameObject* zombie = LoadTemplate("Templates/Zombie");
    ASSERT_NE(zombie, nullptr);
    // The checks below run on the pooled copy and not on the template, so every setting has to
    // survive both the load and the copying.
    GameObject* one = Pools::Get("SpawnedEnemy").Spawn(*zombie, {0, 0, 0}, Quat{1, 0, 0, 0});

    auto* animator = one->GetComponent<Animator>();
    ASSERT_NE(animator->RuntimeController(), nullptr);
    animator->SetBool("Walk", true);
    world.Step(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Walk");

    auto* animation = one->GetComponent<Animation>();
    EXPECT_TRUE(animation->IsPlaying("idle"));  // the default clip, playing automatically
    EXPECT_EQ(animation->State("idle").Layer, -1);
    // Read from the file. At double speed, the three steps after Play are enough to end the clip.
    EXPECT_FLOAT_EQ(animation->State("shoot").Speed, 2);
    animation->Play("shoot");
    for (int i = 0; i < 3; ++i) world.Step(0.1f);
    EXPECT_FALSE(animation->IsPlaying("shoot"));

    auto* voice = one->GetComponent<AudioSource>();
    ASSERT_TRUE(voice->Clip);
    EXPECT_FLOAT_EQ(voice->Clip->Length(), 0.5f);
    EXPECT_EQ(voice->RolloffMode, AudioRolloffMode::Linear);
    // The source must stay silent until Play is called, even though it has its clip.
    EXPECT_FALSE(voice->IsPlaying());
    voice->Play();
    EXPECT_TRUE(voice->IsPlaying());

    // Exactly one tween on the copy answers to this id. After 0.5 s of steps it has to rest at
    // full scale.
    EXPECT_EQ(TweenAnimation::PlayById(*one, "In"), 1);
    for (int i = 0; i < 5; ++i) world.Step(0.1f);
    EXPECT_EQ(one->GetTransform().LocalScale(), Vec3(1, 1, 1));

    // The capture was opened before the load, so this covers reading, copying and playing. Since
    // entering Walk the world has run 0.3 s and 0.5 s, in which the footstep event came up.
    EXPECT_EQ(log.Errors().size(), 0u);
    // The walk's footstep event has no receiver on this bare template.
    EXPECT_TRUE(log.HasWarning({"'Footstep'", "no receiver"}));
}

}  // namespace
