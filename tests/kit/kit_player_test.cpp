// Hit points, death, bullet time and the level link of the player.

#include "platform/engine.h"
#include "platform/kit/kit_player.h"
#include "platform/kit/kit_weapon.h"

#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

using namespace Kit;

namespace {

// The player and a recording level link live in one world, and the tests check what passes between
// them. Damage and healing change the hit points, which reach the link as a fraction of the
// maximum; a fraction changed on the link comes back at the next step. The bullet time tests share
// the global time scale, so each sets its starting scale first. The gun tests need no player: they
// check the table that turns variables into stats, and a weapon that uses it.
constexpr float kFrame = 1.0f / 60;

// Stands in for the level manager's side.
class RecordingLink final : public KitLevelLink {
    ZS_COMPONENT(RecordingLink)
public:
    void SetPlayerHealth(float value) override { health = value; }
    float PlayerHealth() const override { return health; }
    void PauseLevel() override { ++pauses; }
    void PlayerDied() override { ++deaths; }
    float health = 1;
    int pauses = 0;
    int deaths = 0;
};

class KitPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The link is made before the player and never handed to it. One frame runs before a test
        // acts.
        link = Engine::GameObject::Create("Level")->AddComponent<RecordingLink>();
        player = Engine::GameObject::Create("Player")->AddComponent<KitPlayer>();
        world.Step(kFrame);
    }
    // Counts the frame time given to Step, not scaled time. The sum is in floats, so rounding can
    // add one frame.
    void Seconds(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) world.Step(kFrame);
    }
    Engine::World world;
    RecordingLink* link = nullptr;
    KitPlayer* player = nullptr;
};

TEST_F(KitPlayerTest, DamageIsMirroredAsHealthAndDeathIsReportedOnce) {
    player->ApplyDamage(30, {0, 0, 1});
    // 100 - 30 leaves 70 of 100 hit points, sent as 0.7.
    EXPECT_FLOAT_EQ(link->health, 0.7f);
    // Not a number fails every comparison, so a plain test for zero or less would let it through
    // and spoil the hit points for good.
    for (float bad : {-5.0f, 0.0f, std::numeric_limits<float>::quiet_NaN()}) player->ApplyDamage(bad, {});
    EXPECT_FLOAT_EQ(player->hitPoints, 70);

    player->ApplyDamage(500, {1, 0, 0});
    // A hit on a dead player must not report a second death.
    player->ApplyDamage(10, {1, 0, 0});
    EXPECT_TRUE(player->IsDead());
    EXPECT_FLOAT_EQ(link->health, 0);
    EXPECT_EQ(link->deaths, 1);
    player->HealPlayer(50);  // the dead stay dead
    EXPECT_FLOAT_EQ(player->hitPoints, 0);
}

TEST_F(KitPlayerTest, HealingStopsAtTheMaximumAndAHealthVolumeIsReadBack) {
    player->ApplyDamage(60, {});
    player->HealPlayer(30);
    EXPECT_FLOAT_EQ(player->hitPoints, 70);
    player->HealPlayer(1000);
    EXPECT_FLOAT_EQ(player->hitPoints, 100);

    player->ApplyDamage(50, {});
    // The player last sent 0.5. The differing value is taken over at the next step as 0.8 × 100 =
    // 80 hit points.
    link->health = 0.8f;  // a health volume paid the player through the game
    world.Step(kFrame);
    EXPECT_FLOAT_EQ(player->hitPoints, 80);
}

TEST_F(KitPlayerTest, BulletTimeRestoresTheScaleItFound) {
    // A starting scale other than 1 shows that the scale found is restored, not simply full speed.
    Engine::Time::SetTimeScale(0.8f);
    player->ActivateBulletTime(0.5f);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), player->bulletTimeScale);
    Seconds(0.3f);
    EXPECT_TRUE(player->BulletTimeActive());
    Seconds(0.3f);
    EXPECT_FALSE(player->BulletTimeActive());
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.8f);
}

TEST_F(KitPlayerTest, BulletTimeNeverUndoesAPauseAndEndsWhenSomebodyElseSetsTheScale) {
    Engine::Time::SetTimeScale(0);
    player->ActivateBulletTime(1);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0);
    EXPECT_FALSE(player->BulletTimeActive());

    Engine::Time::SetTimeScale(1);
    player->ActivateBulletTime(1);
    world.Step(kFrame);
    Engine::Time::SetTimeScale(0);  // the pause button
    // Longer than the one second of bullet time, so a restore at its end would have shown by
    // undoing the pause.
    Seconds(1.5f);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0);

    Engine::Time::SetTimeScale(1);
    player->ActivateBulletTime(1);
    world.Step(kFrame);
    Engine::Time::SetTimeScale(1);  // a reward answer sets 1 itself
    Seconds(1.5f);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);
}

TEST_F(KitPlayerTest, RestartSetsFullSpeedAndFadesToBlack) {
    Engine::Time::SetTimeScale(0.3f);
    player->RestartMap();
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);
    Seconds(1);
    // Half black after one second. The tolerance leaves room for the extra frame Seconds may run.
    EXPECT_NEAR(player->FadeAmount(), 0.5f, 0.05f);
    EXPECT_TRUE(player->Restarting());
}

TEST(GunStats, TheTableMapsEachVariableBetweenItsEnds) {
    GunStats low = GunStats::FromVariables(0, 0, 0, 0, 0);
    GunStats high = GunStats::FromVariables(1, 1, 1, 1, 1);
    // -1 stands for a variable that is not given and is not clamped to 0. It reads as the middle:
    // damage (12 + 60) / 2 = 36, clip (6 + 40) / 2 = 23.
    GunStats middle = GunStats::FromVariables(-1, -1, -1, -1, -1);
    EXPECT_FLOAT_EQ(low.damage, 12);
    EXPECT_FLOAT_EQ(high.damage, 60);
    EXPECT_FLOAT_EQ(low.spreadDegrees, 8);
    EXPECT_FLOAT_EQ(high.spreadDegrees, 1);
    EXPECT_FLOAT_EQ(high.shotsPerSecond, 12);
    EXPECT_FLOAT_EQ(low.reloadSeconds, 3);
    EXPECT_EQ(low.clipSize, 6);
    EXPECT_EQ(high.clipSize, 40);
    EXPECT_FLOAT_EQ(middle.damage, 36);
    EXPECT_EQ(middle.clipSize, 23);
    // Out of range reads as the nearest end, never beyond it.
    EXPECT_FLOAT_EQ(GunStats::FromVariables(7, 0, 0, 0, 0).damage, 60);
}

TEST(GunStats, AGunWithoutVariablesWarnsByNameAndFiresWithTheMiddleValues) {
    Engine::World world;
    // Opened before the component is added, because the warning comes while it is being added and
    // not in a later frame.
    LogCapture log;
    auto* weapon = Engine::GameObject::Create("Gun")->AddComponent<KitWeapon>();
    EXPECT_TRUE(log.HasWarning({"'Gun'", "no typed variables"}));
    EXPECT_EQ(weapon->BulletsPerClip(), 23);
    EXPECT_EQ(weapon->bulletsLeft, 23);

    // The game hands over the selected gun's variables: a smaller clip cuts what it holds.
    weapon->ApplyGunVariables("Pistol", 0.2f, 0.5f, 0.5f, 0.5f, 0);
    EXPECT_EQ(weapon->BulletsPerClip(), 6);
    EXPECT_EQ(weapon->bulletsLeft, 6);
    EXPECT_FLOAT_EQ(weapon->Stats().damage, 12 + 48 * 0.2f);
}

}  // namespace

// Stands outside the unnamed namespace, whose names can still be used here without a prefix.
ZS_REGISTER_COMPONENT(RecordingLink);
