// The registry's target choice, followers and clean-up; the bite; the
// spawner's marks and placement.

#include "npc_fixture.h"
#include "platform/kit/kit_npc_spawner.h"
#include "platform/kit/kit_waypoint_group.h"
#include "platform/audio/audio_source.h"
#include "platform/render/mesh_renderer.h"

#include <cmath>

using namespace NpcTest;

// Checks how NPCs are entered, chosen as targets, given orders, made to bite and spawned. Most
// tests use RecordingNpc, which logs the kit's calls in place of acting on them, so a test can
// read back what it was told. Registry tests enter NPCs by hand and question the registry
// directly, attack tests aim a biter at a target and call Fire, and spawner tests look at what a
// copy already held when it woke. Where the player matters, the world is stepped once first so
// that it has started.
ZS_REGISTER_COMPONENT(RecordingNpc);

namespace {

class NpcRegistry : public NpcWorld {
protected:
    // Registers the NPC at once, so a test can call the registry without running a frame in
    // between.
    RecordingNpc* Npc(const std::string& name, const Vec3& at, int faction, float eyeHeight = 0.4f) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform().SetPosition(at);
        auto* npc = object->AddComponent<RecordingNpc>();
        npc->factionNum = faction;
        npc->eyeHeight = eyeHeight;
        registry->Register(*npc);
        return npc;
    }
};

TEST_F(NpcRegistry, ClosestTargetIsTheNearestEnemyInRange) {
    world.Step(kFrame);
    RecordingNpc* zombie = Npc("zombie", {0, 0, -5}, 2);  // the player is 5 m away
    RecordingNpc* far = Npc("far enemy", {0, 0, 14}, 2, 0.7f);
    RecordingNpc* near = Npc("near enemy", {0, 0, 6}, 2, 0.6f);
    RecordingNpc* guard = Npc("guard", {0, 0, 2}, 1);
    RecordingNpc* dead = Npc("dead enemy", {0, 0, 3}, 2);
    // Disabling the component stands for death here. At 1 m this enemy would be the guard's
    // closest. Without it the order is the near enemy at 4 m, the zombie at 7 m and the far enemy
    // at 12 m.
    dead->SetEnabled(false);

    // A hostile NPC finds the player; its eye height is a quarter of the capsule.
    ASSERT_TRUE(registry->FindClosestTarget(zombie->GetGameObject(), *zombie, {0, 0, -5}, 30, 2));
    EXPECT_EQ(zombie->target.Get(), &player->GetGameObject());
    // The player is no NPC, so there is a target object but no AI component to go with it.
    EXPECT_FALSE(zombie->TargetAIComponent);
    EXPECT_FLOAT_EQ(zombie->targetEyeHeight, 1.8f * 0.25f);
    // The point aimed at is the target's position raised by its eye height: 1.8 * 0.25 = 0.45
    // above the player's feet.
    EXPECT_EQ(zombie->lastVisibleTargetPosition, Vec3(0, 0.45f, -10));

    // The player's side never targets the player, nor a dead enemy: the nearest live one.
    ASSERT_TRUE(registry->FindClosestTarget(guard->GetGameObject(), *guard, {0, 0, 2}, 30, 1));
    EXPECT_EQ(guard->target.Get(), &near->GetGameObject());
    EXPECT_EQ(guard->TargetAIComponent.Get(), near);
    EXPECT_FLOAT_EQ(guard->targetEyeHeight, 0.6f);
    EXPECT_EQ(guard->lastVisibleTargetPosition, Vec3(0, 0.6f, 6));

    // Out of range: nothing found, nothing written.
    guard->target = nullptr;
    // Within 3 m there is just the dead enemy, as the nearest live one is 4 m off. The target was
    // cleared beforehand so that the result of the earlier search cannot be mistaken for a new
    // one.
    EXPECT_FALSE(registry->FindClosestTarget(guard->GetGameObject(), *guard, {0, 0, 2}, 3, 1));
    EXPECT_FALSE(guard->target);
    (void)far;
}

TEST_F(NpcRegistry, RegistersOnceMovesFollowersAndDestroysAll) {
    RecordingNpc* a = Npc("a", {1, 0, 0}, 1);
    RecordingNpc* b = Npc("b", {2, 0, 0}, 1);
    // A second registration must leave the list at two entries, or this NPC would get its orders
    // twice.
    registry->Register(*a);
    EXPECT_EQ(registry->Npcs().size(), 2u);

    a->followPlayer = true;
    registry->MoveFollowers({5, 0, 5}, true);
    ASSERT_EQ(a->orders.size(), 1u);
    EXPECT_EQ(a->orders[0], std::make_pair(Vec3(5, 0, 5), true));
    EXPECT_TRUE(b->orders.empty());

    // Taken out before the clean-up, so that b shows whether the registry destroys by its own list
    // or by what is in the scene.
    registry->Unregister(*b);
    EXPECT_FALSE(registry->IsRegistered(*b));
    registry->DestroyAllNPCs();
    // The lookups by name wait a frame, so the test also holds when destruction is put off to the
    // end of a step. The pointer a must not be used from here on.
    world.Step(kFrame);
    EXPECT_EQ(GameObject::Find("a"), nullptr);
    EXPECT_NE(GameObject::Find("b"), nullptr) << "an unregistered NPC is not the registry's to destroy";
    EXPECT_TRUE(registry->Npcs().empty());
    EXPECT_EQ(KitNpcRegistry::Instance(), registry);
}

TEST_F(NpcRegistry, ThePlayerUsingAnNpcsLimbCommandsTheNpc) {
    world.Step(kFrame);
    RecordingNpc* npc = Npc("friend", {0, 0, -8.5f}, 1);
    GameObject* arm = GameObject::Create("Arm");
    arm->SetParent(&npc->GetGameObject(), false);
    arm->GetTransform().SetLocalPosition({0, 0.5f, 0});
    // The collider sits on the arm and the NPC component on its parent, so using the arm has to
    // climb the hierarchy to reach the NPC.
    arm->AddComponent<BoxCollider>()->Size = {0.6f, 0.6f, 0.6f};
    // No frame runs before UseObject, so physics has to be told about the newly placed arm by
    // hand.
    Physics::SyncTransforms();
    player->GetTransform().SetPosition({0, 0.5f, -10});  // looking along +Z at the arm
    player->UseObject();
    EXPECT_EQ(npc->commands, 1);
    player->GetTransform().SetPosition({0, 0.5f, -14});  // out of reach
    player->UseObject();
    EXPECT_EQ(npc->commands, 1);
}

class NpcAttack : public NpcWorld {
protected:
    void SetUp() override {
        NpcWorld::SetUp();
        world.Step(kFrame);  // the player starts
        GameObject* biter = GameObject::Create("biter");
        biter->GetTransform().SetPosition({0, 0, -8.5f});
        npc = biter->AddComponent<RecordingNpc>();
        attack = biter->AddComponent<KitNpcAttack>();
        GameObject* flash = GameObject::Create("flash");
        flash->SetParent(biter, false);
        attack->muzzleFlash = flash->AddComponent<MeshRenderer>();
        npc->target = &player->GetGameObject();
        // The attack gets this frame with its flash and target already assigned. The first test
        // relies on the flash being dark afterwards.
        world.Step(kFrame);
    }
    RecordingNpc* npc = nullptr;
    KitNpcAttack* attack = nullptr;
};

TEST_F(NpcAttack, BitesThePlayerInRangeOncePerCooldown) {
    EXPECT_FALSE(attack->muzzleFlash->Enabled());
    ASSERT_TRUE(attack->Fire());
    EXPECT_FLOAT_EQ(player->hitPoints, 90);
    EXPECT_TRUE(attack->muzzleFlash->Enabled());
    EXPECT_FALSE(attack->Fire()) << "cooling down";
    Run(1.05f);
    EXPECT_FALSE(attack->muzzleFlash->Enabled());
    ASSERT_TRUE(attack->Fire());
    EXPECT_FLOAT_EQ(player->hitPoints, 80);

    // Lets the cooldown pass, so that the refusal below can be put down to distance alone.
    Run(1.05f);
    player->GetTransform().SetPosition({0, 0, -5});  // 3.5 m away: out of reach
    EXPECT_FALSE(attack->Fire());
    player->GetTransform().SetPosition({0, 0, -10});
    // The player is back within reach, so distance cannot explain the refusal that follows.
    attack->SetEnabled(false);  // as at the NPC's death
    EXPECT_FALSE(attack->Fire());
    EXPECT_FLOAT_EQ(player->hitPoints, 80);
    // Fire was called five times; the three refusals do not count as attacks.
    EXPECT_EQ(attack->Attacks(), 2);
}

TEST_F(NpcAttack, BitesAnotherNpcThroughItsWholeBodyReceiver) {
    // The victim and the player both stand 1.5 m from the biter, on opposite sides, so the bite
    // must go by the target and not by nearness. Losing 10 points and not 20 shows that the head's
    // double damage was not applied.
    KitTargetNpc* victim = PlaceNpc(*NpcOriginal(), {0, 0, -7});
    npc->target = &victim->GetGameObject();
    ASSERT_TRUE(attack->Fire());
    auto* body = victim->GetComponent<KitTargetNpcBody>();
    EXPECT_FLOAT_EQ(body->hitPoints, 90);
    EXPECT_EQ(body->Hits(), 1);
    EXPECT_FLOAT_EQ(player->hitPoints, 100);
}

TEST_F(NpcAttack, CopiesOfAnAwakeNpcBiteThroughTheirOwnSingleVoice) {
    GameObject* copy = Instantiate(attack->GetGameObject());
    auto* copied = copy->GetComponent<KitNpcAttack>();
    // The biter has already run, so its audio source is copied along with it. A copy that added
    // another would have two, and one that kept the old reference would sound through the biter.
    ASSERT_EQ(copy->GetComponents<AudioSource>().size(), 1u);
    EXPECT_EQ(copied->voice.Get(), copy->GetComponent<AudioSource>());
}

class NpcSpawner : public NpcWorld {};

TEST_F(NpcSpawner, MarksTheNpcBeforeItWakesThenSpawnsItOnTheMesh) {
    GameObject* original = GameObject::Create("recorded");
    // An inactive original gives an inactive copy, which leaves the spawner time to mark it before
    // OnEnable runs.
    original->SetActive(false);
    original->AddComponent<RecordingNpc>();
    auto* spawner = GameObject::Create("spawner")->AddComponent<KitNpcSpawner>();
    auto* route = GameObject::Create("route")->AddComponent<KitWaypointGroup>();
    spawner->huntPlayer = false;
    spawner->waypointGroup = route;
    spawner->firstWaypoint = 3;
    spawner->walkOnPatrol = false;
    spawner->attackRange = 12;

    // The cast holds because the original carries a RecordingNpc. The point is 1.5 m up, while the
    // floor's top is at -0.5 + 0.5 = 0, so the copy has to be brought down. The last argument is
    // the number AliveCount is asked for below.
    auto* made = static_cast<RecordingNpc*>(spawner->Spawn(*original, {3, 1.5f, 2}, 1));
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->spawnedAtEnable) << "woke before it was marked as spawned";
    EXPECT_TRUE(made->spawnedAtSpawn);
    EXPECT_EQ(made->spawnCalls, 1);
    EXPECT_EQ(made->NPCSpawnerComponent.Get(), spawner);
    EXPECT_FALSE(made->huntPlayer);
    EXPECT_EQ(made->waypointGroup.Get(), route);
    EXPECT_EQ(made->firstWaypoint, 3);
    EXPECT_FALSE(made->walkOnPatrol);
    EXPECT_FLOAT_EQ(made->attackRange, 12);
    EXPECT_FALSE(made->standWatch);
    Vec3 at = made->GetTransform().Position();
    EXPECT_NEAR(at.x, 3, 0.2f);
    EXPECT_LT(std::abs(at.y), 0.2f) << "placed on the mesh, not in the air";
    EXPECT_TRUE(made->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(made->GetGameObject().Parent(), nullptr);
    EXPECT_FALSE(original->ActiveSelf()) << "the original is left as it was";

    EXPECT_EQ(spawner->AliveCount(1), 1);
    EXPECT_EQ(spawner->AliveCount(0), 0);
    spawner->UnregisterSpawnedNPC(*made);
    spawner->UnregisterSpawnedNPC(*made);  // told twice, counted once
    EXPECT_EQ(spawner->AliveCount(), 0);
    EXPECT_EQ(spawner->KilledCount(), 1);
}

TEST_F(NpcSpawner, RefusesPointsOffTheMeshAndOriginalsThatAreNoNpc) {
    auto* spawner = GameObject::Create("spawner")->AddComponent<KitNpcSpawner>();
    GameObject* original = NpcOriginal();
    // The floor reaches 20 m from the origin along x and z, so this point has no mesh under it.
    EXPECT_EQ(spawner->Spawn(*original, {100, 0, 100}), nullptr);
    // The origin is on the mesh, so it is the missing NPC component that gets the crate refused.
    EXPECT_EQ(spawner->Spawn(*GameObject::Create("crate"), {0, 0, 0}), nullptr);
    EXPECT_EQ(spawner->AliveCount(), 0);
}

}  // namespace
