// Level 5 in the simulator: how fast the autopilot plays it through
// (simulated seconds per real second of play), and what one
// frame of the level costs at its busiest, with as many zombies alive as the
// level lets come at once, all hunting the player.

#include "apps/sim/simulator.h"
#include "platform/data_dir.h"
#include "platform/engine.h"
#include "platform/kit/kit_player.h"
#include "platform/kit/kit_wave_manager.h"
#include "platform/prefs.h"
#include "structure/levels/level_manager.h"
#include "support/allocation_counter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <unistd.h>

namespace {

constexpr int kLevel = 5;

// A data folder whose stored selection is level 5, as its menu leaves it.
class LevelFolder {
public:
    LevelFolder() : _path(std::filesystem::temp_directory_path() / ("zs-bench-level-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(_path);
        Run("set-pref P0.SelectedLevel int " + std::to_string(kLevel) + "\nsave\nquit\n");
    }
    ~LevelFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    SimOptions Options(std::uint64_t seed) const {
        SimOptions options;
        options.dataDir = _path.string();
        options.seed = seed;
        return options;
    }
    void Run(const std::string& script) const {
        Simulator simulator(Options(1));
        RunIn(simulator, script);
    }
    static bool RunIn(Simulator& simulator, const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out, err;
        return simulator.RunScript(in, out, err) == 0;
    }

private:
    std::filesystem::path _path;
};

int ZombiesAlive() {
    int alive = 0;
    for (const Kit::KitWaveManager* waves : Engine::FindObjectsOfType<Kit::KitWaveManager>()) alive += waves->AliveCount();
    return alive;
}

// What the waves let be alive at once (the level's "MaxZombies" shared
// out over the zombie types).
int MostAtOnce() {
    int most = 0;
    for (const Kit::KitWaveManager* waves : Engine::FindObjectsOfType<Kit::KitWaveManager>())
        if (!waves->waves.empty())
            for (int load : waves->waves.front().loads) most += load;
    return std::max(most, 1);
}

// Timed from the level's first second to its end; starting the game and
// loading the scene are left out.
void BM_Level5Autopilot(benchmark::State& state) {
    Engine::Log::SetEnabled(false);
    LevelFolder folder;
    double simulated = 0;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        {
            Simulator simulator(folder.Options(seed++));
            LevelFolder::RunIn(simulator, "goto Level5\nseconds 1\n");
            const float start = Keelwork::GameStructure::Levels::LevelManager::Instance()->SecondsRunning;
            state.ResumeTiming();
            const bool ended = LevelFolder::RunIn(simulator, "autopilot play 900\n");
            state.PauseTiming();
            if (!ended) {
                state.SkipWithError("the autopilot's level did not end");
                return;
            }
            simulated += Keelwork::GameStructure::Levels::LevelManager::Instance()->SecondsRunning - start;
        }
        Engine::Prefs::Close();
        state.ResumeTiming();
    }
    Engine::DataDir::SetPath({});
    state.counters["sim_seconds_per_second"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    // Its inverse, for the goals file, whose goals are upper bounds.
    state.counters["real_per_sim_second"] =
        benchmark::Counter(simulated, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["sim_seconds"] = simulated / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Level5Autopilot)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

// The autopilot plays until the most zombies the level allows are alive,
// then stands aside; the player outlives the bites while frames are timed.
void BM_Level5BusiestFrame(benchmark::State& state) {
    Engine::Log::SetEnabled(false);
    LevelFolder folder;
    Simulator simulator(folder.Options(1));
    LevelFolder::RunIn(simulator, "goto Level5\nseconds 1\n");
    const int most = MostAtOnce();
    simulator.GetAutopilot().SetOn(true);
    for (int frame = 0; frame < 60 * 300 && ZombiesAlive() < most && simulator.GetAutopilot().LevelEnds() == 0; ++frame)
        simulator.StepFrames(1);
    simulator.GetAutopilot().SetOn(false);
    Kit::KitPlayer* player = Kit::KitPlayer::Current();
    if (!player || ZombiesAlive() < most) {
        state.SkipWithError("level 5 never had its most zombies alive at once");
        return;
    }
    player->maxHitPoints = player->hitPoints = 1e9f;
    const int alive = ZombiesAlive();
    Bench::AllocationScope allocations;
    for (auto _ : state) simulator.StepFrames(1);
    allocations.Report(state, "allocs_per_frame");
    state.counters["zombies"] = alive;
    Engine::Prefs::Close();
    Engine::DataDir::SetPath({});
}
BENCHMARK(BM_Level5BusiestFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
