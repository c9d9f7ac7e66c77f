/*
 * Ties canvases into the UI and computes the values that elements under them depend on. An enabled
 * canvas joins the UI system's list and, when it is a screen-space root, is placed on the screen
 * at once; disabling removes it again. Parent-chain walks decide which canvas is the root, and
 * that answer selects the coordinate space and the event camera. Separately, a scaler turns the
 * screen size or density into a scale factor, and groups fold alpha and input flags from the top
 * object down.
 */
#include "platform/ui/canvas.h"

#include "platform/camera.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/log.h"
#include "runtime/ui/canvas_space.h"
#include "runtime/ui/ui_system.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Shared by all canvases and only counted up, so a canvas constructed later gets a higher creation
// index than one constructed earlier.
long long g_nextCanvasIndex = 0;

}  // namespace

ZS_REGISTER_COMPONENT(Canvas);
ZS_REGISTER_COMPONENT(CanvasScaler);
ZS_REGISTER_COMPONENT(CanvasGroup);
ZS_REGISTER_COMPONENT(RectMask2D);

Canvas::Canvas() : _creationIndex(g_nextCanvasIndex++) {}

void Canvas::Fields(FieldVisitor& v) {
    ZS_FIELD(v, RenderMode);
    ZS_FIELD(v, WorldCamera);
    ZS_FIELD(v, ScaleFactor);
    ZS_FIELD(v, SortingOrder);
}

// Placed at once, so Transform positions written before the first layout
// already read in screen pixels.
void Canvas::OnEnable() {
    UiSystem::Current().AddCanvas(*this);
    if (IsScreenSpace() && IsRootCanvas()) CanvasSpace::PlaceCanvasTransform(*this);
}
void Canvas::OnDisable() { UiSystem::Current().RemoveCanvas(*this); }

bool Canvas::IsRootCanvas() const {
    for (GameObject* above = GetGameObject().Parent(); above; above = above->Parent())
        if (above->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::RootCanvas() { return RootCanvasOf(GetGameObject()); }

// The walk goes on past the first canvas it meets and overwrites the answer, so the outermost one
// wins. The object itself counts, and the result is null when no canvas is found up to the top.
Canvas* Canvas::RootCanvasOf(const GameObject& object) {
    Canvas* root = nullptr;
    for (const GameObject* at = &object; at; at = at->Parent())
        if (auto* canvas = at->GetComponent<Canvas>()) root = canvas;
    return root;
}

// Can be null when neither the canvas nor the scene supplies a camera, so callers must check
// before projecting.
Camera* Canvas::EventCamera() const {
    if (Camera* own = WorldCamera.Get()) return own;
    return Camera::Main();
}

void CanvasScaler::Fields(FieldVisitor& v) {
    ZS_FIELD(v, UiScaleMode);
    ZS_FIELD(v, ScaleFactor);
    ZS_FIELD(v, ReferenceResolution);
    ZS_FIELD(v, MatchWidthOrHeight);
    ZS_FIELD(v, FallbackScreenDpi);
    ZS_FIELD(v, DefaultSpriteDpi);
}

// Scaling with the screen blends the width and height ratios in log space,
// so halving one and doubling the other cancel out at a match of 0.5.
float CanvasScaler::ComputeScaleFactor() const {
    switch (UiScaleMode) {
    case ScaleMode::ScaleWithScreenSize: {
        // The ratios below divide by both values and take a logarithm, so zero or negative sizes
        // have to leave here.
        if (ReferenceResolution.x <= 0 || ReferenceResolution.y <= 0) {
            Log::Warning("CanvasScaler on '{}': reference resolution must be positive", Name());
            return 1;
        }
        float widthLog = std::log2(Screen::Width() / ReferenceResolution.x);
        float heightLog = std::log2(Screen::Height() / ReferenceResolution.y);
        float match = std::clamp(MatchWidthOrHeight, 0.0f, 1.0f);
        // With a width ratio of 2, a height ratio of 1 and a match of 0.5, the logs are 1 and 0,
        // the blend is 0.5 and the factor is about 1.41.
        return std::exp2(widthLog + (heightLog - widthLog) * match);
    }
    case ScaleMode::ConstantPhysicalSize: {
        // The fallback applies when the screen reports no usable density. A density of 192 against
        // a sprite density of 96 gives a factor of 2.
        float dpi = Screen::Dpi() > 0 ? Screen::Dpi() : FallbackScreenDpi;
        return DefaultSpriteDpi > 0 ? dpi / DefaultSpriteDpi : 1;
    }
    case ScaleMode::ConstantPixelSize:
    default:
        return ScaleFactor > 0 ? ScaleFactor : 1;
    }
}

void CanvasGroup::Fields(FieldVisitor& v) {
    ZS_FIELD(v, Alpha);
    ZS_FIELD(v, Interactable);
    ZS_FIELD(v, BlocksRaycasts);
    ZS_FIELD(v, IgnoreParentGroups);
}

GroupState CanvasGroup::Apply(GroupState above, const GameObject& object) {
    for (CanvasGroup* group : object.GetComponents<CanvasGroup>()) above = Apply(above, *group);
    return above;
}

GroupState CanvasGroup::Apply(GroupState above, const CanvasGroup& group) {
    if (!group.Enabled()) return above;
    // The reset comes before this group's own values are applied, so ignoring the parents still
    // leaves its own alpha and flags in force. Without it, 0.5 under 0.5 gives an alpha of 0.25.
    if (group.IgnoreParentGroups) above = GroupState{};
    above.alpha *= std::clamp(group.Alpha, 0.0f, 1.0f);
    above.interactable = above.interactable && group.Interactable;
    above.blocksRaycasts = above.blocksRaycasts && group.BlocksRaycasts;
    return above;
}

// Recurses to the top first and applies groups on the way back down, so a group that ignores its
// parents discards only what was gathered above it.
GroupState CanvasGroup::StateAt(const GameObject& object) {
    GroupState above = object.Parent() ? StateAt(*object.Parent()) : GroupState{};
    return Apply(above, object);
}

}  // namespace Engine
