/*
 * Refreshes the current UI system before asking it for hits, then collects each reported graphic
 * in the order of the visit.
 */
#include "runtime/ui/ui_raycast.h"

#include "runtime/ui/ui_system.h"

namespace Engine {

std::vector<RaycastResult> UiRaycastAll(Vec2 screenPoint) {
    std::vector<RaycastResult> hits;
    UiSystem& ui = UiSystem::Current();
    ui.Refresh();
    ui.VisitHits(screenPoint, [&](GameObject& object, Graphic& graphic, Canvas& canvas) {
        hits.push_back({&object, &graphic, &canvas, screenPoint});
        return true;
    });
    return hits;
}

}  // namespace Engine
