// What a Save costs: the game manager saves at every pause and the game-over
// screen after every level, so this must stay far below a frame.

#include "platform/prefs.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

namespace {

void SaveKeys(benchmark::State& state) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("zs-bench-" + std::to_string(getpid()));
    {
        Engine::PreferenceStore store(dir / "prefs.db");
        for (int i = 0; i < state.range(0); ++i) store.SetInt("P0.L" + std::to_string(i) + ".HS", i);
        for (auto _ : state) {
            store.SetInt("TimesGamePlayed", static_cast<int>(state.iterations()));
            benchmark::DoNotOptimize(store.Save());
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(SaveKeys)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
