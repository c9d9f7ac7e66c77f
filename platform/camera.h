#pragma once
// Cameras and the screen they draw to.
//
// Screen points are pixels with the origin at the bottom left and z the
// distance in front of the camera along its forward axis; viewport points are
// the same normalised to 0..1 over the camera's rectangle. (The immediate-mode
// GUI alone uses a top-left origin.) The world is +Z forward; the matrices
// handed to the renderer follow the GL convention (view space looks down −Z,
// clip depth −1..1).

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/geometry.h"
#include "platform/render/fog.h"

#include <string_view>
#include <vector>

namespace Engine {

enum class CameraClearFlags { Skybox = 0, SolidColor = 1, DepthOnly = 2, Nothing = 3 };

class Camera : public Behaviour {
    ZS_COMPONENT(Camera)
public:
    float FieldOfView = 60;  // vertical, degrees
    float NearClipPlane = 0.3f;
    float FarClipPlane = 1000;
    CameraClearFlags ClearFlags = CameraClearFlags::Skybox;
    Color BackgroundColor{0.19f, 0.30f, 0.47f, 1};
    int CullingMask = -1;  // layers drawn, one bit per layer
    float Depth = 0;       // higher draws later (on top)
    Engine::Rect Rect{0, 0, 1, 1};  // viewport, normalised to the screen
    FogSettings Fog;                // none unless a scene asks for it

    Camera();
    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    // The first enabled camera (in creation order) on an object tagged
    // "MainCamera", or none.
    static Camera* Main();
    // Every enabled camera, lowest depth first (ties in creation order).
    static std::vector<Camera*> AllCameras();
    // The same into `cameras` (emptied first, its storage kept), for a caller every frame.
    static void AllCameras(std::vector<Camera*>& cameras);

    float Aspect() const;             // width / height of PixelRect()
    Engine::Rect PixelRect() const;   // the viewport in screen pixels
    int PixelWidth() const;
    int PixelHeight() const;

    Mat4 ProjectionMatrix() const;
    Mat4 WorldToCameraMatrix() const;  // the view matrix
    Mat4 CameraToWorldMatrix() const;

    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
    Vec3 ScreenToViewportPoint(const Vec3& screen) const;
    Vec3 ViewportToScreenPoint(const Vec3& viewport) const;
    // From the near plane through the screen point, away from the camera.
    Ray ScreenPointToRay(const Vec3& screen) const;
    Ray ViewportPointToRay(const Vec3& viewport) const;

    // Keeps cameras made in the same frame in a fixed order.
    long long CreationIndex() const { return _creationIndex; }

private:
    long long _creationIndex;
};

// Orientation of the device holding the screen.
enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

// The screen of the current world: 1280 × 720 until the host says otherwise.
// The desktop app and the simulator set it; game code reads it.
class Screen {
public:
    static int Width();
    static int Height();
    static float Dpi();  // 0 when unknown
    static DeviceOrientation Orientation();

    static void SetSize(int width, int height);  // a non-positive size is refused
    static void SetDpi(float dpi);
    static void SetOrientation(DeviceOrientation orientation);
    // "portrait", "portrait upside down", "landscape left", "landscape right",
    // "face up", "face down"; anything else is Unknown with a warning.
    static DeviceOrientation OrientationFromName(std::string_view name);
};

}  // namespace Engine
