// Cost of one frame with many components that have an Update hook.

#include "platform/engine.h"

#include <benchmark/benchmark.h>

namespace {

class Spinner : public Engine::Behaviour {
    ZS_COMPONENT(Spinner)
public:
    void Update() override { angle += Engine::Time::DeltaTime(); }
    float angle = 0;
};

void BM_FrameWithUpdatingComponents(benchmark::State& state) {
    Engine::Log::SetEnabled(false);
    Engine::World world;
    const auto count = state.range(0);
    for (int64_t i = 0; i < count; ++i) Engine::GameObject::Create()->AddComponent<Spinner>();
    world.Step(1.0f / 60);  // their Start
    for (auto _ : state) world.Step(1.0f / 60);
    // Seconds per component and frame (shown as e.g. "34n").
    state.counters["per_component"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    Engine::Log::SetEnabled(true);
}
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
