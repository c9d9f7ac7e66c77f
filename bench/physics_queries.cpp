// Ray and sphere casts against a level of about 200 boxes, the load an NPC
// crowd and the player put on physics each frame: 1,000 ray casts and 200
// sphere casts. "per_cast" is the time of one cast.

#include "platform/engine.h"
#include "platform/physics.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

using namespace Engine;

namespace {

// The benchmarks time ray and sphere casts by handing RunFrames a lambda that makes one frame's
// casts. RunFrames draws the level and then the casts from one generator with a fixed seed, so
// every benchmark meets the same boxes, and a longer cast list begins with the same casts as a
// shorter one. Building the level and the casts stays outside the timed loop.
constexpr int kRaysPerFrame = 1000;
constexpr int kSpheresPerFrame = 200;
constexpr float kCastDistance = 50;

// A 100 × 100 m floor with a 14 × 14 grid of crates and walls of random size.
void BuildLevel(std::mt19937& random) {
    GameObject* floor = GameObject::Create("floor");
    floor->GetTransform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->Size = {100, 1, 100};
    std::uniform_real_distribution<float> size(0.5f, 4);
    std::uniform_real_distribution<float> jitter(-2, 2);
    for (int x = 0; x < 14; ++x) {
        for (int z = 0; z < 14; ++z) {
            GameObject* box = GameObject::Create("box");
            Vec3 extent{size(random), size(random), size(random)};
            // The grid runs from -45 to 13 * 7 - 45 = 46. With 2 of jitter and a half-width of at
            // most 2, a box reaches no further than 50, the floor's edge. Half its own height puts
            // its base at y 0, the floor's top.
            box->GetTransform().SetPosition({x * 7 - 45 + jitter(random), extent.y / 2, z * 7 - 45 + jitter(random)});
            box->SetLayer((x + z) % 2 ? Layers::WorldCollision : Layers::Default);
            box->AddComponent<BoxCollider>()->Size = extent;
        }
    }
    // No world step runs before the casts, so the placed colliders are brought up to date for the
    // queries here.
    Physics::SyncTransforms();
}

struct Cast {
    Vec3 origin;
    Vec3 direction;
};

std::vector<Cast> MakeCasts(std::mt19937& random, int count) {
    std::uniform_real_distribution<float> place(-48, 48);
    std::uniform_real_distribution<float> height(0.5f, 2);
    std::uniform_real_distribution<float> angle(0, 6.2831853f);
    // This is the rise per metre across, before normalising: -0.2 points about 11 degrees down,
    // 0.1 about 6 degrees up. A cast from height 1 at -0.2 would meet the bare floor 5 m out.
    std::uniform_real_distribution<float> pitch(-0.2f, 0.1f);
    std::vector<Cast> casts;
    for (int i = 0; i < count; ++i) {
        // The angle is kept because the cosine and sine must share one draw to make a horizontal
        // unit vector.
        float a = angle(random);
        casts.push_back({{place(random), height(random), place(random)}, glm::normalize(Vec3(std::cos(a), pitch(random), std::sin(a)))});
    }
    return casts;
}

// `casts` must equal the number of casts `frame` makes, since it both sizes the list and divides
// the time in "per_cast".
template <class F>
void RunFrames(benchmark::State& state, int casts, F&& frame) {
    World world;
    std::mt19937 random(7);
    BuildLevel(random);
    std::vector<Cast> rays = MakeCasts(random, casts);
    for (auto _ : state) frame(rays);
    state.counters["per_cast"] =
        benchmark::Counter(static_cast<double>(casts), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Raycast(benchmark::State& state) {
    RunFrames(state, kRaysPerFrame, [](const std::vector<Cast>& casts) {
        RaycastHit hit;
        for (const Cast& c : casts) benchmark::DoNotOptimize(Physics::Raycast(c.origin, c.direction, hit, kCastDistance));
    });
}

void BM_RaycastAll(benchmark::State& state) {
    RunFrames(state, kRaysPerFrame, [](const std::vector<Cast>& casts) {
        for (const Cast& c : casts) benchmark::DoNotOptimize(Physics::RaycastAll(c.origin, c.direction, kCastDistance));
    });
}

void BM_SphereCast(benchmark::State& state) {
    RunFrames(state, kSpheresPerFrame, [](const std::vector<Cast>& casts) {
        RaycastHit hit;
        for (const Cast& c : casts)
            benchmark::DoNotOptimize(Physics::SphereCast(c.origin, 0.2f, c.direction, hit, kCastDistance));
    });
}

void BM_SphereCastAll(benchmark::State& state) {
    RunFrames(state, kSpheresPerFrame, [](const std::vector<Cast>& casts) {
        for (const Cast& c : casts)
            benchmark::DoNotOptimize(Physics::SphereCastAll(c.origin, 0.2f, c.direction, kCastDistance));
    });
}

// One frame's whole load: every NPC's all-hits searches plus the sphere casts.
void BM_QueryFrame(benchmark::State& state) {
    RunFrames(state, kRaysPerFrame + kSpheresPerFrame, [](const std::vector<Cast>& casts) {
        for (int i = 0; i < kRaysPerFrame; ++i)
            benchmark::DoNotOptimize(Physics::RaycastAll(casts[i].origin, casts[i].direction, kCastDistance));
        // The spheres take entries 1000 to 1199, after the rays' 0 to 999, so the list must hold
        // the sum of both counts.
        for (int i = kRaysPerFrame; i < kRaysPerFrame + kSpheresPerFrame; ++i)
            benchmark::DoNotOptimize(Physics::SphereCastAll(casts[i].origin, 0.2f, casts[i].direction, kCastDistance));
    });
}

}  // namespace

BENCHMARK(BM_Raycast)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RaycastAll)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SphereCast)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SphereCastAll)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QueryFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
