// What a Save costs the frame: the game manager saves at every pause and the
// game-over screen after every level. Save only copies the values for the
// background writer; SaveAndWait adds the commit, for the rare moments that
// wait for the disk.

#include "platform/prefs.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

namespace {

template <bool (Engine::PreferenceStore::*save)()>
void Saves(benchmark::State& state) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("zs-bench-" + std::to_string(getpid()));
    {
        Engine::PreferenceStore store(dir / "prefs.db");
        for (int i = 0; i < state.range(0); ++i) store.SetInt("P0.L" + std::to_string(i) + ".HS", i);
        for (auto _ : state) {
            store.SetInt("TimesGamePlayed", static_cast<int>(state.iterations()));
            benchmark::DoNotOptimize((store.*save)());
        }
    }
    std::filesystem::remove_all(dir);
}

void SaveKeys(benchmark::State& state) { Saves<&Engine::PreferenceStore::Save>(state); }
void SaveKeysAndWait(benchmark::State& state) { Saves<&Engine::PreferenceStore::SaveAndWait>(state); }
BENCHMARK(SaveKeys)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveKeysAndWait)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
