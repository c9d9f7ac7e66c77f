// What navigation costs: the mesh is built while a level loads, and the crowd
// moves every zombie every frame, so its per-agent cost bounds a wave's size.

#include "platform/navigation.h"
#include "platform/engine.h"
#include "runtime/navigation/navigation_system.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

constexpr float kLevelSize = 100;
constexpr int kObstacles = 50;
constexpr float kFrame = 1.0f / 60;

void AddBox(const std::string& name, const Vec3& position, const Vec3& size, float yaw, int area) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetEulerAngles({0, yaw, 0});
    auto* source = object->AddComponent<NavMeshSource>();
    source->Size = size;
    source->Area = area;
}

Vec3 RandomFloorPoint() {
    float half = kLevelSize / 2 - 2;
    return {Random::Range(-half, half), 0, Random::Range(-half, half)};
}

// A 100 x 100 m floor with crates and walls of 1 to 6 m, turned at random.
void MakeLevel() {
    Random::Seed(7);
    AddBox("Floor", {0, -0.5f, 0}, {kLevelSize, 1, kLevelSize}, 0, NavMeshSource::WalkableArea);
    for (int i = 0; i < kObstacles; ++i) {
        Vec3 size{Random::Range(1.0f, 6.0f), Random::Range(0.5f, 3.0f), Random::Range(1.0f, 6.0f)};
        AddBox("Obstacle " + std::to_string(i), RandomFloorPoint() + Vec3(0, size.y / 2, 0), size,
               Random::Range(0.0f, 90.0f), NavMeshSource::NotWalkableArea);
    }
}

// An agent on the mesh point nearest `point`.
NavMeshAgent* AddAgent(const std::string& name, const Vec3& point) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform().SetPosition(NavMesh::NearestPointOrSelf(point, 5, NavMesh::AllAreas));
    return object->AddComponent<NavMeshAgent>();
}

void BuildMesh(benchmark::State& state) {
    Log::SetEnabled(false);
    World world;
    MakeLevel();
    for (auto _ : state) benchmark::DoNotOptimize(NavMesh::Build());
    NavigationSystem& navigation = world.Get<NavigationSystem>();
    state.counters["navmesh_bytes"] = navigation.DataBytes();
    state.counters["polygons"] = navigation.PolygonCount();
}
BENCHMARK(BuildMesh)->Unit(benchmark::kMillisecond);

// The level with its mesh and `count` agents, each walking to a random point.
std::vector<NavMeshAgent*> WalkingCrowd(int64_t count) {
    MakeLevel();
    NavMesh::Build();
    std::vector<NavMeshAgent*> agents;
    for (int64_t i = 0; i < count; ++i) {
        NavMeshAgent* agent = AddAgent("Zombie " + std::to_string(i), RandomFloorPoint());
        agent->Acceleration = 60;
        agent->StoppingDistance = 0.5f;
        agent->SetDestination(RandomFloorPoint());
        agents.push_back(agent);
    }
    return agents;
}

// Those that arrived walk on to another random point.
void KeepWalking(const std::vector<NavMeshAgent*>& agents) {
    for (NavMeshAgent* agent : agents)
        if (!agent->PathPending() && agent->RemainingDistance() < agent->StoppingDistance)
            agent->SetDestination(RandomFloorPoint());
}

void ReportPerAgent(benchmark::State& state, std::size_t agents) {
    state.counters["per_agent"] = benchmark::Counter(
        static_cast<double>(agents), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Every agent walks to a random point, and to another once there.
void CrowdUpdate(benchmark::State& state) {
    Log::SetEnabled(false);
    World world;
    std::vector<NavMeshAgent*> agents = WalkingCrowd(state.range(0));
    world.Step(kFrame);
    long frame = 0;
    for (auto _ : state) {
        world.Step(kFrame);
        if (++frame % 60 == 0) KeepWalking(agents);
    }
    state.counters["agents"] = static_cast<double>(state.range(0));
    ReportPerAgent(state, agents.size());
}
BENCHMARK(CrowdUpdate)->Arg(10)->Arg(50)->Arg(200)->Arg(500)->Unit(benchmark::kMicrosecond);

// The AI asking each walking agent's remaining distance once or three times
// a frame (its state, its attack and its animation), timed without the
// frame's own step: the extra callers should cost next to nothing.
void AgentQueries(benchmark::State& state) {
    Log::SetEnabled(false);
    World world;
    std::vector<NavMeshAgent*> agents = WalkingCrowd(200);
    for (int frame = 0; frame < 5; ++frame) world.Step(kFrame);  // paths found
    const auto callers = state.range(0);
    float total = 0;
    long frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        world.Step(kFrame);
        if (++frame % 60 == 0) KeepWalking(agents);
        state.ResumeTiming();
        for (NavMeshAgent* agent : agents)
            for (int64_t caller = 0; caller < callers; ++caller) total += agent->RemainingDistance();
    }
    benchmark::DoNotOptimize(total);
    ReportPerAgent(state, agents.size());
}
BENCHMARK(AgentQueries)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

// One agent joining and leaving a crowd of many: should not grow with the
// crowd. It joins first, so DetourCrowd's own search for a free slot (from
// its first) ends at once and the figure is the engine's part.
void AgentJoinAndLeave(benchmark::State& state) {
    Log::SetEnabled(false);
    World world;
    MakeLevel();
    NavMesh::Build();
    NavMeshAgent* agent = AddAgent("visitor", {0, 0, 0});
    for (int i = 0; i < state.range(0); ++i) AddAgent("Zombie " + std::to_string(i), RandomFloorPoint());
    for (auto _ : state) {
        agent->SetEnabled(false);
        agent->SetEnabled(true);
    }
}
BENCHMARK(AgentJoinAndLeave)->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
