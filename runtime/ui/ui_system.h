#pragma once
// The UI's per-world state: the canvases and event systems in the scene,
// the layout pass, and the pointer handling that turns input into UI events.

#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "runtime/ui/pointer_input.h"

#include <vector>

namespace Engine {

class UiSystem : public Subsystem {
public:
    UiSystem();

    static UiSystem& Current();

    void BeginFrame() override;
    void AfterUpdate() override { Refresh(); }
    void AfterLateUpdate() override { Refresh(); }
    void SceneUnloading() override { _pointer.Reset(); }

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas) { std::erase(_canvases, &canvas); }
    void AddEventSystem(EventSystem& system) { _eventSystems.push_back(&system); }
    void RemoveEventSystem(EventSystem& system) { std::erase(_eventSystems, &system); }
    EventSystem* CurrentEventSystem() const { return _eventSystems.empty() ? nullptr : _eventSystems.front(); }

    // Enabled root canvases, first drawn first.
    std::vector<Canvas*> RootCanvasesInDrawOrder() const;
    // Scalers, then each canvas's tree: positions synced, layout groups applied.
    void Refresh();
    PointerInput& Pointer() { return _pointer; }

private:
    std::vector<Canvas*> _canvases;  // enabled, in creation order
    std::vector<EventSystem*> _eventSystems;
    PointerInput _pointer;
};

}  // namespace Engine
