/*
 * Awake builds the whole background once: it takes the gradient's layer away from the main camera,
 * then creates a camera that draws only that layer and a plane for it to draw. Later changes to
 * the fields do not reach the plane.
 */
#include "shell/display/components/gradient_background.h"

#include "platform/camera.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/log.h"
#include "platform/render.h"

#include <algorithm>
#include <memory>

namespace Keelwork::Display::Components {

ZS_REGISTER_COMPONENT(GradientBackground);

namespace {

// 0 and 1 of the view's height map to ±tan(30°) at distance 1: the edges
// of a 60° vertical view.
float ViewHeight(float normalised) { return normalised * 1.154f - 0.577f; }

}  // namespace

void GradientBackground::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, TopColor);
    ZS_FIELD(v, BottomColor);
    ZS_FIELD(v, Shader);
    ZS_FIELD(v, GradientLayer);
    ZS_FIELD(v, NormalisedTop);
    ZS_FIELD(v, NormalisedBottom);
}

void GradientBackground::Awake() {
    // Keeps the shift below within the 32 bits of a mask; layer 7 gives 128.
    GradientLayer = std::clamp(GradientLayer, 0, 31);
    auto* camera = GetComponent<Engine::Camera>();
    if (!camera) {
        Engine::Log::Error("You must attach a GradientBackground script to the same gameobject as a Camera");
        return;
    }
    const int layerBit = 1 << GradientLayer;
    camera->ClearFlags = Engine::CameraClearFlags::DepthOnly;
    camera->CullingMask &= ~layerBit;

    Engine::GameObject* gradientCamera = Engine::GameObject::Create("Gradient Cam");
    auto* behind = gradientCamera->AddComponent<Engine::Camera>();
    // One step lower in depth draws first, so the main camera paints over the gradient.
    behind->Depth = camera->Depth - 1;
    behind->CullingMask = layerBit;

    const float top = ViewHeight(NormalisedTop), bottom = ViewHeight(NormalisedBottom);
    auto mesh = std::make_shared<Engine::Mesh>();
    // At distance 1 a normalised 1 becomes 0.577 and 0 becomes -0.577; the width of 200 overfills
    // wide views.
    mesh->SetVertices({{-100, top, 1}, {100, top, 1}, {-100, bottom, 1}, {100, bottom, 1}});
    mesh->SetColors({TopColor, TopColor, BottomColor, BottomColor});
    // Both triangles wind the same way, so they face the same side.
    mesh->SetTriangles({0, 1, 2, 1, 3, 2});

    Engine::GameObject* plane = Engine::GameObject::Create("Gradient Plane");
    plane->SetLayer(GradientLayer);
    auto* renderer = plane->AddComponent<Engine::MeshRenderer>();
    renderer->SetMesh(std::move(mesh));
    renderer->Unlit = true;
}

}  // namespace Keelwork::Display::Components
