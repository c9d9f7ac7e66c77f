/*
 * Keeps the enabled cameras of the current world and converts points between world, viewport and
 * screen space. OnEnable and OnDisable add and remove a camera in CameraSet, which Main and
 * AllCameras read. The conversions meet in viewport space, 0 to 1 across the camera's PixelRect,
 * with z carrying the distance along the view direction, so a point can go to the screen and back.
 * They use FieldOfView and Aspect directly instead of the matrices, so a change to the projection
 * has to be made in both places.
 */
#include "platform/camera.h"

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/world.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// The enabled cameras, in creation order.
class CameraSet : public Subsystem {
public:
    // Finds the place by binary search, so a camera that is disabled and enabled again returns to
    // its old position. Adding it twice changes nothing.
    void Add(Camera& camera) {
        auto at = std::lower_bound(_cameras.begin(), _cameras.end(), &camera, ByCreation);
        if (at == _cameras.end() || *at != &camera) _cameras.insert(at, &camera);
    }
    void Remove(Camera& camera) { std::erase(_cameras, &camera); }
    const std::vector<Camera*>& Cameras() const { return _cameras; }

private:
    static bool ByCreation(const Camera* a, const Camera* b) { return a->CreationIndex() < b->CreationIndex(); }
    std::vector<Camera*> _cameras;
};

long long g_nextCameraIndex = 0;

// GL view space looks down −Z while our world looks down +Z.
const Mat4 kFlipZ = glm::scale(Mat4(1), Vec3{1, 1, -1});

}  // namespace

ZS_REGISTER_COMPONENT(Camera);

Camera::Camera() : _creationIndex(g_nextCameraIndex++) {}

void Camera::Fields(FieldVisitor& v) {
    ZS_FIELD(v, FieldOfView);
    ZS_FIELD(v, NearClipPlane);
    ZS_FIELD(v, FarClipPlane);
    ZS_FIELD(v, ClearFlags);
    ZS_FIELD(v, BackgroundColor);
    ZS_FIELD(v, CullingMask);
    ZS_FIELD(v, Depth);
    ZS_FIELD(v, Rect);
    ZS_FIELD(v, Fog);
}

void Camera::OnEnable() { World::Current().Get<CameraSet>().Add(*this); }
void Camera::OnDisable() { World::Current().Get<CameraSet>().Remove(*this); }

// With several tagged cameras enabled the one created first wins, whatever its Depth; with none
// the result is null.
Camera* Camera::Main() {
    for (Camera* camera : World::Current().Get<CameraSet>().Cameras())
        if (camera->CompareTag("MainCamera")) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> cameras;
    AllCameras(cameras);
    return cameras;
}

// Replaces what the caller's vector held and sorts that copy, since CameraSet needs its own list
// left in creation order. The stable sort keeps that order among equal depths.
void Camera::AllCameras(std::vector<Camera*>& cameras) {
    cameras = World::Current().Get<CameraSet>().Cameras();
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->Depth < b->Depth; });
}

// A Rect from 0.5 to 1.5 across a 1280-wide screen covers pixels 640 to 1280, so its width is 640
// rather than 1280.
Engine::Rect Camera::PixelRect() const {
    float w = static_cast<float>(Screen::Width());
    float h = static_cast<float>(Screen::Height());
    // The viewport is clipped to the screen, as a renderer would draw it.
    float xMin = std::clamp(Rect.XMin(), 0.0f, 1.0f), xMax = std::clamp(Rect.XMax(), 0.0f, 1.0f);
    float yMin = std::clamp(Rect.YMin(), 0.0f, 1.0f), yMax = std::clamp(Rect.YMax(), 0.0f, 1.0f);
    return Engine::Rect::MinMax(xMin * w, yMin * h, xMax * w, yMax * h);
}

int Camera::PixelWidth() const { return static_cast<int>(std::lround(PixelRect().width)); }
int Camera::PixelHeight() const { return static_cast<int>(std::lround(PixelRect().height)); }

float Camera::Aspect() const {
    Engine::Rect pixels = PixelRect();
    return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

Mat4 Camera::ProjectionMatrix() const {
    return glm::perspective(glm::radians(FieldOfView), Aspect(), NearClipPlane, FarClipPlane);
}

// Read from right to left: flip z, rotate, then move. The transform's scale is not applied.
Mat4 Camera::CameraToWorldMatrix() const {
    const Transform& transform = GetTransform();
    return glm::translate(Mat4(1), transform.Position()) * glm::mat4_cast(transform.Rotation()) * kFlipZ;
}

Mat4 Camera::WorldToCameraMatrix() const { return glm::inverse(CameraToWorldMatrix()); }

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    const Transform& transform = GetTransform();
    Vec3 local = glm::inverse(transform.Rotation()) * (world - transform.Position());
    // A point level with the camera has no finite projection, so the centre stands in for it.
    if (std::abs(local.z) < 1e-12f) return {0.5f, 0.5f, 0};
    float halfHeight = std::tan(glm::radians(FieldOfView) * 0.5f);
    float halfWidth = halfHeight * Aspect();
    // At a field of view of 90 halfHeight is 1, so a point 1 up and 2 ahead has ndc.y 0.5 and
    // viewport y 0.75. Behind the camera z is negative, which mirrors x and y, so a caller has to
    // look at the returned z to tell.
    Vec2 ndc{local.x / (local.z * halfWidth), local.y / (local.z * halfHeight)};
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
    float halfHeight = std::tan(glm::radians(FieldOfView) * 0.5f);
    float halfWidth = halfHeight * Aspect();
    Vec3 local{(viewport.x * 2 - 1) * halfWidth * viewport.z, (viewport.y * 2 - 1) * halfHeight * viewport.z, viewport.z};
    const Transform& transform = GetTransform();
    return transform.Position() + transform.Rotation() * local;
}

Vec3 Camera::ScreenToViewportPoint(const Vec3& screen) const {
    Engine::Rect pixels = PixelRect();
    if (pixels.width <= 0 || pixels.height <= 0) return {0, 0, screen.z};
    return {(screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height, screen.z};
}

Vec3 Camera::ViewportToScreenPoint(const Vec3& viewport) const {
    Engine::Rect pixels = PixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(const Vec3& viewport) const {
    // The ray starts on the near plane, not at the camera, so distances along it count from there.
    Vec3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, NearClipPlane});
    return Ray(onNear, onNear - GetTransform().Position());
}

Ray Camera::ScreenPointToRay(const Vec3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

}  // namespace Engine
