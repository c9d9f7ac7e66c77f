// The "Horde" scene: the range with waves of the kit's target NPCs coming
// for the player, as the desktop shows it.

#include "npc_fixture.h"
#include "platform/kit/kit_wave_manager.h"

using namespace NpcTest;

namespace {

// Both tests load the scene by name and step it frame by frame without any player input, so
// everything that happens comes from the scene's own components. The first runs 720 frames and
// keeps the highest number of registered NPCs seen, since a count taken only at the end could miss
// a moment with too many. The second lets a zombie appear, kills it through its head and checks
// the fallen body.
TEST(HordeScene, WavesOfNpcsComeForThePlayerAndBite) {
    World world;
    ASSERT_TRUE(SceneManager::LoadScene("Horde"));
    world.Step(kFrame);
    auto* waves = FindObjectOfType<KitWaveManager>();
    auto* player = KitPlayer::Current();
    ASSERT_TRUE(waves && player && KitNpcRegistry::Instance());
    std::size_t most = 0;
    for (int frame = 0; frame < 12 * 60; ++frame) {
        world.Step(kFrame);
        most = std::max(most, KitNpcRegistry::Instance()->Npcs().size());
    }
    EXPECT_EQ(waves->State(), KitWaveManager::StateType::Sending);
    EXPECT_EQ(most, 2u) << "the first wave's load";
    EXPECT_LT(player->hitPoints, player->maxHitPoints) << "nobody reached the player";
}

TEST(HordeScene, AKilledZombieFallsAsARagdollThatHoldsTogether) {
    World world;
    ASSERT_TRUE(SceneManager::LoadScene("Horde"));
    for (int frame = 0; frame < 4 * 60; ++frame) world.Step(kFrame);
    GameObject* zombie = GameObject::Find("Zombie1");
    ASSERT_NE(zombie, nullptr);
    // Find may give null, so the child is tested before its object is taken.
    GameObject* head = zombie->GetTransform().Find("Head") ? &zombie->GetTransform().Find("Head")->GetGameObject() : nullptr;
    ASSERT_NE(head, nullptr);
    DeliverDamage(*head, 100, {0, 0, 1}, {}, nullptr, true, false);
    for (int frame = 0; frame < 2 * 60; ++frame) world.Step(kFrame);

    Vec3 torso = zombie->GetTransform().Find("Torso")->Position();
    EXPECT_LT(torso.y, 0.6f) << "the torso came down";
    // A part that is still kinematic would ignore gravity and its joints, so each body must have
    // been handed over to the physics.
    for (Rigidbody* part : zombie->GetComponentsInChildren<Rigidbody>()) {
        Vec3 at = part->GetTransform().Position();
        EXPECT_FALSE(part->IsKinematic()) << part->Name();
        EXPECT_GT(at.y, -0.05f) << part->Name() << " fell through the floor";
        EXPECT_LT(glm::length(at - torso), 1.0f) << part->Name() << " came apart from the torso";
    }
    for (Joint* joint : zombie->GetComponentsInChildren<Joint>()) EXPECT_TRUE(joint->IsConnected()) << joint->Name();
}

}  // namespace
