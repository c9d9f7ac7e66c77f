#pragma once
// Canvases hold UI elements; canvas groups fade and lock parts of a canvas;
// a rect mask clips what lies outside it.

#include "platform/camera.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace Engine {

class GameObject;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of a UI tree. Screen-space canvases fill the screen and lay out
// in pixels divided by ScaleFactor (camera canvases lay out like overlay
// ones; their camera only says which camera the UI belongs to). A world-space
// canvas is sized by its RectTransform and placed by its Transform, in world
// units. Overlay canvases draw above the others; within each kind, a higher
// SortingOrder draws later, that is on top.
class Canvas : public Behaviour {
    ZS_COMPONENT(Canvas)
public:
    Engine::RenderMode RenderMode = Engine::RenderMode::ScreenSpaceOverlay;
    Ref<Camera> WorldCamera;
    float ScaleFactor = 1;
    int SortingOrder = 0;

    Canvas();
    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsRootCanvas() const;
    Canvas* RootCanvas();            // the outermost canvas above (or this)
    bool IsScreenSpace() const { return RenderMode != Engine::RenderMode::WorldSpace; }
    // The camera that sees a world-space canvas: its own, else the main one.
    Camera* EventCamera() const;
    long long CreationIndex() const { return _creationIndex; }

    // The outermost canvas at or above an object, or none.
    static Canvas* RootCanvasOf(const GameObject& object);

private:
    long long _creationIndex;
};

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };

// Sets its canvas's scale factor from the screen each time the UI lays out.
class CanvasScaler : public Behaviour {
    ZS_COMPONENT(CanvasScaler)
public:
    ScaleMode UiScaleMode = ScaleMode::ConstantPixelSize;
    float ScaleFactor = 1;               // constant pixel size
    Vec2 ReferenceResolution{1280, 720};  // scale with screen size
    float MatchWidthOrHeight = 0;        // 0 follows the width, 1 the height
    float FallbackScreenDpi = 96;        // constant physical size, when the dpi is unknown
    float DefaultSpriteDpi = 96;

    void Fields(FieldVisitor& v) override;
    float ComputeScaleFactor() const;
};

// Settings a group passes down to every element below it.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

class CanvasGroup : public Behaviour {
    ZS_COMPONENT(CanvasGroup)
public:
    float Alpha = 1;
    bool Interactable = true;
    bool BlocksRaycasts = true;
    bool IgnoreParentGroups = false;

    void Fields(FieldVisitor& v) override;

    // The state below `object`'s own groups, given the state above it.
    static GroupState Apply(GroupState above, const GameObject& object);
    // The state below one group (itself when disabled), given the state above it.
    static GroupState Apply(GroupState above, const CanvasGroup& group);
    // The combined state of every group at or above `object`.
    static GroupState StateAt(const GameObject& object);
};

// Clips the elements below it to its rectangle, for drawing and ray casts.
class RectMask2D : public Behaviour {
    ZS_COMPONENT(RectMask2D)
};

}  // namespace Engine
