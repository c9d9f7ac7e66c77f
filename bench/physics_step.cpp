// One frame of physics in a level of about 200 static boxes: the sync of
// every collider with its transform, one fixed step and the contact pass,
// with a number of dynamic crates (the argument) falling and resting; and the
// heap allocations of such a frame once the crates rest.

#include "platform/engine.h"
#include "platform/physics.h"
#include "support/allocation_counter.h"

#include <benchmark/benchmark.h>

using namespace Engine;

namespace {

void BuildLevel() {
    GameObject* floor = GameObject::Create("floor");
    floor->GetTransform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->Size = {100, 1, 100};
    for (int x = 0; x < 14; ++x) {
        for (int z = 0; z < 14; ++z) {
            GameObject* box = GameObject::Create("box");
            box->GetTransform().SetPosition({x * 7 - 45.0f, 1, z * 7 - 45.0f});
            box->AddComponent<BoxCollider>()->Size = {2, 2, 2};
        }
    }
}

void DropCrates(int count) {
    for (int i = 0; i < count; ++i) {
        GameObject* crate = GameObject::Create("crate");
        crate->GetTransform().SetPosition({(i % 10) * 3 - 15.0f + 3.5f, 4.0f + (i / 10) * 1.5f, (i / 10) * 3 - 15.0f + 3.5f});
        crate->AddComponent<BoxCollider>()->Size = {0.8f, 0.8f, 0.8f};
        crate->AddComponent<Rigidbody>();
    }
}

void BM_PhysicsFrame(benchmark::State& state) {
    World world;
    BuildLevel();
    DropCrates(static_cast<int>(state.range(0)));
    for (auto _ : state) world.Step(Time::FixedDeltaTime());
}

void BM_PhysicsFrameAllocations(benchmark::State& state) {
    World world;
    BuildLevel();
    DropCrates(static_cast<int>(state.range(0)));
    for (int frame = 0; frame < 300; ++frame) world.Step(Time::FixedDeltaTime());  // the crates come to rest
    Bench::AllocationScope allocations;
    for (auto _ : state) world.Step(Time::FixedDeltaTime());
    allocations.Report(state, "allocs_per_frame");
}

// One crate leaving the world and coming back (switched off and on) in a
// level of many bodies: should not grow with the number of bodies.
void BM_BodyJoinAndLeave(benchmark::State& state) {
    World world;
    BuildLevel();
    DropCrates(static_cast<int>(state.range(0)));
    world.Step(Time::FixedDeltaTime());
    GameObject* visitor = GameObject::Create("visitor");
    visitor->GetTransform().SetPosition({40, 10, 40});
    visitor->AddComponent<SphereCollider>();
    visitor->AddComponent<Rigidbody>();
    for (auto _ : state) {
        visitor->SetActive(false);
        visitor->SetActive(true);
    }
}

}  // namespace

BENCHMARK(BM_BodyJoinAndLeave)->Arg(50)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsFrame)->Arg(0)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsFrameAllocations)->Arg(0)->Arg(50)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
