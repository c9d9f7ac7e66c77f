// Zombie behaviour: sight through the sight mask, hearing of shots, the hunt
// along the navigation mesh and the bite.

#include "zombie_fixture.h"

using namespace ZombieTest;

namespace {

class AiTest : public ZombieWorld {
protected:
    // Height is left out, so the result is the distance along the ground and a difference in pivot
    // height cannot upset the reach checks.
    float DistanceToPlayer(const AI& zombie) const {
        Vec3 d = zombie.GetTransform().Position() - player->GetTransform().Position();
        return glm::length(Vec3(d.x, 0, d.z));
    }
};

TEST_F(AiTest, AHunterRunsRoundCoverAndBitesAtTheAttacksDamageAndCooldown) {
    Box("Cover", {0, 1, -5}, {8, 2, 1});  // across the straight line to the player
    BakeMesh();
    AI* zombie = MakeZombie({0, 0, 0}, true);
    auto* attack = zombie->GetComponent<Kit::KitNpcAttack>();
    // Despite its name this keeps the largest sideways distance seen. The cover is 8 wide and
    // centred on x = 0, so getting past an end means reaching about x = 4, and 3.5 leaves a little
    // slack.
    float nearestX = 0;
    for (int i = 0; i < 80 && DistanceToPlayer(*zombie) > 2; ++i) {
        Run(0.1f);
        nearestX = std::max(nearestX, std::abs(zombie->GetTransform().Position().x));
    }
    EXPECT_GT(nearestX, 3.5f) << "it went round the cover";
    EXPECT_LE(DistanceToPlayer(*zombie), 2.0f);
    EXPECT_FLOAT_EQ(player->hitPoints, 100) << "no bite before it is in reach";

    Run(6);
    const int bites = attack->Attacks();
    EXPECT_GE(bites, 3);
    // One bite can land at the start and one more after each full cooldown: a cooldown of 1.5
    // would allow 4 + 1 = 5 in the six seconds.
    EXPECT_LE(bites, static_cast<int>(6 / attack->cooldown) + 1);
    EXPECT_FLOAT_EQ(player->hitPoints, 100 - bites * attack->damage);
}

TEST_F(AiTest, AWallHidesThePlayerFromAWatchingZombie) {
    for (bool wall : {true, false}) {
        SCOPED_TRACE(wall ? "behind a wall" : "in the open");
        if (wall) Box("Wall", {0, 1.5f, -5}, {30, 3, 1});
        BakeMesh();
        AI* zombie = MakeZombie({0, 0, 0}, false, 180);  // facing the player
        zombie->TargetSpottedReactionTime = 0.2f;
        Run(3);
        EXPECT_EQ(zombie->targetVisible, !wall);
        // Having bitten, or having come nearer than 9, counts as hunting. With the wall up neither
        // may be true.
        EXPECT_EQ(zombie->GetComponent<Kit::KitNpcAttack>()->Attacks() > 0 || DistanceToPlayer(*zombie) < 9, !wall);
        Destroy(&zombie->GetGameObject());
        if (GameObject* w = GameObject::Find("Wall")) Destroy(w);
        Run(0.1f);
    }
}

TEST_F(AiTest, AShotWithinEarshotTurnsAnIdleZombieThatFacesAway) {
    // A shot must be both near and loud to be heard: 10 away and silent fails, and so does 40 away
    // and loud.
    struct Case {
        float distance;
        bool silent;
        bool heard;
    } cases[] = {{10, false, true}, {10, true, false}, {40, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        BakeMesh();
        player->GetTransform().SetPosition({0, 0, -c.distance});
        AI* zombie = MakeZombie({0, 0, 0}, false);  // its back to the player
        Run(2);
        EXPECT_FALSE(zombie->targetVisible) << "a player behind a calm zombie is not seen";
        weapon->silentShots = c.silent;
        // No shot is fired; stamping the start time stands for one, so silentShots has to be set
        // first.
        weapon->shootStartTime = Time::Now();
        Run(2);
        EXPECT_EQ(zombie->heardPlayer, c.heard);
        // A dot product above 0.5 means facing within 60 degrees of the player, who is towards -z.
        const bool turned = glm::dot(zombie->GetTransform().Forward(), Vec3(0, 0, -1)) > 0.5f;
        EXPECT_EQ(turned, c.heard);
        Destroy(&zombie->GetGameObject());
        Run(0.1f);
    }
}

}  // namespace
