#pragma once
// Turns the primary pointer into UI events: hover (enter / exit), press,
// drag, release and click, selection, and the scroll wheel.

#include "platform/engine/object.h"
#include "platform/ui/event_system.h"

#include <cstdint>
#include <vector>

namespace Engine {

class PointerInput {
public:
    // One frame from the Input state.
    void Process();
    // A press and release at once; answers the object that took the click.
    GameObject* Click(Vec2 screenPoint);
    void Select(GameObject* object);
    GameObject* Selected() const { return _selected.Get(); }
    bool IsOverUi() const;
    void Reset();

private:
    PointerEventData Data(Vec2 position) const;
    GameObject* CachedTopHit(Vec2 position);
    void UpdateHover(GameObject* top, Vec2 position);
    void Press(GameObject* top, Vec2 position);
    void Drag(Vec2 position, Vec2 delta);
    GameObject* Release(GameObject* top, Vec2 position);
    void Scroll(GameObject* top, Vec2 position, float amount);

    std::vector<Ref<GameObject>> _hovered;  // top-most hit and its parents
    Ref<GameObject> _press;                 // took the press
    Ref<GameObject> _clickTarget;           // would take the click
    Ref<GameObject> _dragTarget;
    Ref<GameObject> _selected;
    Vec2 _pressPosition{0, 0};
    Vec2 _delta{0, 0};
    bool _pressing = false;
    bool _dragging = false;
    bool _eligibleForClick = false;
    // The last walk's answer, good while neither the pointer nor the UI moves.
    Ref<GameObject> _hit;
    Vec2 _hitPosition{0, 0};
    std::uint64_t _hitGeneration = 0;
    bool _hitKnown = false;
    std::uint64_t _hoverGeneration = 0;  // the UI's when the hovered chain was found
};

}  // namespace Engine
