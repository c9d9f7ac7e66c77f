// Cost per frame of the kit's NPC side in the "Horde" scene: the player
// standing while the first wave's stand-in zombies chase and bite it (the
// wave manager, registry, agents and attacks all at work), beside a frame
// with nothing in it (bench_kit_player's BM_EmptyFrame).

#include "platform/engine.h"
#include "platform/kit/kit_npc_registry.h"
#include "platform/kit/kit_player.h"
#include "support/allocation_counter.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float kFrame = 1.0f / 60;

void BM_HordeChasing(benchmark::State& state) {
    Engine::Log::SetEnabled(false);
    Engine::World world;
    Engine::SceneManager::LoadScene("Horde");
    world.Step(kFrame);
    Kit::KitPlayer* player = Kit::KitPlayer::Current();
    if (!player || !Kit::KitNpcRegistry::Instance()) {
        state.SkipWithError("the Horde scene has no player or no NPC Manager");
        return;
    }
    // The bites go on, the player outlives them, and the wave is under way.
    player->maxHitPoints = player->hitPoints = 1e9f;
    for (int i = 0; i < 8 * 60; ++i) world.Step(kFrame);
    auto alive = static_cast<double>(Kit::KitNpcRegistry::Instance()->Npcs().size());
    Bench::AllocationScope allocations;
    for (auto _ : state) world.Step(kFrame);
    allocations.Report(state, "allocations per frame");
    state.counters["NPCs"] = alive;
}
BENCHMARK(BM_HordeChasing);

}  // namespace

BENCHMARK_MAIN();
