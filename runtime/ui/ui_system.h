#pragma once
// The UI's per-world state: the canvases and event systems in the scene,
// the layout pass, and the pointer handling that turns input into UI events.
//
// Refresh runs before input is handled, after Update and after LateUpdate,
// and whenever a query needs the layout. It lays a canvas out only when
// something changed since the last time: the tree's shape, the screen, the
// scale, a layout setting set through its setter, or a Transform of the UI
// moved, turned or scaled by game code. World-space canvases, which a
// moving camera sees anew each frame, are laid out at every refresh.

#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/event_system.h"
#include "runtime/ui/pointer_input.h"
#include "runtime/ui/ui_tree.h"

#include <cstdint>
#include <vector>

namespace Engine {

class UiSystem : public Subsystem {
public:
    UiSystem();

    static UiSystem& Current();
    // Called by layout setters when a value changes.
    static void NoteLayoutChange() { ++s_layoutVersion; }

    void BeginFrame() override;
    void AfterUpdate() override { Refresh(); }
    void AfterLateUpdate() override { Refresh(); }
    void SceneUnloading() override { _pointer.Reset(); }

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    void AddEventSystem(EventSystem& system) { _eventSystems.push_back(&system); }
    void RemoveEventSystem(EventSystem& system) { std::erase(_eventSystems, &system); }
    EventSystem* CurrentEventSystem() const { return _eventSystems.empty() ? nullptr : _eventSystems.front(); }

    // Lays out what changed (everything when `force`): scalers, positions
    // synced, layout groups applied, clips and placements kept per node.
    void Refresh(bool force = false);
    // The root canvases' trees in draw order (first drawn first), laid out.
    const std::vector<UiTree>& Trees();
    // Counts each layout or rebuild, so a cached answer can tell it is stale.
    std::uint64_t Generation() const { return _generation; }
    // Calls visit(object, graphic, canvas) for each graphic that takes the
    // pointer at a screen point, top-most first, while it answers true. A
    // graphic counts when it is enabled, a ray cast target, under no canvas
    // group that stops ray casts, inside its masks and under the point.
    // Reads the layout as it is: Refresh first.
    template <class F>
    void VisitHits(Vec2 screenPoint, F&& visit);
    // The top-most graphic's object under a screen point, or none (as VisitHits).
    GameObject* TopHit(Vec2 screenPoint);
    // This frame's draw list, made again in place on each call.
    const std::vector<UiCanvasDraw>& DrawList();
    PointerInput& Pointer() { return _pointer; }

private:
    bool TreesMatch() const;
    void RebuildTrees();
    void SortTrees();
    bool NeedsLayout(const UiTree& tree) const;
    void LayOut(UiTree& tree);

    static inline std::uint64_t s_layoutVersion = 0;

    std::vector<Canvas*> _canvases;  // enabled, in creation order
    std::vector<UiTree> _trees;      // one per root canvas, in draw order
    bool _canvasesChanged = true;
    std::uint64_t _laidOutVersion = 0;
    int _laidOutWidth = -1, _laidOutHeight = -1;
    std::uint64_t _generation = 0;
    std::vector<UiCanvasDraw> _drawList;
    std::vector<EventSystem*> _eventSystems;
    PointerInput _pointer;
};

// Within a canvas later elements draw on top, so each canvas is walked last
// first; canvases too, the last drawn first.
template <class F>
void UiSystem::VisitHits(Vec2 screenPoint, F&& visit) {
    for (auto tree = _trees.rbegin(); tree != _trees.rend(); ++tree) {
        const auto& nodes = tree->Nodes();
        for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
            if (!node->group.blocksRaycasts || (node->clip && !node->clip->Contains(screenPoint))) continue;
            for (std::uint32_t i = node->graphics.count; i-- > 0;) {
                Graphic& graphic = *tree->GraphicAt(node->graphics.first + i).graphic;
                if (!graphic.IsActiveAndEnabled() || !graphic.RaycastTarget || !graphic.HitTest(screenPoint)) continue;
                if (!visit(*node->object, graphic, tree->Root())) return;
            }
        }
    }
}

}  // namespace Engine
