// Damage by body part, head-shot rewards, retaliation and death into a
// ragdoll that is removed after its stay time.

#include "platform/kit/kit_npc_spawner.h"
#include "tests/support/log_capture.h"
#include "zombie_fixture.h"

using namespace ZombieTest;

namespace {

class DamageTest : public ZombieWorld {
protected:
    DamageTest() {
        BakeMesh();
        zombie = MakeZombie({0, 0, 0}, false);
        Run(0.1f);
    }
    // A shot of the player's from `distance` metres in front of the part.
    void Shoot(const char* part, float damage, float distance = 10) {
        LocationDamage* location = PartOf(*zombie, part);
        Vec3 at = location->GetTransform().Position();
        location->ApplyDamage(damage, {0, 0, 1}, at - Vec3(0, 0, distance), &player->GetTransform(), true, false);
    }
    CharacterDamage& Body() { return *zombie->GetComponent<CharacterDamage>(); }

    AI* zombie = nullptr;
};

TEST_F(DamageTest, OnlyTheKillingHeadShotFromCloseByPays) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, float>> shots;  // part, damage
        float distance;
        int reward;  // head shots counted
    } cases[] = {
        {"head kill", {{"Head", 30}, {"Head", 30}}, 10, 1},
        {"more shots at the dead", {{"Head", 60}, {"Head", 60}, {"Torso", 60}}, 10, 1},
        {"body kill", {{"Torso", 60}, {"Torso", 60}}, 10, 0},
        {"body kill, then the head of the body", {{"Torso", 100}, {"Head", 30}}, 10, 0},
        {"head kill from afar", {{"Head", 60}}, 20, 0},
        {"head hit that does not kill", {{"Head", 20}}, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zombie = MakeZombie({3, 0, 0}, false);
        Run(0.1f);
        const int coins = PlayerItem().Coins(), levelCoins = LevelManager::Level()->Coins(), heads = HeadShots();
        for (auto [part, damage] : c.shots) Shoot(part, damage, c.distance);
        EXPECT_EQ(HeadShots(), heads + c.reward);
        EXPECT_EQ(PlayerItem().Coins(), coins + 30 * c.reward);
        EXPECT_EQ(LevelManager::Level()->Coins(), levelCoins + 30 * c.reward);
    }
}

TEST_F(DamageTest, PartsScaleOnlyThePlayersDamageAndBadNumbersAreRefused) {
    Shoot("Head", 10);
    EXPECT_FLOAT_EQ(Body().hitPoints, 80);
    LocationDamage* head = PartOf(*zombie, "Head");
    head->ApplyDamage(10, {0, 0, 1}, {}, nullptr, false, false);  // another NPC or a hazard
    EXPECT_FLOAT_EQ(Body().hitPoints, 70);
    LogCapture log;
    for (float bad : {std::nanf(""), -5.0f, std::numeric_limits<float>::infinity()}) Shoot("Torso", bad);
    EXPECT_FLOAT_EQ(Body().hitPoints, 70);
    EXPECT_TRUE(log.Mentions("refused"));
}

TEST_F(DamageTest, OnlyABadlyHurtZombieTurnsOnThePlayer) {
    for (bool ignoreFriendlyFire : {false, true}) {
        zombie = MakeZombie({3, 0, 0}, false);
        zombie->ignoreFriendlyFire = ignoreFriendlyFire;
        Run(0.1f);
        Shoot("Torso", 40);  // 100 → 60: it was above 65 % when hit
        EXPECT_FALSE(zombie->damaged);
        Shoot("Torso", 10);  // hit at 60 %
        EXPECT_EQ(zombie->damaged, !ignoreFriendlyFire);
        EXPECT_EQ(zombie->playerAttacked, !ignoreFriendlyFire);
    }
}

TEST_F(DamageTest, AMeleeBlowFromBehindAnUnawareZombieDeals32Times) {
    weapon->melee = true;
    zombie->playerIsBehind = true;
    Run(0.1f);
    Shoot("Torso", 2);
    EXPECT_FLOAT_EQ(Body().hitPoints, 100 - 64);
}

TEST_F(DamageTest, ASurvivedHitFlinchesAndFreezesTheZombieForItsReaction) {
    Shoot("Torso", 10);
    Run(0.1f);
    EXPECT_TRUE(zombie->anim.HitReaction);
    EXPECT_FALSE(zombie->hitReactionFinished);
    Run(1);
    EXPECT_FALSE(zombie->anim.HitReaction);
    EXPECT_TRUE(zombie->hitReactionFinished);
}

TEST_F(DamageTest, TheDeadFallAsARagdollLeaveEveryListAndAreRemovedAfterTheirStay) {
    auto* spawner = GameObject::Create("Spawner")->AddComponent<Kit::KitNpcSpawner>();
    spawner->huntPlayer = false;
    zombie->GetGameObject().SetActive(false);
    auto* spawned = dynamic_cast<AI*>(spawner->Spawn(zombie->GetGameObject(), {4, 0, 4}));
    ASSERT_NE(spawned, nullptr);
    zombie = spawned;
    Run(0.5f);
    ASSERT_TRUE(registry->IsRegistered(*zombie));
    LocationDamage* head = PartOf(*zombie, "Head");
    const float standing = head->GetTransform().Position().y;

    Shoot("Head", 100);
    Run(0.1f);
    EXPECT_TRUE(Body().RagdollActive());
    EXPECT_FALSE(zombie->Enabled());
    EXPECT_FALSE(zombie->GetComponent<Kit::KitNpcAttack>()->Enabled());
    EXPECT_FALSE(registry->IsRegistered(*zombie));
    EXPECT_EQ(spawner->KilledCount(), 1);
    for (Rigidbody* body : Body().Bodies()) EXPECT_FALSE(body->IsKinematic());

    Run(1.5f);
    EXPECT_LT(head->GetTransform().Position().y, standing - 0.8f) << "the head falls to the ground";
    EXPECT_GT(head->GetTransform().Position().y, -0.2f) << "and rests on it";
    Ref<GameObject> corpse = &zombie->GetGameObject();
    Run(0.4f);
    EXPECT_TRUE(corpse);
    EXPECT_TRUE(zombie->GetComponent<Kit::KitRemoveBody>()->Enabled());
    Run(4);
    EXPECT_FALSE(corpse) << "removed after its stay time";
}

TEST_F(DamageTest, TheLivingStopCollidingWithTheDeadTheyTouch) {
    Shoot("Torso", 100);
    AI* living = MakeZombie({0, 0, 0}, false);
    Run(1);  // the dead body falls about the living one standing in it
    Collider* dead = PartOf(*zombie, "Torso")->GetComponent<Collider>();
    bool ignored = false;
    for (LocationDamage* part : living->GetGameObject().GetComponentsInChildren<LocationDamage>())
        ignored = ignored || Physics::GetIgnoreCollision(*part->GetComponent<Collider>(), *dead);
    EXPECT_TRUE(ignored);
}

}  // namespace
