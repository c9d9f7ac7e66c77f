// A steady frame with hunting zombies makes no heap allocation: the sight
// casts write into a kept buffer and the routines started on each pass (the
// turn, the bite) reuse the frames of earlier ones or the room each zombie
// reserved when it was made.

#include "bench/support/allocation_count.h"
#include "zombie_fixture.h"

using namespace ZombieTest;

namespace {

class ZombieFrameTest : public ZombieWorld {
protected:
    ZombieFrameTest() {
        BakeMesh();
        player->maxHitPoints = player->hitPoints = 1e9f;  // it outlives the bites
    }

    // Zombies of both templates, on the hunt as the templates make them.
    void MakeHunters(int count, float distance) {
        GameObject* models[] = {LoadTemplate("Zombies/enemy1"), LoadTemplate("Zombies/enemy2")};
        ASSERT_TRUE(models[0] && models[1]);
        for (int i = 0; i < count; ++i) {
            const Vec3 at = player->GetTransform().Position() + Vec3(static_cast<float>(i - count / 2), 0, distance);
            GameObject* zombie = Instantiate(*models[i % 2], at, Quat(1, 0, 0, 0));
            zombie->SetActive(true);
            hunters.push_back(zombie->GetComponent<AI>());
        }
    }

    std::uint64_t AllocationsOver(float seconds) {
        const std::uint64_t before = Bench::AllocationCount();
        Run(seconds);
        return Bench::AllocationCount() - before;
    }

    std::vector<AI*> hunters;
};

TEST_F(ZombieFrameTest, ZombiesChasingThePlayerAllocateNothing) {
    MakeHunters(6, 25);
    Run(3);  // past the first look about and the alert: sight casts every pass from now on
    EXPECT_EQ(AllocationsOver(2), 0u);
    for (AI* zombie : hunters) EXPECT_TRUE(zombie->targetVisible) << "they saw the player throughout";
}

TEST_F(ZombieFrameTest, ZombiesTurningAndBitingAllocateNothing) {
    MakeHunters(3, 1.5f);
    auto* attack = hunters[0]->GetComponent<Kit::KitNpcAttack>();
    Run(5);  // the first turns and bites
    const int bitesBefore = attack->Attacks();
    ASSERT_GT(bitesBefore, 0);
    EXPECT_EQ(AllocationsOver(6), 0u);
    EXPECT_GT(attack->Attacks(), bitesBefore + 2) << "it went on biting meanwhile";
}

// A crowd reaching the player together bites and turns together for the first
// time: each zombie reserved room for its routines and voices when it was made.
TEST_F(ZombieFrameTest, AHordeBitingTogetherForTheFirstTimeAllocatesNothing) {
    MakeHunters(12, 20);
    Run(3);  // the first look about, the alert and the first sight casts: they run in
    auto* attack = hunters[0]->GetComponent<Kit::KitNpcAttack>();
    ASSERT_EQ(attack->Attacks(), 0);
    EXPECT_EQ(AllocationsOver(6), 0u);
    EXPECT_GT(attack->Attacks(), 0) << "they reached the player and bit";
}

}  // namespace
