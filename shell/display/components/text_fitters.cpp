/*
 * Sizes UI text and grid cells from measurements taken at run time. One component scales a font by
 * the screen's physical height, at the moment Run picks. Another measures a group of texts, then
 * gives them all the smallest best-fit size. The last divides a row's width among its columns,
 * once at start.
 */
#include "shell/display/components/text_fitters.h"

#include "platform/camera.h"
#include "platform/engine/game_object.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/log.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Keelwork::Display::Components {

ZS_REGISTER_COMPONENT(ScaleTextBasedOnScreenSize);
ZS_REGISTER_COMPONENT(MatchTextSizes);
ZS_REGISTER_COMPONENT(GridlayoutSizeWidthToFill);

void ScaleTextBasedOnScreenSize::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, Run);
    ZS_FIELD(v, MinSize);
    ZS_FIELD(v, MaxSize);
    ZS_FIELD(v, ReferenceSizeInInches);
    ZS_FIELD(v, ScreenDpiEditForTesting);
}

void ScaleTextBasedOnScreenSize::Awake() {
    _text = GetComponent<Engine::Text>();
    // Kept because SetTextSize overwrites FontSize: scaling from the current size would compound
    // on each run.
    _startTextSize = _text ? _text->FontSize : 0;
    // Overwrites whatever the field held before; a value set after this point is used by the next
    // SetTextSize.
    ScreenDpiEditForTesting = Engine::Screen::Dpi();
    if (Engine::Math::Approximately(ScreenDpiEditForTesting, 0))
        Engine::Log::Warning("Screen.dpi is 0. Not performing text scaling");
}

void ScaleTextBasedOnScreenSize::OnEnable() {
    if (Run == RunType::OnEnable) SetTextSize();
}

void ScaleTextBasedOnScreenSize::Start() {
    if (Run == RunType::OnStart) SetTextSize();
}

void ScaleTextBasedOnScreenSize::Update() {
    if (Run == RunType::OnUpdate) SetTextSize();
}

void ScaleTextBasedOnScreenSize::SetTextSize() {
    if (!_text || Engine::Math::Approximately(Engine::Screen::Dpi(), 0) ||
        Engine::Math::Approximately(ScreenDpiEditForTesting, 0))
        return;
    const float screenInches = static_cast<float>(Engine::Screen::Height()) / ScreenDpiEditForTesting;
    // A smaller screen gets larger text: 1080 pixels at 270 dpi are 4 inches, so a reference of 5
    // inches and a starting size of 20 give 5 / 4 * 20 = 25.
    const float size = ReferenceSizeInInches / screenInches * static_cast<float>(_startTextSize);
    // Both limits are whole numbers, so rounding up after the clamp cannot pass MaxSize.
    // std::clamp requires MinSize not to exceed MaxSize.
    _text->FontSize = static_cast<int>(std::ceil(std::clamp(size, static_cast<float>(MinSize), static_cast<float>(MaxSize))));
}

void MatchTextSizes::Fields(Engine::FieldVisitor& v) {
    RunOnState::Fields(v);
    ZS_FIELD(v, TextComponents);
    ZS_FIELD(v, MinSize);
    ZS_FIELD(v, MaxSize);
}

void MatchTextSizes::RecalculateTextSizes() {
    int smallest = INT_MAX;
    for (const auto& ref : TextComponents)
        if (const Engine::Text* text = ref.Get()) {
            const Engine::Rect box = text->GetComponent<Engine::RectTransform>()->Rect();
            smallest = std::min(smallest, Engine::TextMetrics::BestFitSize(text->GetText(), box.width, box.height,
                                                                           MinSize, MaxSize, text->LineSpacing));
        }
    // INT_MAX left over means that no text was measured, so there is no size to share.
    if (smallest == INT_MAX) return;
    for (const auto& ref : TextComponents)
        if (Engine::Text* text = ref.Get()) {
            const Engine::Canvas* canvas = Engine::Canvas::RootCanvasOf(text->GetGameObject());
            const float scale = canvas ? canvas->ScaleFactor : 1.0f;
            // The scale is looked up per text, as the texts may sit under different root canvases.
            // The cast drops the fraction: 15 at a scale of 1.5 gives 22.
            text->FontSize = static_cast<int>(static_cast<float>(smallest) * scale);
        }
}

void GridlayoutSizeWidthToFill::Start() {
    auto* grid = GetComponent<Engine::GridLayoutGroup>();
    auto* rect = GetComponent<Engine::RectTransform>();
    if (!grid || !rect) return;
    const int columns = grid->ConstraintCount;
    // Takes off one gap more than there are columns: those between cells plus one at each side. A
    // width of 330 with spacing 10 and 3 columns leaves 330 - 40 = 290.
    const auto width = static_cast<int>(rect->Rect().width - grid->Spacing.x * static_cast<float>(columns + 1));
    // Whole-number division, so 290 over 3 columns gives 96 and the cells never exceed the row; 0
    // columns would divide by zero and gets width 0 instead.
    grid->CellSize.x = columns == 0 ? 0.0f : static_cast<float>(width / columns);
}

}  // namespace Keelwork::Display::Components
