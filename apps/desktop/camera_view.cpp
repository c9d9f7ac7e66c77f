#include "apps/desktop/camera_view.h"

#include "platform/engine/game_object.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Desktop {
namespace {

constexpr float kFieldOfView = 60;
constexpr float kNear = 0.3f;
constexpr float kFar = 1000;

// Our world looks down +Z; OpenGL's eye space looks down −Z.
Engine::Mat4 ViewOf(const Engine::Transform& eye) {
    Engine::Mat4 pose = glm::translate(Engine::Mat4(1), eye.Position()) * glm::mat4_cast(eye.Rotation());
    return glm::scale(Engine::Mat4(1), {1, 1, -1}) * glm::inverse(pose);
}

}  // namespace

std::vector<CameraView> CollectViews(int width, int height) {
    Engine::GameObject* eye = Engine::GameObject::FindWithTag("MainCamera");
    if (!eye || height <= 0) return {};
    CameraView view;
    view.view = ViewOf(eye->GetTransform());
    view.projection = glm::perspective(glm::radians(kFieldOfView), static_cast<float>(width) / height, kNear, kFar);
    view.position = eye->GetTransform().Position();
    return {view};
}

}  // namespace Desktop
