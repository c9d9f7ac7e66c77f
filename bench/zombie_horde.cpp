// One frame of game + physics + navigation with 0, 10, 50, 200, 500 and
// 1,000 zombies hunting the player across a 100 m arena with cover: their
// sight casts and decisions every 0.3 s, the crowd's paths, the posed bodies
// (ten kinematic parts each, one compound in the physics world) and the bites. Reports the time per frame and
// per zombie and the heap allocations per frame.

#include "platform/engine.h"
#include "platform/kit/kit_npc.h"
#include "platform/kit/kit_npc_registry.h"
#include "platform/kit/kit_player.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "support/allocation_counter.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using namespace Engine;

constexpr float kFrame = 1.0f / 60;

void Box(Vec3 at, Vec3 size, bool walkable) {
    GameObject* box = GameObject::Create("Box");
    box->SetLayer(Layers::WorldCollision);
    box->GetTransform().SetPosition(at);
    box->GetTransform().SetLocalScale(size);
    box->AddComponent<BoxCollider>();
    box->AddComponent<NavMeshSource>()->Area = walkable ? NavMeshSource::WalkableArea : NavMeshSource::NotWalkableArea;
}

void MakeArena() {
    Box({0, -0.5f, 0}, {100, 1, 100}, true);
    for (int i = 0; i < 12; ++i) {
        const float angle = static_cast<float>(i) * 0.52f;
        Box({std::cos(angle) * 14, 0.6f, std::sin(angle) * 14}, {3, 1.2f, 0.6f}, false);
    }
    NavMesh::Build();
    GameObject::Create(Kit::KitNpcRegistry::ObjectName)->AddComponent<Kit::KitNpcRegistry>();
}

Kit::KitPlayer* MakePlayer() {
    GameObject* body = GameObject::Create("Player");
    body->SetTag("Player");
    body->SetLayer(Layers::Player);
    auto* capsule = body->AddComponent<CharacterController>();
    capsule->Height = 1.8f;
    capsule->Radius = 0.35f;
    capsule->Center = {0, 0.9f, 0};
    auto* player = body->AddComponent<Kit::KitPlayer>();
    player->maxHitPoints = player->hitPoints = 1e12f;  // it outlives the bites
    return player;
}

// Zombies on rings 20 to 48 m out, alternating the two models.
void MakeZombies(int count) {
    GameObject* models[] = {LoadTemplate("Zombies/enemy1"), LoadTemplate("Zombies/enemy2")};
    for (int i = 0; i < count; ++i) {
        const float angle = static_cast<float>(i) * 2.39996f;
        const float radius = 20 + static_cast<float>(i % 15) * 2;
        Vec3 at{std::cos(angle) * radius, 0, std::sin(angle) * radius};
        Instantiate(*models[i % 2], at, Quat(1, 0, 0, 0))->SetActive(true);
    }
}

void BM_HuntingZombies(benchmark::State& state) {
    Log::SetEnabled(false);
    const int count = static_cast<int>(state.range(0));
    World world;
    MakeArena();
    MakePlayer();
    MakeZombies(count);
    for (int i = 0; i < 3 * 60; ++i) world.Step(kFrame);  // out of their first look about, on the hunt
    Bench::AllocationScope allocations;
    for (auto _ : state) world.Step(kFrame);
    allocations.Report(state, "allocs_per_frame");
    state.counters["per_zombie"] = benchmark::Counter(static_cast<double>(std::max(count, 1)),
                                                      benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
}
BENCHMARK(BM_HuntingZombies)->Arg(0)->Arg(10)->Arg(50)->Arg(200)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
