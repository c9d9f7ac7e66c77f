// The "Horde" scene: the range with waves of the kit's target NPCs coming
// for the player, as the desktop shows it.

#include "npc_fixture.h"
#include "platform/kit/kit_wave_manager.h"

using namespace NpcTest;

namespace {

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

}  // namespace
