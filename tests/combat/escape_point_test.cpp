// The escape zone: living zombies that reach it are counted once each, and
// the level starts over when their number reaches the zone's maximum.

#include "combat/level_rules/npc_escape_point.h"

#include "tests/support/log_capture.h"
#include "zombie_fixture.h"

using namespace ZombieTest;

namespace {

class EscapePointTest : public ZombieWorld {
protected:
    NPCEscapePoint* Zone(int most) {
        auto* zone = GameObject::Create("EscapeZone")->AddComponent<NPCEscapePoint>();
        zone->NPCMaxCount = most;
        return zone;
    }
    static Collider& Head(AI& zombie) { return *PartOf(zombie, "Head")->GetComponent<Collider>(); }
};

}  // namespace

TEST_F(EscapePointTest, EachLivingZombieCountsOnceAndTheMaximumRestartsTheLevel) {
    NPCEscapePoint* zone = Zone(2);
    AI* first = MakeZombie({5, 0, 5}, false);
    AI* second = MakeZombie({-5, 0, 5}, false);
    Run(0.1f);
    LogCapture log;
    zone->OnTriggerEnter(Head(*first));
    zone->OnTriggerEnter(*PartOf(*first, "Torso")->GetComponent<Collider>());  // the same zombie again
    EXPECT_EQ(zone->EscapedNPCs.size(), 1u);
    EXPECT_FALSE(log.Mentions("GameOver"));
    zone->OnTriggerEnter(Head(*second));
    EXPECT_EQ(zone->EscapedNPCs.size(), 2u);
    EXPECT_TRUE(log.Mentions("GameOver"));
    EXPECT_FALSE(LevelManager::Instance()->IsLevelFinished);  // a restart, not a game-over screen
}

TEST_F(EscapePointTest, DeadZombiesAndOtherBodiesDoNotCount) {
    NPCEscapePoint* zone = Zone(0);
    AI* zombie = MakeZombie({5, 0, 5}, false);
    Run(0.1f);
    GameObject* crate = GameObject::Create("crate");
    crate->SetTag("Flesh");  // tagged, but no body part of a zombie
    zone->OnTriggerEnter(*crate->AddComponent<BoxCollider>());
    zombie->SetEnabled(false);  // what death does to it
    zone->OnTriggerEnter(Head(*zombie));
    EXPECT_TRUE(zone->EscapedNPCs.empty());
}
