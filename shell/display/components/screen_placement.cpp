/*
 * Places objects by the main camera's view: one component sets a single world coordinate from a
 * screen corner at start, the other takes over the camera's x and y on each update. Both leave the
 * object where it is when there is no main camera.
 */
#include "shell/display/components/screen_placement.h"

#include "platform/camera.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"

namespace Keelwork::Display::Components {

ZS_REGISTER_COMPONENT(AlignScreenBounds);
ZS_REGISTER_COMPONENT(CenterInCamera);

void AlignScreenBounds::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, Border);
    ZS_FIELD(v, Offset);
}

void AlignScreenBounds::Start() {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return;
    // Screen points run from (0, 0) at the bottom left to (width, height) at the top right, so two
    // corners give all four edges.
    const Engine::Vec3 bottomLeft = camera->ScreenToWorldPoint({0, 0, 0});
    const Engine::Vec3 topRight = camera->ScreenToWorldPoint(
        {static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height()), 0});
    Engine::Transform& transform = GetGameObject().GetTransform();
    Engine::Vec3 position = transform.Position();
    // Offset is added along the positive axis whatever the border: with the top edge at y = 5, an
    // Offset of -1 gives 4, inside the view, while the bottom and left edges need a positive one
    // to move inwards.
    switch (Border) {
        case BorderType::Top: position.y = topRight.y + Offset; break;
        case BorderType::Bottom: position.y = bottomLeft.y + Offset; break;
        case BorderType::Left: position.x = bottomLeft.x + Offset; break;
        case BorderType::Right: position.x = topRight.x + Offset; break;
    }
    transform.SetPosition(position);
}

void CenterInCamera::Update() {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return;
    const Engine::Vec3 cameraPosition = camera->GetGameObject().GetTransform().Position();
    Engine::Transform& transform = GetGameObject().GetTransform();
    transform.SetPosition({cameraPosition.x + Offset.x, cameraPosition.y + Offset.y, transform.Position().z + Offset.z});
}

}  // namespace Keelwork::Display::Components
