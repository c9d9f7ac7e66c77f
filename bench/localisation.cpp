// Localisation costs: labels look texts up whenever the language changes, and
// the two shipped files are parsed once at start-up.

#include "platform/engine/world.h"
#include "platform/resources.h"
#include "presentation/localisation/localise_text.h"
#include "presentation/localisation/text/composite_format.h"
#include "presentation/localisation/text/text_case.h"

#include <benchmark/benchmark.h>

namespace {

using Keelwork::Localisation::LocaliseText;

// These benchmarks time parsing the text data, fetching a text by key, filling a text with
// arguments, and title-casing. The dictionaries are static state of LocaliseText, so the two that
// look texts up reload them before timing. Here the bytes are read once outside the loop, and each
// pass clears the dictionaries first so that it starts from the same state; a resource that fails
// to load becomes an empty buffer.
void LoadShippedFiles(benchmark::State& state) {
    const auto bytes = Engine::Resources::LoadBytes("Localisation").value_or(std::vector<std::uint8_t>{});
    for (auto _ : state) {
        LocaliseText::ClearDictionaries();
        benchmark::DoNotOptimize(LocaliseText::LoadCSV(bytes, true));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(LoadShippedFiles)->Unit(benchmark::kMicrosecond);

void GetText(benchmark::State& state) {
    Engine::World world;  // the device language is the world's
    LocaliseText::ReloadDictionary();
    for (auto _ : state) benchmark::DoNotOptimize(LocaliseText::Get("Button.Ok"));
}
BENCHMARK(GetText);

void FormatText(benchmark::State& state) {
    Engine::World world;
    LocaliseText::ReloadDictionary();
    for (auto _ : state) benchmark::DoNotOptimize(LocaliseText::Format("FreePrize.NewPrize", {1, 2, 3}));
}
BENCHMARK(FormatText);

void TitleCase(benchmark::State& state) {
    // Argument 0 picks English words; 1 picks Chinese text, which has no letter case to change.
    const std::string text = state.range(0) == 0 ? "start the next level now" : "开始下一关卡的游戏吧";
    for (auto _ : state) benchmark::DoNotOptimize(Keelwork::Localisation::TextCase::ToTitleCase(text));
}
BENCHMARK(TitleCase)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
