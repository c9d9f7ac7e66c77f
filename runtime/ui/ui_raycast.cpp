#include "runtime/ui/ui_raycast.h"

#include "platform/ui/graphic.h"
#include "runtime/ui/ui_system.h"
#include "runtime/ui/ui_walk.h"

#include <algorithm>

namespace Engine {

std::vector<RaycastResult> UiRaycastAll(Vec2 screenPoint) {
    UiSystem& ui = UiSystem::Current();
    ui.Refresh();
    std::vector<RaycastResult> hits;
    std::vector<Canvas*> canvases = ui.RootCanvasesInDrawOrder();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        std::vector<RaycastResult> inCanvas;
        WalkCanvas(**canvas, [&](const UiNode& node) {
            if (!node.group.blocksRaycasts || (node.clip && !node.clip->Contains(screenPoint))) return;
            for (Graphic* graphic : node.object.GetComponents<Graphic>())
                if (graphic->IsActiveAndEnabled() && graphic->RaycastTarget && graphic->HitTest(screenPoint))
                    inCanvas.push_back({&node.object, graphic, &node.canvas, screenPoint});
        });
        hits.insert(hits.end(), inCanvas.rbegin(), inCanvas.rend());
    }
    return hits;
}

}  // namespace Engine
