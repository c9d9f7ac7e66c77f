/*
 * Gives game code a front door to UI events while the state itself lives in the UI system and its
 * pointer. Enabling registers the component as a candidate for the current event system. Clicks,
 * hover queries and selection are forwarded to the shared pointer object, so scripted clicks and
 * real input act on the same state.
 */
#include "platform/ui/event_system.h"

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/log.h"
#include "platform/ui/rect_transform.h"
#include "runtime/ui/ui_raycast.h"
#include "runtime/ui/ui_system.h"

namespace Engine {

ZS_REGISTER_COMPONENT(EventSystem);

void EventSystem::Fields(FieldVisitor& v) { ZS_FIELD(v, DragThreshold); }

void EventSystem::OnEnable() { UiSystem::Current().AddEventSystem(*this); }
void EventSystem::OnDisable() { UiSystem::Current().RemoveEventSystem(*this); }

EventSystem* EventSystem::Current() { return UiSystem::Current().CurrentEventSystem(); }

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screenPoint) { return UiRaycastAll(screenPoint); }

bool EventSystem::IsPointerOverGameObject() { return UiSystem::Current().Pointer().IsOverUi(); }

GameObject* EventSystem::ClickAt(float x, float y) { return UiSystem::Current().Pointer().Click({x, y}); }

bool EventSystem::ClickObject(GameObject& object) {
    auto* rect = object.GetComponent<RectTransform>();
    if (!rect || !object.ActiveInHierarchy()) {
        Log::Warning("EventSystem: cannot click '{}': {}", object.Name(), rect ? "it is not active" : "it has no RectTransform");
        return false;
    }
    // The centre is read from the layout, so pending changes have to be laid out first.
    UiSystem::Current().Refresh();
    Vec2 centre = rect->ScreenCenter();
    // The click lands on whatever is top-most at that point, so true means that some object took
    // it, which may be one covering this object.
    return ClickAt(centre.x, centre.y) != nullptr;
}

GameObject* EventSystem::CurrentSelectedGameObject() { return UiSystem::Current().Pointer().Selected(); }

void EventSystem::SetSelectedGameObject(GameObject* object) { UiSystem::Current().Pointer().Select(object); }

}  // namespace Engine
