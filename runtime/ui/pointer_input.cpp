/*
 * Follows one pointer from frame to frame and sends the matching events to UI objects. Each frame
 * finds the top-most object, updates the hovered chain, then handles press, drag, release and
 * scrolling in that order. A press remembers who took it, who would take the click and who would
 * be dragged; drag and release work from those memories, and release clears them. A scripted click
 * runs the same press and release without waiting for input. Targets are held as references that
 * are read again before use, since handlers may change the UI between events.
 */
#include "runtime/ui/pointer_input.h"

#include "platform/engine/game_object.h"
#include "platform/input.h"
#include "platform/ui/selectable.h"
#include "runtime/ui/execute_events.h"
#include "runtime/ui/ui_system.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float kDefaultDragThreshold = 10;

using namespace ExecuteEvents;

// Searches anew and leaves the cached hit alone, because a scripted click may be far from the real
// pointer.
GameObject* TopHit(Vec2 position) {
    UiSystem& ui = UiSystem::Current();
    ui.Refresh();
    return ui.TopHit(position);
}

float DragThreshold() {
    EventSystem* system = EventSystem::Current();
    return system ? system->DragThreshold : kDefaultDragThreshold;
}

// The object a press selects: the first selectable up from the hit, unless
// it is a control that cannot be used right now.
GameObject* SelectionFor(GameObject* top) {
    GameObject* target = HandlerObject<ISelectHandler>(top);
    auto* selectable = target ? target->GetComponent<Selectable>() : nullptr;
    // A null answer clears the selection, so pressing empty space or an unusable control deselects
    // what was selected before.
    return selectable && !selectable->IsInteractable() ? nullptr : target;
}

}  // namespace

// A snapshot of the current fields, so callers must update the state an event should show before
// they call this.
PointerEventData PointerInput::Data(Vec2 position) const {
    PointerEventData data;
    data.selectedObject = _selected.Get();
    data.position = position;
    data.delta = _delta;
    data.pressPosition = _pressPosition;
    data.pointerEnter = _hovered.empty() ? nullptr : _hovered.front().Get();
    data.pointerPress = _press.Get();
    data.pointerDrag = _dragTarget.Get();
    data.dragging = _dragging;
    return data;
}

// The walk is the costly part of a frame's pointer work, so it runs again
// only when the pointer moved or the UI was laid out or rebuilt since.
GameObject* PointerInput::CachedTopHit(Vec2 position) {
    UiSystem& ui = UiSystem::Current();
    ui.Refresh();
    // The generation is read after the refresh, so a layout done by that refresh already makes the
    // old hit stale.
    if (!_hitKnown || position != _hitPosition || ui.Generation() != _hitGeneration) {
        _hit = ui.TopHit(position);
        _hitPosition = position;
        _hitGeneration = ui.Generation();
        _hitKnown = true;
    }
    return _hit.Get();
}

void PointerInput::Process() {
    Vec2 position = Vec2(Input::MousePosition());
    _delta = Input::MousePositionDelta();
    GameObject* top = CachedTopHit(position);
    UpdateHover(top, position);
    if (Input::GetMouseButtonDown(0)) Press(top, position);
    // Runs after the press and before the release, so movement in the final frame of a hold counts
    // only while the button still reads as held.
    if (_pressing && Input::GetMouseButton(0)) Drag(position, _delta);
    if (Input::GetMouseButtonUp(0)) Release(top, position);
    if (float wheel = Input::MouseScrollDelta(); wheel != 0) Scroll(top, position, wheel);
}

GameObject* PointerInput::Click(Vec2 screenPoint) {
    GameObject* top = TopHit(screenPoint);
    _delta = {0, 0};
    Press(top, screenPoint);
    return Release(top, screenPoint);
}

// Exits go to objects no longer under the pointer (deepest first), enters
// to the newly covered ones (outermost first).
void PointerInput::UpdateHover(GameObject* top, Vec2 position) {
    std::uint64_t generation = UiSystem::Current().Generation();
    GameObject* hoveredTop = _hovered.empty() ? nullptr : _hovered.front().Get();
    // A null top with a chain that is not empty means the hovered object itself is gone. The last
    // condition lets that case through, so that its surviving parents still get their exit.
    if (top == hoveredTop && generation == _hoverGeneration && (top || _hovered.empty())) return;
    _hoverGeneration = generation;
    std::vector<Ref<GameObject>> now;
    for (GameObject* at = top; at; at = at->Parent()) now.emplace_back(at);
    auto contains = [](const std::vector<Ref<GameObject>>& list, GameObject* object) {
        return std::any_of(list.begin(), list.end(), [&](const Ref<GameObject>& r) { return r.Get() == object; });
    };
    // The new chain is stored before any event is sent, so handlers that ask what is hovered get
    // the new answer.
    std::vector<Ref<GameObject>> before = std::exchange(_hovered, now);
    PointerEventData data = Data(position);
    for (const Ref<GameObject>& old : before)
        if (old && !contains(now, old.Get()))
            Execute<IPointerExitHandler>(old.Get(), "OnPointerExit", [&](auto& h) { h.OnPointerExit(data); });
    // The chain is stored from the hit upwards, so walking it backwards enters parents before
    // their children.
    for (auto entered = now.rbegin(); entered != now.rend(); ++entered)
        if (!contains(before, entered->Get()))
            Execute<IPointerEnterHandler>(entered->Get(), "OnPointerEnter", [&](auto& h) { h.OnPointerEnter(data); });
}

void PointerInput::Press(GameObject* top, Vec2 position) {
    _pressPosition = position;
    _pressing = true;
    _dragging = false;
    _eligibleForClick = true;
    // Selection changes before the press is delivered, so a press handler already sees the new
    // selected object.
    Select(SelectionFor(top));
    PointerEventData data = Data(position);
    GameObject* down = ExecuteHierarchy<IPointerDownHandler>(top, "OnPointerDown", [&](auto& h) { h.OnPointerDown(data); });
    _clickTarget = HandlerObject<IPointerClickHandler>(top);
    // When nothing handles the press itself, the object that would take the click counts as
    // pressed.
    _press = down ? down : _clickTarget.Get();
    _dragTarget = HandlerObject<IDragHandler>(top);
}

// A press that turns into dragging something else gives up its click.
void PointerInput::Drag(Vec2 position, Vec2 delta) {
    GameObject* target = _dragTarget.Get();
    // With nothing to drag, movement never cancels the click; only where the button is released
    // matters.
    if (!target) return;
    // Measured from where the press began, not from the last frame: from (100, 100) to (106, 108)
    // is a distance of 10, which just reaches the default threshold.
    if (!_dragging && glm::length(position - _pressPosition) >= DragThreshold()) {
        _dragging = true;
        PointerEventData data = Data(position);
        Execute<IBeginDragHandler>(target, "OnBeginDrag", [&](auto& h) { h.OnBeginDrag(data); });
        if (_press.Get() != target) {
            Execute<IPointerUpHandler>(_press.Get(), "OnPointerUp", [&](auto& h) { h.OnPointerUp(data); });
            // Cleared so that the release does not send a second pointer-up to an object that has
            // just had one.
            _press = nullptr;
            _eligibleForClick = false;
        }
    }
    if (_dragging && delta != Vec2{0, 0}) {
        PointerEventData data = Data(position);
        Execute<IDragHandler>(target, "OnDrag", [&](auto& h) { h.OnDrag(data); });
    }
}

GameObject* PointerInput::Release(GameObject* top, Vec2 position) {
    // A release without a press before it is ignored.
    if (!_pressing) return nullptr;
    PointerEventData data = Data(position);
    Execute<IPointerUpHandler>(_press.Get(), "OnPointerUp", [&](auto& h) { h.OnPointerUp(data); });
    GameObject* clicked = nullptr;
    GameObject* clickTarget = _clickTarget.Get();
    // Compares the handling objects and not the raw hits, so sliding from a button's label to its
    // background still clicks the button.
    if (_eligibleForClick && clickTarget && HandlerObject<IPointerClickHandler>(top) == clickTarget) {
        Execute<IPointerClickHandler>(clickTarget, "OnPointerClick", [&](auto& h) { h.OnPointerClick(data); });
        clicked = clickTarget;
    }
    // Sent after the click, and only when the threshold was passed.
    if (_dragging) Execute<IEndDragHandler>(_dragTarget.Get(), "OnEndDrag", [&](auto& h) { h.OnEndDrag(data); });
    _press = nullptr;
    _clickTarget = nullptr;
    _dragTarget = nullptr;
    _pressing = _dragging = _eligibleForClick = false;
    return clicked;
}

void PointerInput::Scroll(GameObject* top, Vec2 position, float amount) {
    PointerEventData data = Data(position);
    data.scrollDelta = amount;
    ExecuteHierarchy<IScrollHandler>(top, "OnScroll", [&](auto& h) { h.OnScroll(data); });
}

void PointerInput::Select(GameObject* object) {
    GameObject* previous = _selected.Get();
    if (previous == object) return;
    // Stored before the events, so a handler that selects the same object again returns at once
    // and does not loop.
    _selected = object;
    // Both events carry the newly selected object, which is null when the selection is being
    // cleared.
    BaseEventData data{object};
    Execute<IDeselectHandler>(previous, "OnDeselect", [&](auto& h) { h.OnDeselect(data); });
    Execute<ISelectHandler>(object, "OnSelect", [&](auto& h) { h.OnSelect(data); });
}

bool PointerInput::IsOverUi() const { return !_hovered.empty() && _hovered.front(); }

// Forgets hover, press, selection and the cached hit without sending exit, release or deselect
// events.
void PointerInput::Reset() { *this = PointerInput{}; }

}  // namespace Engine

