// The kit's target NPC from spawn to removal, and what a dead body leaves:
// the remover, dropped guns and arrows.

#include "npc_fixture.h"
#include "platform/kit/kit_arrow.h"
#include "platform/kit/kit_npc_spawner.h"
#include "platform/kit/kit_weapon_pickup.h"

using namespace NpcTest;

namespace {

// Each test builds its bodies, guns or arrows in the fixture's world, runs it for a given time and
// checks on both sides of a deadline. An NPC goes from the spawner into the registry, is killed
// through DeliverDamage, leaves the registry and is then sunk and deleted by its remover. Deletion
// is watched through a Ref, which turns false once the object is gone, where a raw pointer would
// dangle.
class NpcBodies : public NpcWorld {};

TEST_F(NpcBodies, SpawnedHunterChasesBitesDiesAndIsRemovedAfterItsStayTime) {
    auto* spawner = GameObject::Create("Spawner")->AddComponent<KitNpcSpawner>();
    KitNpc* npc = spawner->Spawn(*NpcOriginal(), {0, 0, 5});
    ASSERT_NE(npc, nullptr);
    GameObject* body = &npc->GetGameObject();
    Run(0.1f);
    EXPECT_TRUE(registry->IsRegistered(*npc));
    EXPECT_EQ(npc->factionNum, 2);

    // 15 m at a run, then bites.
    Run(6);
    EXPECT_LT(glm::length(body->GetTransform().Position() - player->GetTransform().Position()), 2.1f);
    EXPECT_LT(player->hitPoints, 100);

    // A head shot from the player counts double: 2 × 30, then 2 × 30 more kills it.
    auto* head = body->GetComponentInChildren<KitTargetNpcPart>();
    // 30 doubled takes 60 of the 100 hit points and leaves 40.
    ASSERT_TRUE(DeliverDamage(head->GetGameObject(), 30, {0, 0, 1}, player->GetTransform().Position(),
                              &player->GetTransform(), true, false));
    auto* receiver = body->GetComponent<KitTargetNpcBody>();
    EXPECT_FLOAT_EQ(receiver->hitPoints, 40);
    // This hit names no attacker and still has to count double: a single 30 would leave 10 of the
    // 40 hit points.
    DeliverDamage(head->GetGameObject(), 30, {0, 0, 1}, {}, nullptr, true, false);
    EXPECT_FLOAT_EQ(receiver->hitPoints, 0);
    EXPECT_FALSE(npc->Enabled());
    EXPECT_FALSE(body->GetComponent<KitNpcAttack>()->Enabled());
    EXPECT_FALSE(registry->IsRegistered(*npc));
    EXPECT_EQ(spawner->KilledCount(), 1);
    EXPECT_EQ(spawner->AliveCount(), 0);
    // The third hit comes after death, so the count stays at two.
    DeliverDamage(*body, 30, {0, 0, 1}, {}, nullptr, true, false);
    EXPECT_EQ(receiver->Hits(), 2) << "a dead body takes no more hits";

    float hurt = player->hitPoints;
    auto* remover = body->GetComponent<KitRemoveBody>();
    // 1.9 s is just short of the stay time. The 0.2 s run below takes it to 2.1 s, when sinking
    // has begun.
    Run(1.9f);  // its stay time is 2 s
    EXPECT_FALSE(remover->Sinking());
    EXPECT_FLOAT_EQ(player->hitPoints, hurt) << "the dead do not bite";
    float lying = body->GetTransform().Position().y;
    Run(0.2f);
    EXPECT_TRUE(remover->Sinking());
    Run(1);
    EXPECT_LT(body->GetTransform().Position().y, lying - 0.5f) << "it sinks into the floor";
    // Taken while the body still exists. After the next run, body and the component pointers taken
    // from it must not be used.
    Ref<GameObject> gone = body;
    Run(1.2f);
    EXPECT_FALSE(gone) << "removed after sinking";
}

TEST_F(NpcBodies, RemoverOnlyRunsWhileEnabled) {
    GameObject* corpse = GameObject::Create("Corpse");
    auto* remover = corpse->AddComponent<KitRemoveBody>();
    remover->bodyStayTime = 1;
    remover->sinkSeconds = 0.5f;
    remover->SetEnabled(false);
    Ref<GameObject> held = corpse;
    // Twice the full 1 + 0.5 s, so a disabled remover that still counted would have deleted the
    // corpse by now.
    Run(3);
    EXPECT_TRUE(held);
    remover->SetEnabled(true);
    Run(0.9f);
    remover->SetEnabled(false);  // the wait starts over
    remover->SetEnabled(true);
    // The two runs add up to 1.8 s, more than the 1.5 s needed, so the corpse is still there only
    // because the wait began again. The 0.8 s that follow make 1.7 s since then, and it goes.
    Run(0.9f);
    EXPECT_TRUE(held);
    Run(0.8f);
    EXPECT_FALSE(held);
}

TEST_F(NpcBodies, DroppedGunDisappearsAfterItsTimeOrStays) {
    // With 2 the gun is there at 1.9 s and gone at 2.1 s; with 0 it has no time limit and stays.
    for (float seconds : {2.0f, 0.0f}) {
        GameObject* gun = GameObject::Create("Gun");
        gun->AddComponent<KitWeaponPickup>()->DestroyAfterTime(seconds);
        Ref<GameObject> held = gun;
        Run(1.9f);
        EXPECT_TRUE(held);
        Run(0.2f);
        EXPECT_EQ(static_cast<bool>(held), seconds <= 0) << seconds;
    }
}

TEST_F(NpcBodies, ArrowHurtsAndSticksThenFallsLooseWhenReleased) {
    KitTargetNpc* npc = PlaceNpc(*NpcOriginal(), {0, 0, 5});
    npc->factionNum = 1;  // stands still
    GameObject* arrow = GameObject::Create("Arrow");
    arrow->GetTransform().SetPosition({0, 1, 2});
    arrow->AddComponent<BoxCollider>()->Size = {0.05f, 0.05f, 0.6f};
    // Without gravity the arrow flies level at a height of 1 m. The 3 m to the NPC take about 0.1
    // s at a speed of 30, well inside the half second run.
    arrow->AddComponent<Rigidbody>()->SetUseGravity(false);
    auto* shaft = arrow->AddComponent<KitArrow>();
    shaft->damage = 25;
    world.Step(kFrame);
    shaft->Shoot(30);
    Run(0.5f);
    ASSERT_TRUE(shaft->Stuck());
    EXPECT_FLOAT_EQ(npc->GetComponent<KitTargetNpcBody>()->hitPoints, 75);
    // The arrow hangs below the NPC's object and is kinematic, so it moves with the body and
    // physics does not pull it away.
    EXPECT_TRUE(arrow->Parent() && arrow->IsDescendantOf(npc->GetGameObject()));
    EXPECT_TRUE(arrow->GetComponent<Rigidbody>()->IsKinematic());

    // As a dead body lets go of what is stuck in it, inactive arrows included.
    for (KitArrow* stuck : npc->GetGameObject().GetComponentsInChildren<KitArrow>(true)) stuck->Release();
    EXPECT_EQ(arrow->Parent(), nullptr);
    EXPECT_TRUE(arrow->CompareTag("Usable"));
    EXPECT_TRUE(shaft->falling);
    EXPECT_FALSE(arrow->GetComponent<BoxCollider>()->IsTrigger);
    EXPECT_FALSE(arrow->GetComponent<Rigidbody>()->IsKinematic());
    // The test switched gravity off for the flight, so it switches it on again for the fall.
    arrow->GetComponent<Rigidbody>()->SetUseGravity(true);
    Run(1.5f);
    EXPECT_LT(arrow->GetTransform().Position().y, 0.2f) << "a loose arrow falls to the floor";
    EXPECT_FLOAT_EQ(npc->GetComponent<KitTargetNpcBody>()->hitPoints, 75) << "and hurts nobody";
}

}  // namespace
