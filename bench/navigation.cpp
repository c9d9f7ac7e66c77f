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

// Every agent walks to a random point, and to another once there.
void CrowdUpdate(benchmark::State& state) {
    Log::SetEnabled(false);
    World world;
    MakeLevel();
    NavMesh::Build();
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < state.range(0); ++i) {
        GameObject* object = GameObject::Create("Zombie " + std::to_string(i));
        object->GetTransform().SetPosition(NavMesh::NearestPointOrSelf(RandomFloorPoint(), 5, NavMesh::AllAreas));
        auto* agent = object->AddComponent<NavMeshAgent>();
        agent->Acceleration = 60;
        agent->StoppingDistance = 0.5f;
        agent->SetDestination(RandomFloorPoint());
        agents.push_back(agent);
    }
    world.Step(kFrame);
    long frame = 0;
    for (auto _ : state) {
        world.Step(kFrame);
        if (++frame % 60 != 0) continue;
        for (NavMeshAgent* agent : agents)
            if (!agent->PathPending() && agent->RemainingDistance() < agent->StoppingDistance)
                agent->SetDestination(RandomFloorPoint());
    }
    state.counters["agents"] = static_cast<double>(state.range(0));
    state.counters["per_agent"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(CrowdUpdate)->Arg(10)->Arg(50)->Arg(200)->Arg(500)->Unit(benchmark::kMicrosecond);

// What AI code asks of every zombie each frame, with every agent walking.
void AgentQueries(benchmark::State& state) {
    Log::SetEnabled(false);
    World world;
    MakeLevel();
    NavMesh::Build();
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < state.range(0); ++i) {
        GameObject* object = GameObject::Create("Zombie " + std::to_string(i));
        object->GetTransform().SetPosition(NavMesh::NearestPointOrSelf(RandomFloorPoint(), 5, NavMesh::AllAreas));
        auto* agent = object->AddComponent<NavMeshAgent>();
        agent->SetDestination(RandomFloorPoint());
        agents.push_back(agent);
    }
    for (int frame = 0; frame < 5; ++frame) world.Step(kFrame);  // paths found
    float total = 0;
    for (auto _ : state) {
        // Three callers a frame: the zombie's state, its attack and its animation.
        for (NavMeshAgent* agent : agents)
            for (int caller = 0; caller < 3; ++caller) total += agent->RemainingDistance();
    }
    benchmark::DoNotOptimize(total);
    state.counters["per_agent"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(AgentQueries)->Arg(200)->Unit(benchmark::kMicrosecond);

// One agent joining and leaving a crowd of many: should not grow with the crowd.
void AgentJoinAndLeave(benchmark::State& state) {
    Log::SetEnabled(false);
    World world;
    MakeLevel();
    NavMesh::Build();
    for (int i = 0; i < state.range(0); ++i) {
        GameObject* object = GameObject::Create("Zombie " + std::to_string(i));
        object->GetTransform().SetPosition(NavMesh::NearestPointOrSelf(RandomFloorPoint(), 5, NavMesh::AllAreas));
        object->AddComponent<NavMeshAgent>();
    }
    GameObject* visitor = GameObject::Create("visitor");
    visitor->GetTransform().SetPosition(NavMesh::NearestPointOrSelf({0, 0, 0}, 5, NavMesh::AllAreas));
    auto* agent = visitor->AddComponent<NavMeshAgent>();
    for (auto _ : state) {
        agent->SetEnabled(false);
        agent->SetEnabled(true);
    }
}
BENCHMARK(AgentJoinAndLeave)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
