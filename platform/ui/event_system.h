#pragma once
// Pointer events for the UI. Each frame the event system ray casts the
// pointer against the UI (graphics with RaycastTarget, below no canvas group
// that stops ray casts, top-most first) and sends enter / exit / down / up /
// click / drag and select / deselect to the components that handle them.
//
// An event goes to the first object, from the one hit up through its
// parents, that has an enabled component handling it; every such component
// of that object gets it. A component handles an event by deriving from the
// matching interface:
//
//   class Glow : public Behaviour, public IPointerEnterHandler {
//       void OnPointerEnter(const PointerEventData& data) override { ... }
//   };
//
// Pointer processing runs whether or not an EventSystem object is in the
// scene; the component marks that a scene has one (Exists()).

#include "platform/engine/component.h"
#include "platform/engine/math.h"

#include <vector>

namespace Engine {

class Canvas;
class Graphic;
class GameObject;

struct BaseEventData {
    GameObject* selectedObject = nullptr;
};

struct PointerEventData : BaseEventData {
    Vec2 position{0, 0};       // screen pixels, origin bottom left
    Vec2 delta{0, 0};          // moved since last frame
    Vec2 pressPosition{0, 0};  // where the current press began
    int button = 0;
    GameObject* pointerEnter = nullptr;  // top-most object under the pointer
    GameObject* pointerPress = nullptr;  // object that took the press
    GameObject* pointerDrag = nullptr;   // object being dragged
    bool dragging = false;
    float scrollDelta = 0;  // wheel notches
};

struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& data) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& data) = 0;
};
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};
struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& data) = 0;
};
struct ISelectHandler {
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(const BaseEventData& data) = 0;
};
struct IDeselectHandler {
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(const BaseEventData& data) = 0;
};

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    Vec2 screenPosition{0, 0};
};

class EventSystem : public Behaviour {
    ZS_COMPONENT(EventSystem)
public:
    float DragThreshold = 10;  // pixels the pointer moves before a press becomes a drag

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    // The enabled event system component in the scene, or none.
    static EventSystem* Current();
    static bool Exists() { return Current() != nullptr; }

    // Every UI graphic under a screen point (pixels, origin bottom left),
    // top-most first.
    static std::vector<RaycastResult> RaycastAll(Vec2 screenPoint);
    static bool IsPointerOverGameObject();

    // A press and release at a screen point, delivered at once (for
    // scripts). Answers the object that took the click, or none.
    static GameObject* ClickAt(float x, float y);
    // Clicks at the centre of the object's screen rectangle; whatever is on
    // top there takes it. False (with a warning) when it has no rectangle or
    // is not active, or nothing took the click.
    static bool ClickObject(GameObject& object);

    static GameObject* CurrentSelectedGameObject();
    static void SetSelectedGameObject(GameObject* object);
};

}  // namespace Engine
