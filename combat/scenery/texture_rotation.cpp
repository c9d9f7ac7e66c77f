/*
 * Goes through the targets on each GUI pass and draws the texture at the screen's centre, turned
 * by ScreenArrow::Angle, for those behind the main camera. The fields pos, rect, pivot and angle
 * are working values, overwritten for each arrow drawn.
 */
#include "combat/scenery/texture_rotation.h"

#include "combat/scenery/screen_arrow.h"
#include "platform/camera.h"
#include "platform/engine/registry.h"
#include "platform/gui.h"
#include "platform/physics.h"

ZS_REGISTER_COMPONENT(TextureRotation);

void TextureRotation::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, target);
    ZS_FIELD(v, texture);
    ZS_FIELD(v, size);
    ZS_FIELD(v, angle);
    ZS_FIELD(v, pos);
    ZS_FIELD(v, rect);
    ZS_FIELD(v, pivot);
}

bool TextureRotation::ColliderEnabled(const Engine::GameObject& target) {
    // The collider is looked for on the topmost parent, so a target may be a child part of the
    // object whose collider counts.
    const Engine::GameObject* root = &target;
    while (root->Parent()) root = root->Parent();
    const auto* collider = root->GetComponent<Engine::Collider>();
    return collider && collider->Enabled();
}

void TextureRotation::OnGUI() {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return;
    const Engine::Transform& view = camera->GetGameObject().GetTransform();
    for (const auto& ref : target) {
        const Engine::GameObject* object = ref.Get();
        if (!object || !ColliderEnabled(*object)) continue;
        const Engine::Vec3 position = object->GetTransform().Position();
        // The second vector runs from target to camera. With the camera at the origin and forward
        // (0, 0, 1), a target at z -5 gives 5 and is drawn, while one at z 5 gives -5 and is
        // skipped.
        if (glm::dot(view.Forward(), view.Position() - position) <= 0) continue;  // only targets behind
        pos = {static_cast<float>(Engine::Screen::Width()) / 2, static_cast<float>(Engine::Screen::Height()) / 2};
        rect = {pos.x - size.x / 2, pos.y - size.y / 2, size.x, size.y};
        pivot = pos;
        angle = ScreenArrow::Angle(*camera, position);
        // The matrix is put back after each arrow, or the next one would be turned by this angle
        // as well.
        const Engine::Mat4 saved = Engine::GUI::Matrix();
        Engine::GUIUtility::RotateAroundPivot(angle, pivot);
        Engine::GUI::DrawTexture(rect, texture);
        Engine::GUI::SetMatrix(saved);
    }
}
