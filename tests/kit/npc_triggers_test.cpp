// Checkpoints, move triggers and the relocator, entered by the player's
// capsule, and the waypoint routes NPCs walk.

#include "npc_fixture.h"
#include "platform/kit/kit_activate_trigger.h"
#include "platform/kit/kit_move_trigger.h"
#include "platform/kit/kit_relocator.h"
#include "platform/kit/kit_waypoint_group.h"

using namespace NpcTest;

namespace {

// Counts the checkpoint's broadcast, as the level rules would take it.
class WaypointCounter final : public Behaviour {
    ZS_COMPONENT(WaypointCounter)
public:
    int changes = 0;
    void Operations(OperationList& list) override {
        // The broadcast finds the operation by this string, so it has to match the name the
        // checkpoint sends.
        list.Add("ChangeWayPoint", OperationList::Plain([this] { ++changes; }));
    }
};

class Triggers : public NpcWorld {
protected:
    // Builds a trigger box reaching 1 m to each side of the point and from the floor up to 2 m.
    // The collider is complete before T is added, so T finds it in place.
    template <class T>
    T* Volume(const std::string& name, const Vec3& at) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform().SetPosition(at);
        auto* box = object->AddComponent<BoxCollider>();
        box->Size = {2, 2, 2};
        box->Center = {0, 1, 0};
        box->IsTrigger = true;
        return object->AddComponent<T>();
    }
    // Jumps rather than walks, then runs six frames so that physics can report what was entered or
    // left.
    void MovePlayer(const Vec3& to) {
        player->GetTransform().SetPosition(to);
        Run(0.1f);
    }
};

TEST_F(Triggers, CheckpointBroadcastsOncePerEntryOfThePlayer) {
    GameObject* logic = GameObject::Create("LevelLogic");
    GameObject* child = GameObject::Create("Arrow");
    child->SetParent(logic);
    // The counter sits on a child of the target, so the message has to travel down the hierarchy
    // to be counted.
    auto* counter = child->AddComponent<WaypointCounter>();
    auto* checkpoint = Volume<KitActivateTrigger>("Checkpoint", {0, 0, 0});
    checkpoint->target = logic;
    // A second player collider, on a body of its own, enters with the capsule.
    GameObject* lean = GameObject::Create("Lean");
    lean->SetParent(&player->GetGameObject(), false);
    lean->GetTransform().SetLocalPosition({0, 1.5f, 0});
    lean->AddComponent<SphereCollider>()->Radius = 0.2f;
    lean->AddComponent<Rigidbody>()->SetIsKinematic(true);
    Run(0.1f);

    MovePlayer({0, 0, 0});
    EXPECT_EQ(counter->changes, 1);
    Run(1);  // staying does not count again
    MovePlayer({0, 0, 0.3f});
    EXPECT_EQ(counter->changes, 1);
    // Leaving with both colliders must clear the entry, or the return below would not count as a
    // new one.
    MovePlayer({0, 0, -10});
    MovePlayer({0, 0, 0});
    EXPECT_EQ(counter->changes, 2) << "a new entry counts again";
    EXPECT_EQ(checkpoint->Entries(), 2);

    // Something else passing through is no player.
    MovePlayer({0, 0, -10});
    GameObject* crate = GameObject::Create("Crate");
    crate->GetTransform().SetPosition({0, 3, 0});
    crate->AddComponent<BoxCollider>()->Size = {0.5f, 0.5f, 0.5f};
    crate->AddComponent<Rigidbody>();
    // Long enough for the crate to drop from 3 m into the volume, whose top is at 2 m. The player
    // was moved out first, so a change in the count could come from the crate alone.
    Run(1.5f);
    EXPECT_EQ(counter->changes, 2);
}

TEST_F(Triggers, MoveTriggerSendsItsNpcsToTheDestination) {
    GameObject* original = NpcOriginal();
    original->GetComponent<KitTargetNpc>()->factionNum = 1;  // a friend: it chases nobody
    KitTargetNpc* friendNpc = PlaceNpc(*original, {5, 0, 0});
    auto* trigger = Volume<KitMoveTrigger>("Go there", {0, 0, 0});
    GameObject* destination = GameObject::Create("Destination");
    destination->GetTransform().SetPosition({5, 0, 8});
    trigger->npcs = {friendNpc};
    trigger->destination = destination;
    trigger->runToPos = true;
    Run(0.5f);
    // Half a second without the player must leave the NPC in place; otherwise its arrival later
    // would prove nothing about the trigger.
    EXPECT_LT(friendNpc->GetTransform().Position().z, 0.5f);

    MovePlayer({0, 0, 0});
    // The destination is 8 m away and the check allows 1 m, so the NPC has to cover about 7 m in
    // roughly four seconds.
    Run(4);
    Vec3 at = friendNpc->GetTransform().Position();
    EXPECT_LT(glm::length(Vec2(at.x - 5, at.z - 8)), 1.0f) << "the NPC stopped at " << at.x << ", " << at.z;
}

TEST_F(Triggers, RelocatorPutsThePlayerAtItsTarget) {
    auto* relocator = Volume<KitRelocator>("Relocator", {0, 0, 0});
    EXPECT_FALSE(relocator->Relocate()) << "no target yet";
    GameObject* mover = GameObject::Create("PlayerMover");
    mover->GetTransform().SetPosition({6, 0, 6});
    mover->GetTransform().SetEulerAngles({0, 90, 0});
    relocator->targetPosition = mover;
    // The player ends up at the mover's point and not at the origin given here, because the
    // relocator acts during the frames MovePlayer runs.
    MovePlayer({0, 0, 0});  // entering it relocates
    Vec3 at = player->GetTransform().Position();
    EXPECT_NEAR(at.x, 6, 0.05f);
    EXPECT_NEAR(at.z, 6, 0.05f);
    // The relocator hands over the target's heading as well as its place.
    EXPECT_NEAR(player->GetTransform().EulerAngles().y, 90, 0.5f);
}

class Waypoints : public NpcWorld {};

TEST_F(Waypoints, NpcWithNothingToChaseWalksItsRouteBackAndForth) {
    // The route is the group's children, in order.
    GameObject* group = GameObject::Create("Route");
    for (float x : {-6.0f, 0.0f, 6.0f}) {
        GameObject* point = GameObject::Create("Waypoint");
        point->SetParent(group);
        point->GetTransform().SetPosition({x, 0, 5});
    }
    // Added once the three points are in place, so the group can gather them in the order they
    // were created.
    auto* route = group->AddComponent<KitWaypointGroup>();
    ASSERT_EQ(route->Count(), 3);
    GameObject* original = NpcOriginal();
    auto* guard = original->GetComponent<KitTargetNpc>();
    guard->factionNum = 1;
    // Set on the original before it is copied. The route is not part of the original's own
    // hierarchy, so the copy walks the same one.
    guard->waypointGroup = route;
    // Starts 2 m from the first point, outside the 0.9 m that counts as a visit, so the NPC has to
    // walk there first.
    KitTargetNpc* npc = PlaceNpc(*original, {-6, 0, 3});
    std::vector<int> visits;
    // Stops at the fifth visit, or after 30 simulated seconds if the NPC gets stuck, so a failure
    // cannot hang the test.
    for (int frame = 0; frame < 30 * 60 && visits.size() < 5; ++frame) {
        world.Step(kFrame);
        for (int i = 0; i < route->Count(); ++i) {
            Vec3 d = route->At(i)->GetTransform().Position() - npc->GetTransform().Position();
            // Height is ignored. A point is noted when it differs from the last one noted, so
            // lingering near it for many frames gives one visit.
            if (glm::length(Vec2(d.x, d.z)) < 0.9f && (visits.empty() || visits.back() != i)) visits.push_back(i);
        }
    }
    // After the last point the NPC turns round; a route walked as a loop would give 0, 1, 2, 0, 1.
    EXPECT_EQ(visits, (std::vector<int>{0, 1, 2, 1, 0}));
}

}  // namespace
