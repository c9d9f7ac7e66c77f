// A wave spawner's cost per zombie: spawning from a named pool and sending
// it back, in a scene with many other components.

#include "platform/engine.h"
#include "platform/pool.h"
#include "support/allocation_counter.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Engine;

class Filler : public Behaviour {
    ZS_COMPONENT(Filler)
};

void BM_SpawnAndDespawnByPoolName(benchmark::State& state) {
    Log::SetEnabled(false);
    World world;
    for (int64_t i = 0; i < state.range(0); ++i) GameObject::Create("prop")->AddComponent<Filler>();
    GameObject* zombie = GameObject::Create("zombie");
    zombie->SetActive(false);
    Pools::Get("SpawnedEnemy").ReadyPreSpawn(*zombie, 4);
    Bench::AllocationScope allocations;
    for (auto _ : state) {
        GameObject* one = Pools::Get("SpawnedEnemy").Spawn(*zombie, {1, 0, 1}, Quat(1, 0, 0, 0));
        Pools::Get("SpawnedEnemy").Despawn(one);
    }
    allocations.Report(state, "allocs_per_spawn");
    Log::SetEnabled(true);
}
BENCHMARK(BM_SpawnAndDespawnByPoolName)->Arg(100)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
