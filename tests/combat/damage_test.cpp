// Damage by body part, head-shot rewards, retaliation and death: into a
// ragdoll that drops its gun and is removed after its stay time, or, with
// one body, into its dead replacement.

#include "platform/animation/animation.h"
#include "platform/audio/audio_system.h"
#include "platform/kit/kit_arrow.h"
#include "platform/kit/kit_npc_spawner.h"
#include "platform/kit/kit_weapon_pickup.h"
#include "tests/support/log_capture.h"
#include "zombie_fixture.h"

using namespace ZombieTest;

namespace {

// Fires scripted hits at body parts of a live zombie and reads back hit points, coins, reactions
// and what death leaves behind. The fixture bakes the mesh, stands a zombie at the origin and lets
// it run for 0.1 s before a test begins. A hit goes in through Shoot to the LocationDamage of the
// named part, and its outcome is read from the CharacterDamage that Body() returns, from the AI or
// from the scene. Both helpers follow the `zombie` pointer, so a test that makes another zombie
// must assign it there before it shoots.
class DamageTest : public ZombieWorld {
protected:
    DamageTest() {
        BakeMesh();
        zombie = MakeZombie({0, 0, 0}, false);
        Run(0.1f);
    }
    // A shot of the player's from `distance` metres in front of the part.
    void Shoot(const char* part, float damage, float distance = 10) {
        // The shot flies along +z from a point `distance` metres on the part's -z side, wherever
        // the zombie faces. The last two arguments mark it as the player's and as no explosion.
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
        // Serves both as the expected rise in head shots and as the factor for the 30 coins each
        // one pays.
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
        // A new zombie for each case, since the one before may be dead or hurt. The head doubles
        // the player's damage, so two shots of 30 take 120 of 100 hit points and kill, while one
        // of 20 takes 40 and does not.
        zombie = MakeZombie({3, 0, 0}, false);
        Run(0.1f);
        // The counters run on from case to case in the same world, so only the difference from
        // here is compared.
        const int coins = PlayerItem().Coins(), levelCoins = LevelManager::Level()->Coins(), heads = HeadShots();
        // No time passes between the shots, so those after the killing one strike in the same
        // frame as the death.
        for (auto [part, damage] : c.shots) Shoot(part, damage, c.distance);
        EXPECT_EQ(HeadShots(), heads + c.reward);
        EXPECT_EQ(PlayerItem().Coins(), coins + 30 * c.reward);
        EXPECT_EQ(LevelManager::Level()->Coins(), levelCoins + 30 * c.reward);
    }
}

TEST_F(DamageTest, PartsScaleOnlyThePlayersDamageAndBadNumbersAreRefused) {
    Shoot("Head", 10);
    // 10 on the head counts double for the player: 100 - 20 = 80. The next hit on the same head is
    // not the player's and takes its plain 10, down to 70.
    EXPECT_FLOAT_EQ(Body().hitPoints, 80);
    LocationDamage* head = PartOf(*zombie, "Head");
    head->ApplyDamage(10, {0, 0, 1}, {}, nullptr, false, false);  // another NPC or a hazard
    EXPECT_FLOAT_EQ(Body().hitPoints, 70);
    LogCapture log;
    // A NaN or an infinity that got through would spoil the hit points for good, and a negative
    // number would heal, so the 70 from before must stand.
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
    // A small blow keeps the zombie alive, so the factor can be read from what is left: 2 × 32 =
    // 64, which leaves 36.
    Shoot("Torso", 2);
    EXPECT_FLOAT_EQ(Body().hitPoints, 100 - 64);
}

TEST_F(DamageTest, ASurvivedHitFlinchesAndFreezesTheZombieForItsReaction) {
    Shoot("Torso", 10);
    Run(0.1f);
    EXPECT_TRUE(zombie->anim.HitReaction);
    EXPECT_FALSE(zombie->hitReactionFinished);
    // The reaction has to be visible after 0.1 s and over after 1.1 s, so a reaction clip longer
    // than that would fail here.
    Run(1);
    EXPECT_FALSE(zombie->anim.HitReaction);
    EXPECT_TRUE(zombie->hitReactionFinished);
}

TEST_F(DamageTest, TheDeadFallAsARagdollLeaveEveryListAndAreRemovedAfterTheirStay) {
    // The zombie comes from a spawner here because the test also checks that its death is counted
    // there.
    auto* spawner = GameObject::Create("Spawner")->AddComponent<Kit::KitNpcSpawner>();
    spawner->huntPlayer = false;
    // The fixture's zombie is switched off and only serves as the object to spawn from; from the
    // assignment below on, Shoot and Body() act on the spawned one.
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
    // A kinematic body ignores gravity, so one left that way would hang in the air while the
    // others fall.
    for (Rigidbody* body : Body().Bodies()) EXPECT_FALSE(body->IsKinematic());

    Run(1.5f);
    EXPECT_LT(head->GetTransform().Position().y, standing - 0.8f) << "the head falls to the ground";
    EXPECT_GT(head->GetTransform().Position().y, -0.2f) << "and rests on it";
    // The Ref turns false once the object is destroyed, where a plain pointer would dangle. The
    // corpse must still exist 2 s after the shot and be gone after 6 s.
    Ref<GameObject> corpse = &zombie->GetGameObject();
    Run(0.4f);
    EXPECT_TRUE(corpse);
    EXPECT_TRUE(zombie->GetComponent<Kit::KitRemoveBody>()->Enabled());
    Run(4);
    EXPECT_FALSE(corpse) << "removed after its stay time";
}

TEST_F(DamageTest, DeathCutsTheZombiesCryShort) {
    // One channel at 1000 samples a second. The clip is far longer than the 1.5 s run below, so if
    // it falls silent right after the shot, the death did it and not its end.
    auto cry = std::make_shared<AudioClip>("cry", 1, 1000, std::vector<std::int16_t>(5000));  // five seconds
    auto crying = [&] {
        for (const AudioVoice& voice : AudioSystem::Current().Voices())
            if (voice.Clip == cry) return true;
        return false;
    };
    zombie->alertSnds = {cry};
    zombie->huntPlayer = true;
    zombie->SpawnNPC();
    Run(1.5f);
    ASSERT_TRUE(crying()) << "it cries out as it engages";
    Shoot("Torso", 500);
    Run(kFrame);
    EXPECT_FALSE(crying());
}

TEST_F(DamageTest, TheLivingStopCollidingWithTheDeadTheyTouch) {
    Shoot("Torso", 100);
    AI* living = MakeZombie({0, 0, 0}, false);
    Run(1);  // the dead body falls about the living one standing in it
    Collider* dead = PartOf(*zombie, "Torso")->GetComponent<Collider>();
    bool ignored = false;
    // One ignored pair is enough: which parts of the living zombie touch the dead torso depends on
    // how the body falls.
    for (LocationDamage* part : living->GetGameObject().GetComponentsInChildren<LocationDamage>())
        ignored = ignored || Physics::GetIgnoreCollision(*part->GetComponent<Collider>(), *dead);
    EXPECT_TRUE(ignored);
}

// A template of the dead body: a chest and a head on bodies of their own.
GameObject* DeadBodyTemplate() {
    // The template stays inactive and its remover disabled, so it neither falls nor times out
    // itself; the test expects both switched on in the body made from it. Its "Head" shares its
    // name with the zombie's part, which lets the test compare their positions.
    GameObject* dead = GameObject::Create("Dead Zombie");
    dead->SetActive(false);
    dead->AddComponent<Kit::KitRemoveBody>()->SetEnabled(false);
    for (auto [name, at] : {std::pair{"Chest", Vec3(0, 1.1f, 0)}, {"Head", Vec3(0, 1.3f, 0)}}) {
        GameObject* part = GameObject::Create(name);
        part->SetParent(dead, false);
        part->SetLayer(Layers::NPCs);
        part->GetTransform().SetLocalPosition(at);
        part->AddComponent<SphereCollider>()->Radius = 0.15f;
        part->AddComponent<Rigidbody>();
    }
    return dead;
}

TEST_F(DamageTest, AZombieWithOneBodyIsSwappedForItsDeadBodyPosedAsItFellAndPushed) {
    struct Case {
        const char* name;
        Vec3 attackDir;
        bool explosion;
        bool chestPushed, headPushed;
    } cases[] = {
        {"a shot along the body's line pushes the chest", {0, 0, 1}, false, true, false},
        {"an explosion throws every part", {0, 0, 1}, true, true, true},
        {"a shot from the side pushes the part it strikes", {-1, 0, 0}, false, false, true},
    };
    GameObject* dead = DeadBodyTemplate();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zombie = MakeZombie({3, 0, 0}, false, 30, false);
        Body().deadReplacement = dead;
        GameObject* arrow = GameObject::Create("Arrow");
        // Hung on the torso, the arrow would be destroyed along with the zombie unless death lets
        // go of it first.
        arrow->SetParent(&PartOf(*zombie, "Torso")->GetGameObject(), false);
        arrow->AddComponent<Kit::KitArrow>();
        Run(0.1f);
        // Taken before the blow, because the zombie is destroyed within the next frame and the
        // dead body must match this position.
        const Vec3 head = PartOf(*zombie, "Head")->GetTransform().Position();
        Ref<GameObject> npc = &zombie->GetGameObject();

        // From the side, the shot's line runs through the dead body's head.
        const Vec3 from = c.attackDir.x != 0 ? head + Vec3(0, 0.2f, 0) - 5.0f * c.attackDir
                                             : zombie->GetTransform().Position() - Vec3(0, 0, 5);
        PartOf(*zombie, "Torso")->ApplyDamage(500, c.attackDir, from, &player->GetTransform(), true, c.explosion);
        // The dead body exists as soon as ApplyDamage returns, with no step in between, so its
        // pose is compared before physics can move it.
        GameObject* body = Body().DeadBody();
        ASSERT_NE(body, nullptr);
        EXPECT_LT(glm::length(body->GetTransform().Find("Head")->Position() - head), 1e-4f) << "the pose is copied";
        EXPECT_EQ(arrow->GetTransform().Parent(), nullptr);
        EXPECT_TRUE(arrow->GetComponent<Kit::KitArrow>()->falling);
        auto* remover = body->GetComponent<Kit::KitRemoveBody>();
        EXPECT_TRUE(remover->Enabled());
        EXPECT_FLOAT_EQ(remover->bodyStayTime, Body().bodyStayTime);
        // The player's capsule must pass through the dead body instead of being blocked by it.
        Collider* capsule = player->GetComponent<CharacterController>();
        for (Collider* part : body->GetComponentsInChildren<Collider>())
            EXPECT_TRUE(Physics::GetIgnoreCollision(*part, *capsule));

        Run(kFrame);
        EXPECT_FALSE(npc) << "the zombie itself is gone";
        auto pushed = [&](const char* part) {
            // One frame of gravity adds only about 0.16 m/s, so a speed above 1 can only come from
            // a push.
            return glm::length(body->GetTransform().Find(part)->GetGameObject().GetComponent<Rigidbody>()->Velocity()) > 1;
        };
        EXPECT_EQ(pushed("Chest"), c.chestPushed);
        EXPECT_EQ(pushed("Head"), c.headPushed);
        // The body and the freed arrow would otherwise lie about in the next case, at the spot
        // where its zombie is made.
        Destroy(body);
        Destroy(arrow);
    }
}

TEST_F(DamageTest, TheRagdollDropsTheGunFromItsHandAndStopsItsClips) {
    GameObject* pickup = GameObject::Create("Gun Pickup");
    pickup->SetActive(false);
    pickup->AddComponent<Kit::KitWeaponPickup>();
    GameObject& root = zombie->GetGameObject();
    // Switched off while the gun and the clips are added, so the zombie comes up again with them
    // in place.
    root.SetActive(false);
    GameObject* hand = GameObject::Create("Hand Gun");
    hand->SetParent(&root, false);
    hand->GetTransform().SetLocalPosition({0.3f, 1.2f, 0.3f});
    Body().gunObj = hand;
    Body().gunItem = pickup;
    Body().gunStayTime = 1;
    // The clip player is used in place of the animator, so Clips() has something to return and
    // death has something to stop.
    zombie->useMecanim = false;
    root.AddComponent<Animation>()->AddClip({.Name = "idle", .Length = 2});
    root.SetActive(true);
    Run(0.1f);
    ASSERT_NE(zombie->Clips(), nullptr);
    EXPECT_TRUE(zombie->Clips()->IsPlaying("idle"));
    const Vec3 held = hand->GetTransform().Position();

    Shoot("Torso", 500);
    Run(0.1f);
    ASSERT_TRUE(Body().RagdollActive());
    EXPECT_FALSE(zombie->Clips()->Enabled());
    EXPECT_FALSE(hand->ActiveSelf());
    Ref<GameObject> dropped = Body().DroppedGun();
    ASSERT_TRUE(dropped);
    EXPECT_TRUE(dropped->ActiveSelf());
    // The dropped gun appears 0.35 m in front of the hand's place, along the zombie's forward
    // axis. The pickup has no rigidbody, so it is still there 0.1 s later.
    EXPECT_LT(glm::length(dropped->GetTransform().Position() - (held + zombie->GetTransform().Forward() * 0.35f)), 1e-3f);
    Run(1.2f);
    EXPECT_FALSE(dropped) << "gone after its stay time";
}

}  // namespace
