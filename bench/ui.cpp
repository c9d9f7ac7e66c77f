// Cost of the UI's work in one frame: the pointer pass before the frame, the
// layout passes after Update and LateUpdate, and the draw list a renderer
// reads. Measured on the sandbox's canvas and on a larger generated one,
// with the heap allocations each frame makes counted beside the time.

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/ui.h"
#include "runtime/ui/ui_system.h"

#include <benchmark/benchmark.h>

#include "support/allocation_counter.h"

#include <string>

namespace {

using namespace Engine;

// The UI's share of a frame, in the order the frame runs it.
void UiFrame(UiSystem& ui) {
    ui.BeginFrame();
    ui.AfterUpdate();
    ui.AfterLateUpdate();
    benchmark::DoNotOptimize(UiModel::DrawList());
}

// A menu of `rows` rows in a vertical layout, each an image button with a
// label and a shadowed count.
void BuildLargeCanvas(int rows) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->UiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->ReferenceResolution = {1280, 720};
    GameObject* list = GameObject::Create("List");
    list->SetParent(canvas);
    auto* listRect = list->AddComponent<RectTransform>();
    listRect->SetSizeDelta({600, 40.0f * rows});
    list->AddComponent<VerticalLayoutGroup>();
    for (int i = 0; i < rows; ++i) {
        GameObject* row = GameObject::Create("Row " + std::to_string(i));
        row->SetParent(list);
        row->AddComponent<RectTransform>()->SetSizeDelta({600, 36});
        row->AddComponent<Image>();
        row->AddComponent<Button>();
        for (const char* part : {"Label", "Count"}) {
            GameObject* text = GameObject::Create(part);
            text->SetParent(row);
            auto* rect = text->AddComponent<RectTransform>();
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({1, 1});
            rect->SetSizeDelta({0, 0});
            auto* label = text->AddComponent<Text>();
            label->SetText(std::string(part) + " 第" + std::to_string(i) + "行");
            label->FontSize = 20;
            text->AddComponent<Shadow>();
        }
    }
}

void Measure(benchmark::State& state, World& world) {
    UiSystem& ui = UiSystem::Current();
    Input::FeedMouseMove(640, 360);
    for (int i = 0; i < 3; ++i) world.Step(1.0f / 60);  // settled: starts run, layout done
    UiFrame(ui);  // the draw list's storage is made on its first use
    const Bench::AllocationScope allocations;
    std::uint64_t generation = ui.Generation();
    for (auto _ : state) UiFrame(ui);
    auto iterations = static_cast<double>(state.iterations());
    allocations.Report(state, "allocs_per_frame");
    const double perFrame = state.counters["allocs_per_frame"];
    state.counters["layouts_per_frame"] = static_cast<double>(ui.Generation() - generation) / iterations;
    state.counters["goal_allocs"] = 0;
    state.SetLabel(perFrame == 0 ? "meets the goal of 0 allocations a frame" : "misses the goal of 0 allocations a frame");
}

void BM_UiFrameSandbox(benchmark::State& state) {
    Log::SetEnabled(false);
    World world;
    SceneManager::LoadScene("Sandbox");
    Measure(state, world);
    Log::SetEnabled(true);
}
BENCHMARK(BM_UiFrameSandbox)->Unit(benchmark::kMicrosecond);

void BM_UiFrameLargeCanvas(benchmark::State& state) {
    Log::SetEnabled(false);
    World world;
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    BuildLargeCanvas(static_cast<int>(state.range(0)));
    Measure(state, world);
    Log::SetEnabled(true);
}
BENCHMARK(BM_UiFrameLargeCanvas)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
