// The head-shot effect of the zombie templates: a killing head shot bursts
// the head where it was and towards the shooter, and leaves a stump; a kill
// by a body shot leaves the head alone.

#include "combat/damage/head_shot_burst.h"
#include "platform/render/mesh_renderer.h"
#include "zombie_fixture.h"

using namespace ZombieTest;

namespace {

// Kills zombies made from the real templates and checks what happens to the head, then plays the
// burst template alone. The first test follows the path from ApplyDamage to the spawned
// HeadShotBurst, the hidden head and the stump. The second steps the burst frame by frame and
// tracks its chips. All cases of a test share one world, so a burst must be gone before the next
// case counts them.
class HeadShotBurstTest : public ZombieWorld {
protected:
    HeadShotBurstTest() { BakeMesh(); }
};

TEST_F(HeadShotBurstTest, AHeadShotKillBurstsTheHeadTowardsTheShooterAndABodyShotKillDoesNot) {
    struct Case {
        const char* model;
        const char* part;
        bool burst;
    };
    const Case cases[] = {{"Zombies/enemy1", "Head", true},
                          {"Zombies/enemy2", "Head", true},
                          {"Zombies/crawler", "Head", true},
                          {"Zombies/enemy1", "Torso", false}};
    // Off to one side and lower or higher than the head by some amount, so a burst that merely
    // faced along an axis would fail the direction check.
    const Vec3 shooter{2, 1.6f, -6};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + c.part);
        GameObject* original = LoadTemplate(c.model);
        ASSERT_NE(original, nullptr);
        GameObject* zombie = Instantiate(*original, Vec3(0, 0, 3), Quat(1, 0, 0, 0));
        zombie->SetActive(true);
        Run(0.3f);
        Transform* head = zombie->GetTransform().Find("Head");
        Transform* hit = zombie->GetTransform().Find(c.part);
        ASSERT_TRUE(head && hit);
        // Kept from before the shot, since the dead body starts to fall during the steps that
        // follow.
        const Vec3 at = head->Position();
        hit->GetGameObject().GetComponent<LocationDamage>()->ApplyDamage(500, glm::normalize(hit->Position() - shooter),
                                                                         shooter, &player->GetTransform(), true, false);
        auto bursts = FindObjectsOfType<HeadShotBurst>();
        // Checked before any step: the burst is made within the ApplyDamage call.
        ASSERT_EQ(bursts.size(), c.burst ? 1u : 0u);
        Run(0.1f);
        EXPECT_EQ(head->GetGameObject().GetComponent<MeshRenderer>()->Enabled(), !c.burst) << "the head is drawn";
        EXPECT_EQ(head->Find("Stump") != nullptr, c.burst);
        // A body shot leaves no burst, so there is no bursts[0] to look at below.
        if (!c.burst) continue;
        const Transform& effect = bursts[0]->GetTransform();
        EXPECT_LT(glm::length(effect.Position() - at), 1e-3f) << "made where the head was";
        EXPECT_GT(glm::dot(effect.Forward(), glm::normalize(shooter - at)), 0.999f) << "facing the shooter";
        EXPECT_EQ(bursts[0]->ChipCount(), 10);
        // With the 0.1 s above this makes 1.3 s, past the burst's one second.
        Run(1.2f);
        EXPECT_TRUE(FindObjectsOfType<HeadShotBurst>().empty()) << "the burst is gone after its second";
    }
}

// The chips are thrown up and out of the back of the head and come down on
// the floor, not through it.
TEST_F(HeadShotBurstTest, TheChipsFlyAwayFromTheShooterAndLandOnTheFloor) {
    GameObject* original = LoadTemplate("Zombies/HeadShotBurst");
    ASSERT_NE(original, nullptr);
    // At head height and facing -z, where the shooter would stand, so "behind the head" means +z
    // in the checks below.
    GameObject* burst = Instantiate(*original, Vec3(0, 1.6f, 0), Math::LookRotation({0, 0, -1}));
    burst->SetActive(true);
    auto chips = burst->GetComponentsInChildren<MeshRenderer>();
    ASSERT_EQ(chips.size(), 10u);
    float lowest = 1e9f, highest = 0;
    // The loop must stop before the burst removes itself, because the chip pointers are used again
    // afterwards.
    for (int frame = 0; frame < 54; ++frame) {  // 0.9 s, just short of its end
        Run(kFrame);
        for (MeshRenderer* chip : chips) {
            lowest = std::min(lowest, chip->GetTransform().Position().y);
            highest = std::max(highest, chip->GetTransform().Position().y);
        }
    }
    // The burst starts at 1.6 m, so a chip has to rise by more than 5 cm to pass.
    EXPECT_GT(highest, 1.65f) << "thrown upwards";
    EXPECT_GE(lowest, -1e-3f) << "never through the floor";
    for (MeshRenderer* chip : chips) {
        const Vec3 p = chip->GetTransform().Position();
        EXPECT_GT(p.z, 0.1f) << "behind the head, seen from the shooter";
        EXPECT_LT(p.y, 0.3f) << "down by now, at most bouncing low";
    }
}

}  // namespace
