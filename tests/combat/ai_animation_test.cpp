// The two animation modes of a zombie: named clips on the model's clip
// player, and the state-machine parameters with the crawl and the death
// effect; and the lean the zombie watches round a corner.

#include "platform/animation/animation.h"
#include "platform/input.h"
#include "platform/kit/kit_input.h"
#include "platform/kit/kit_walker.h"
#include "platform/render/particles.h"
#include "zombie_fixture.h"

using namespace ZombieTest;

namespace {

// Each test gets a fresh fixture, whose constructor bakes the mesh before the test makes its
// zombies.
class AiAnimationTest : public ZombieWorld {
protected:
    AiAnimationTest() { BakeMesh(); }

    // A hunter whose clips are set before it wakes, as a template sets them.
    AI* MakeClipZombie(float shootLength) {
        AI* zombie = MakeZombie({0, 0, 0}, true);
        GameObject& root = zombie->GetGameObject();
        root.SetActive(false);
        zombie->useMecanim = false;
        auto* clips = root.AddComponent<Animation>();
        // The idle, walk and run lengths are fixed and only shoot varies, so a test can tie a
        // change in behaviour to the attack clip.
        for (auto [name, length] : {std::pair{"idle", 2.0f}, {"walk", 1.0f}, {"run", 0.6f}, {"shoot", shootLength}})
            clips->AddClip({.Name = name, .Length = length});
        zombie->runAnimSpeed = 1.5f;
        root.SetActive(true);
        return zombie;
    }
};

TEST_F(AiAnimationTest, InClipModeTheNamedClipsPlayAndTheBodyShowsTheClip) {
    AI* zombie = MakeClipZombie(1);
    Animation* clips = zombie->Clips();
    ASSERT_NE(clips, nullptr);
    // The clips were added with only a name and a length; the speed of 1.5 is the runAnimSpeed the
    // zombie was given. The attack is expected one layer above the run.
    EXPECT_EQ(clips->State("run").Layer, -1);
    EXPECT_EQ(clips->State("shoot").Layer, 0);
    EXPECT_EQ(clips->State("shoot").WrapMode, WrapMode::Once);
    EXPECT_FLOAT_EQ(clips->State("run").Speed, 1.5f);

    Run(1.5f);  // running at the player
    EXPECT_TRUE(clips->IsPlaying("run"));
    EXPECT_TRUE(zombie->anim.Run);
    EXPECT_FALSE(zombie->anim.Idle);

    bool shot = false;
    // Waits up to 300 frames and stops at the first in which clip and flag agree, so the test does
    // not depend on the exact moment the zombie comes into reach.
    for (int i = 0; i < 300 && !shot; ++i) {
        Run(kFrame);
        shot = clips->IsPlaying("shoot") && zombie->anim.Attacking;
    }
    EXPECT_TRUE(shot) << "in reach it plays the attack";
}

TEST_F(AiAnimationTest, InClipModeTheAttackClipLengthensThePauseBetweenBites) {
    // Index 0 counts the bites with a zero-length attack clip, index 1 those with a clip of 2
    // seconds.
    int bites[2];
    for (float length : {0.0f, 2.0f}) {
        AI* zombie = MakeClipZombie(length);
        zombie->GetTransform().SetPosition({0, 0, -8.5f});  // within reach of the player at once
        // Refilled for each round, so both zombies start on a player with the same hit points.
        player->hitPoints = 100;
        Run(8);
        bites[length > 0] = zombie->GetComponent<Kit::KitNpcAttack>()->Attacks();
        // The zombie is removed, with a short run to let that take effect, before the next one is
        // made, so that the rounds do not overlap.
        Destroy(&zombie->GetGameObject());
        Run(0.1f);
    }
    // The margin asks for a clear gap, not a difference of a bite or two: 2 bites with the long
    // clip call for at least 5 without it.
    EXPECT_GE(bites[0], bites[1] + 3);
}

TEST_F(AiAnimationTest, ACrawlerGetsUpAfterItsFirstScreamAndTheDeadLeaveTheirEffect) {
    GameObject* effect = GameObject::Create("Splash");
    effect->SetTag("Effect");
    // Inactive, so the template itself stays out of the tag search at the end.
    effect->SetActive(false);
    AI* zombie = MakeZombie({0, 0, 0}, true);
    GameObject& root = zombie->GetGameObject();
    root.SetActive(false);
    zombie->isCrawling = true;
    zombie->alertSnds = {std::make_shared<AudioClip>("cry", 1, 1000, std::vector<std::int16_t>(500))};
    // Both fields share one template, so the count at the end also shows that a death leaves one
    // copy and not one for each field.
    zombie->DeadEffect1 = zombie->DeadEffect2 = effect;
    root.SetActive(true);
    Run(kFrame);
    EXPECT_FLOAT_EQ(zombie->anim.isCrawling, 1);
    Run(1.1f);  // the hunt's first pass waits for the level's first second
    EXPECT_TRUE(zombie->anim.Screaming);
    Run(2);
    EXPECT_FLOAT_EQ(zombie->anim.isCrawling, 0);
    EXPECT_FALSE(zombie->isCrawling);

    PartOf(*zombie, "Torso")->ApplyDamage(500, {0, 0, 1}, {0, 1, -5}, &player->GetTransform(), true, false);
    Run(0.1f);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Effect").size(), 1u) << "one active copy beside the template";
}

TEST_F(AiAnimationTest, AHurtZombieWatchesTheLeanRoundTheCornerThenTheBodyAgain) {
    GameObject& body = player->GetGameObject();
    GameObject* lean = GameObject::Create("Lean");
    lean->SetParent(&body, false);
    lean->GetTransform().SetLocalPosition({0, 1.6f, 0});
    body.AddComponent<Kit::KitInput>();
    auto* walker = body.AddComponent<Kit::KitWalker>();
    walker->leanObj = lean;
    AI* zombie = MakeZombie({0, 0, 0}, true);
    zombie->runSpeed = 1;
    zombie->hitReactionTime = 3;  // it stands still, far enough for a lean to matter
    Run(1.2f);
    PartOf(*zombie, "Torso")->ApplyDamage(10, {0, 0, 1}, {0, 1, -10}, &player->GetTransform(), true, false);

    Input::FeedKeyEvent(KeyCode::E, true);
    // The key is held for one second and released for another, so both checks fall within the 3
    // second hit reaction.
    Run(1);
    ASSERT_GT(std::abs(walker->LeanAmount()), 0.1f);
    EXPECT_EQ(zombie->target.Get(), lean);
    // The lean object already sits 1.6 above the body's origin, so no eye height is expected on
    // top of it.
    EXPECT_FLOAT_EQ(zombie->targetEyeHeight, 0);
    EXPECT_TRUE(zombie->pursueTarget);

    Input::FeedKeyEvent(KeyCode::E, false);
    Run(1);
    EXPECT_EQ(zombie->target.Get(), &body);
}

TEST_F(AiAnimationTest, ATemplateZombieSpraysAShortSplashWhereItDies) {
    for (const char* model : {"Zombies/enemy1", "Zombies/enemy2"}) {
        SCOPED_TRACE(model);
        GameObject* original = LoadTemplate(model);
        ASSERT_NE(original, nullptr);
        GameObject* zombie = Instantiate(*original, Vec3(0, 0, 3), Quat(1, 0, 0, 0));
        zombie->SetActive(true);
        Run(0.5f);
        auto sprays = [] {
            int alive = 0;
            // Counts the systems with live particles, not the systems that exist: one that has
            // finished spraying adds 0.
            for (ParticleSystem* spray : FindObjectsOfType<ParticleSystem>()) alive += spray->ParticleCount() > 0;
            return alive;
        };
        // Checked before the shot, so the spray counted afterwards must come from the death.
        EXPECT_EQ(sprays(), 0);
        // A body shot: a head shot adds its own burst (head_shot_burst_test).
        zombie->GetTransform().Find("Torso")->GetGameObject().GetComponent<LocationDamage>()->ApplyDamage(
            500, {0, 0, 1}, {0, 1.6f, -5}, &player->GetTransform(), true, false);
        Run(0.2f);
        EXPECT_EQ(sprays(), 1);
        // With the 0.2 seconds above, 1.7 seconds have passed since the shot when the count is
        // taken.
        Run(1.5f);
        EXPECT_EQ(sprays(), 0) << "the splash is gone";
        Destroy(zombie);
    }
}

}  // namespace
