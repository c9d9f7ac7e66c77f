#include "runtime/ui/ui_system.h"

#include "platform/engine/game_object.h"
#include "platform/log.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "runtime/input/input_system.h"
#include "runtime/ui/canvas_space.h"
#include "runtime/ui/ui_walk.h"

#include <algorithm>

namespace Engine {
namespace {

// Overlay canvases draw above camera and world canvases.
int KindRank(const Canvas& canvas) { return canvas.RenderMode == RenderMode::ScreenSpaceOverlay ? 1 : 0; }

void ApplyScaler(Canvas& canvas) {
    if (auto* scaler = canvas.GetComponent<CanvasScaler>(); scaler && scaler->Enabled() && canvas.IsScreenSpace())
        canvas.ScaleFactor = scaler->ComputeScaleFactor();
    if (!(canvas.ScaleFactor > 0)) {
        Log::Warning("Canvas '{}': scale factor {} is not positive; using 1", canvas.Name(), canvas.ScaleFactor);
        canvas.ScaleFactor = 1;
    }
}

void LayOut(const UiNode& node) {
    if (auto* rect = node.object.GetComponent<RectTransform>()) rect->SyncTransform();
    for (LayoutGroup* group : node.object.GetComponents<LayoutGroup>())
        if (group->Enabled()) group->ApplyLayout();
}

}  // namespace

// Input must be read before the UI handles the pointer, so it is made first.
UiSystem::UiSystem() { World::Current().Get<InputSystem>(); }

UiSystem& UiSystem::Current() { return World::Current().Get<UiSystem>(); }

// The pointer's ray cast lays the UI out first.
void UiSystem::BeginFrame() { _pointer.Process(); }

void UiSystem::AddCanvas(Canvas& canvas) {
    auto at = std::lower_bound(_canvases.begin(), _canvases.end(), &canvas,
                               [](const Canvas* a, const Canvas* b) { return a->CreationIndex() < b->CreationIndex(); });
    if (at == _canvases.end() || *at != &canvas) _canvases.insert(at, &canvas);
}

std::vector<Canvas*> UiSystem::RootCanvasesInDrawOrder() const {
    std::vector<Canvas*> roots;
    std::copy_if(_canvases.begin(), _canvases.end(), std::back_inserter(roots), [](Canvas* c) { return c->IsRootCanvas(); });
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (KindRank(*a) != KindRank(*b)) return KindRank(*a) < KindRank(*b);
        return a->SortingOrder < b->SortingOrder;
    });
    return roots;
}

void UiSystem::Refresh() {
    for (Canvas* canvas : RootCanvasesInDrawOrder()) {
        ApplyScaler(*canvas);
        if (canvas->IsScreenSpace()) CanvasSpace::PlaceCanvasTransform(*canvas);
        WalkCanvas(*canvas, LayOut);
    }
}

}  // namespace Engine
