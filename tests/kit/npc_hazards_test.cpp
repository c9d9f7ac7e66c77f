// Mines, barrels and damage zones hurt through the receivers as explosions.

#include "npc_fixture.h"
#include "platform/kit/kit_hazards.h"

using namespace NpcTest;

namespace {

// Stands one live NPC a metre from the origin and another twelve metres out, then tries a mine, a
// barrel and a burning zone on them. The outcome is read from the hit counts and hit points of the
// NPCs' body receivers: the near one must be hurt, and the far one serves as the control in the
// mine and zone tests. The base set-up has to run first, since it builds the floor, the navigation
// mesh and the player.
class Hazards : public NpcWorld {
protected:
    void SetUp() override {
        NpcWorld::SetUp();
        GameObject* original = NpcOriginal();
        original->GetComponent<KitTargetNpc>()->factionNum = 1;  // they stand where they are put
        near = PlaceNpc(*original, {1, 0, 0});
        far = PlaceNpc(*original, {12, 0, 0});
        world.Step(kFrame);
    }
    static KitTargetNpcBody& Body(KitTargetNpc* npc) { return *npc->GetComponent<KitTargetNpcBody>(); }

    KitTargetNpc* near = nullptr;
    KitTargetNpc* far = nullptr;
};

TEST_F(Hazards, MineExplodesUnderACharacterAndHurtsEveryoneNearOnce) {
    GameObject* mine = GameObject::Create("Mine");
    mine->GetTransform().SetPosition({0, 0, -5});
    auto* trigger = mine->AddComponent<SphereCollider>();
    trigger->Radius = 0.5f;
    trigger->IsTrigger = true;
    auto* charge = mine->AddComponent<KitMine>();
    charge->radius = 8;
    charge->damage = 80;
    Run(0.2f);
    EXPECT_FALSE(charge->Exploded()) << "nobody stepped on it";

    // A Ref turns false once its object is destroyed. The raw pointers to the mine must not be
    // used after the next run.
    Ref<GameObject> held = mine;
    player->GetTransform().SetPosition({0, 0, -5});
    Run(0.1f);
    EXPECT_FALSE(held) << "it went off and is gone";
    // A full 80 off 100 leaves 20, so a limit of 25 allows for very little falloff.
    EXPECT_LT(player->hitPoints, 25) << "full damage at the centre";
    // The near NPC stands about 5 m off, its head and body both inside: hurt once, less.
    EXPECT_EQ(Body(near).Hits(), 1);
    EXPECT_TRUE(Body(near).LastHitWasExplosion());
    EXPECT_GT(Body(near).hitPoints, 0);
    EXPECT_LT(Body(near).hitPoints, 100);
    EXPECT_EQ(Body(far).Hits(), 0);
}

TEST_F(Hazards, BarrelShotToNothingExplodes) {
    GameObject* barrel = GameObject::Create("Barrel");
    barrel->GetTransform().SetPosition({1, 0, 2});
    barrel->AddComponent<BoxCollider>()->Center = {0, 0.5f, 0};
    auto* explosive = barrel->AddComponent<KitExplosiveObject>();
    DeliverDamage(*barrel, 20, {0, 0, 1}, {}, nullptr, true, false);
    EXPECT_FALSE(explosive->Exploded());
    EXPECT_EQ(Body(near).Hits(), 0);
    // 20 points leave the barrel whole and 40 set it off. No frame runs before the checks, so the
    // blast has to do its damage inside this call.
    DeliverDamage(*barrel, 20, {0, 0, 1}, {}, nullptr, true, false);
    EXPECT_TRUE(explosive->Exploded());
    EXPECT_EQ(Body(near).Hits(), 1);
    EXPECT_TRUE(Body(near).LastHitWasExplosion());
    EXPECT_FLOAT_EQ(player->hitPoints, 100) << "the player is out of its reach";
}

TEST_F(Hazards, DamageZoneHurtsWhoeverIsInsideEachSecond) {
    GameObject* zone = GameObject::Create("Fire");
    zone->GetTransform().SetPosition({1, 0, 0});
    auto* box = zone->AddComponent<BoxCollider>();
    // The box spans y -1.5 to 1.5. The head's lowest point is 1.65 - 0.2 = 1.45, so it just dips
    // in along with the capsule.
    box->Size = {3, 3, 3};
    box->IsTrigger = true;
    zone->AddComponent<KitDamageZone>()->damagePerSecond = 10;
    // The NPC stands inside; a kinematic body makes its colliders report.
    near->GetGameObject().AddComponent<Rigidbody>()->SetIsKinematic(true);
    Run(0.5f);
    EXPECT_EQ(Body(near).Hits(), 0);
    Run(0.6f);
    EXPECT_EQ(Body(near).Hits(), 1) << "its head and body are inside: hurt once a second";
    EXPECT_FLOAT_EQ(Body(near).hitPoints, 90);
    EXPECT_TRUE(Body(near).LastHitWasExplosion());
    // Now 3.1 seconds in: three hits.
    Run(2);
    EXPECT_EQ(Body(near).Hits(), 3);
    EXPECT_EQ(Body(far).Hits(), 0);
}

}  // namespace
