// Cost of one frame per component: with an Update hook, with no hooks at all,
// and with Update on objects deep in a hierarchy; and the cost of reaching an
// engine subsystem. Each frame benchmark counts heap allocations per frame.

#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "support/allocation_counter.h"

#include <benchmark/benchmark.h>

namespace {

class Spinner : public Engine::Behaviour {
    ZS_COMPONENT(Spinner)
public:
    void Update() override { angle += Engine::Time::DeltaTime(); }
    float angle = 0;
};

class Idle : public Engine::Behaviour {
    ZS_COMPONENT(Idle)
public:
    float value = 0;
};

// Seconds per component and frame (shown as e.g. "34n").
void ReportPerComponent(benchmark::State& state, int64_t count) {
    state.counters["per_component"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

template <class Make>
void RunFrames(benchmark::State& state, Make&& make) {
    Engine::Log::SetEnabled(false);
    Engine::World world;
    const auto count = state.range(0);
    for (int64_t i = 0; i < count; ++i) make();
    world.Step(1.0f / 60);  // their Start
    world.Step(1.0f / 60);
    Bench::AllocationScope allocations;
    for (auto _ : state) world.Step(1.0f / 60);
    allocations.Report(state, "allocs_per_frame");
    ReportPerComponent(state, count);
    Engine::Log::SetEnabled(true);
}

void BM_FrameWithUpdatingComponents(benchmark::State& state) {
    RunFrames(state, [] { Engine::GameObject::Create()->AddComponent<Spinner>(); });
}
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithIdleComponents(benchmark::State& state) {
    RunFrames(state, [] { Engine::GameObject::Create()->AddComponent<Idle>(); });
}
BENCHMARK(BM_FrameWithIdleComponents)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Each spinner sits four levels below its root.
void BM_FrameWithUpdatingComponentsAtDepth4(benchmark::State& state) {
    RunFrames(state, [] {
        Engine::GameObject* parent = Engine::GameObject::Create();
        for (int level = 0; level < 4; ++level) {
            Engine::GameObject* child = Engine::GameObject::Create();
            child->SetParent(parent);
            parent = child;
        }
        parent->AddComponent<Spinner>();
    });
}
BENCHMARK(BM_FrameWithUpdatingComponentsAtDepth4)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The facades reach their subsystem on every call; with every subsystem made.
void BM_SubsystemLookup(benchmark::State& state) {
    Engine::Log::SetEnabled(false);
    Engine::World world;
    // Made in the order a level makes them, the screen last.
    benchmark::DoNotOptimize(Engine::Input::GetKey(Engine::KeyCode::Space));
    benchmark::DoNotOptimize(Engine::Physics::Raycast({0, 10, 0}, {0, -1, 0}, 1));
    benchmark::DoNotOptimize(Engine::NavMesh::SamplePosition({0, 0, 0}, 1, Engine::NavMesh::AllAreas));
    benchmark::DoNotOptimize(Engine::AudioSystem::Current().Voices());
    benchmark::DoNotOptimize(Engine::Screen::Width());
    for (auto _ : state) {
        benchmark::DoNotOptimize(Engine::Screen::Width());
        benchmark::DoNotOptimize(Engine::Input::GetKey(Engine::KeyCode::Space));
        benchmark::DoNotOptimize(Engine::Physics::Gravity());
    }
    state.counters["per_lookup"] = benchmark::Counter(3, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    Engine::Log::SetEnabled(true);
}
BENCHMARK(BM_SubsystemLookup);

}  // namespace

BENCHMARK_MAIN();
