/*
 * Copies each camera that is active in the hierarchy into plain values for drawing. CollectViews
 * keeps the order AllCameras gives, which settles whose picture lies over whose.
 */
#include "apps/desktop/camera_view.h"

#include "platform/camera.h"
#include "platform/engine/game_object.h"

#include <cmath>

namespace Desktop {
namespace {

CameraView ViewOf(const Engine::Camera& camera) {
    CameraView view;
    view.view = camera.WorldToCameraMatrix();
    view.projection = camera.ProjectionMatrix();
    view.position = camera.GetTransform().Position();
    view.rotation = camera.GetTransform().Rotation();
    // Without a sky of our own, a sky clears to the background colour.
    view.clearColor = camera.ClearFlags == Engine::CameraClearFlags::Skybox ||
                      camera.ClearFlags == Engine::CameraClearFlags::SolidColor;
    // A mode other than the three named here keeps the colour but clears the depth, so this
    // camera's objects land on top of the earlier picture.
    view.clearDepth = camera.ClearFlags != Engine::CameraClearFlags::Nothing;
    view.background = camera.BackgroundColor;
    view.fog = camera.Fog;
    view.cullingMask = static_cast<unsigned>(camera.CullingMask);
    Engine::Rect pixels = camera.PixelRect();
    // Rounded rather than cut off, so a width of 959.6 gives 960 and not 959.
    view.x = static_cast<int>(std::lround(pixels.x));
    view.y = static_cast<int>(std::lround(pixels.y));
    view.width = static_cast<int>(std::lround(pixels.width));
    view.height = static_cast<int>(std::lround(pixels.height));
    return view;
}

}  // namespace

void CollectViews(std::vector<CameraView>& views, std::vector<Engine::Camera*>& cameras) {
    views.clear();
    Engine::Camera::AllCameras(cameras);
    for (Engine::Camera* camera : cameras)
        if (camera->GetGameObject().ActiveInHierarchy()) views.push_back(ViewOf(*camera));
}

}  // namespace Desktop
