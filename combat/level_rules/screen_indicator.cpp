/*
 * Projects the target's position plus offset to screen pixels on each update, pulls each axis into
 * the border, then moves and turns the marker's own transform. Awake must come first, since the
 * angle is measured from the screenMiddle it stores.
 */
#include "combat/level_rules/screen_indicator.h"

#include "platform/engine/registry.h"

#include <algorithm>
#include <cmath>

ZS_REGISTER_COMPONENT(ScreenIndicator);

namespace {

// Off the far edge: into [size - 2b, size - b]; off the near edge: into [b, 2b].
float ClampToBorder(float value, float size, float border) {
    if (value >= size - 2 * border) return std::clamp(value, size - 2 * border, size - border);
    if (value <= 2 * border) return std::clamp(value, border, 2 * border);
    return value;
}

}  // namespace

void ScreenIndicator::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, myRectTransform);
    ZS_FIELD(v, mainCamera);
    ZS_FIELD(v, currentTarget);
    ZS_FIELD(v, clampToScreen);
    ZS_FIELD(v, clampBorderSize);
    ZS_FIELD(v, offset);
}

void ScreenIndicator::Awake() {
    if (!myRectTransform) myRectTransform = GetComponent<Engine::RectTransform>();
    screenMiddle = {static_cast<float>(Engine::Screen::Width()) / 2, static_cast<float>(Engine::Screen::Height()) / 2};
}

void ScreenIndicator::Update() {
    Engine::Camera* camera = mainCamera ? mainCamera.Get() : Engine::Camera::Main();
    Engine::GameObject* target = currentTarget.Get();
    if (!camera || !target) return;
    const auto width = static_cast<float>(Engine::Screen::Width()), height = static_cast<float>(Engine::Screen::Height());
    noClampPosition = camera->WorldToScreenPoint(target->GetTransform().Position() + offset);
    posX = ClampToBorder(noClampPosition.x, width, clampBorderSize.x);
    posY = ClampToBorder(noClampPosition.y, height, clampBorderSize.y);
    clampedPosition = {posX, posY, noClampPosition.z};
    // Screen y is flipped so that it grows downwards, and 57.29578 turns radians into degrees. A
    // point straight right of the middle gives 90 + 90 = 180. The clamped point is used even when
    // clampToScreen is off.
    angle = std::atan2(posX - screenMiddle.x, (height - posY) - screenMiddle.y) * 57.29578f + 90;
    // A screen-space element's transform reads and writes screen pixels.
    Engine::Transform& marker = GetGameObject().GetTransform();
    const Engine::Vec3 at = clampToScreen ? clampedPosition : noClampPosition;
    marker.SetPosition({at.x, at.y, 0});
    marker.SetRotation(Engine::Math::FromEuler({0, 0, angle}));
}
