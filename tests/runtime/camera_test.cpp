/*
 * Checks camera conversions between world, screen, viewport and clip space, the choice and order
 * of cameras, the Screen settings and plane raycasts. Camera tests build their cameras in a fresh
 * World through MakeCamera and count on a screen of 1280 by 720 pixels, with its origin at the
 * bottom left and depth carried in z. Round trips show that the conversions undo each other; the
 * tests with fixed numbers are needed besides, since two matching errors would cancel out in a
 * round trip.
 */
#include "platform/camera.h"
#include "platform/engine.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace Engine;

namespace {

// Compares axis by axis, so a failure names the component that is off. The tolerance is absolute,
// not relative to the size of the values.
void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public ::testing::Test {
protected:
    // The default tag makes the camera a candidate for Camera::Main; pass another to keep it out.
    // Tag and pose are set before the component is added.
    Camera& MakeCamera(const Vec3& position, const Vec3& euler, const char* tag = "MainCamera") {
        GameObject* object = GameObject::Create("camera");
        object->SetTag(tag);
        object->GetTransform().SetPosition(position);
        object->GetTransform().SetEulerAngles(euler);
        return *object->AddComponent<Camera>();
    }
    World world;
};

// The viewport is in fractions of the screen: {0.25, 0.5, 0.5, 0.5} covers pixels 320 to 960
// across and 360 to 720 up.
struct Pose {
    const char* name;
    Vec3 position, euler;
    Rect viewport;
};
void PrintTo(const Pose& c, std::ostream* os) { *os << c.name; }

class CameraRoundTrip : public CameraTest, public ::testing::WithParamInterface<Pose> {};

TEST_P(CameraRoundTrip, ScreenWorldAndViewportPointsRoundTrip) {
    Camera& camera = MakeCamera(GetParam().position, GetParam().euler);
    camera.Rect = GetParam().viewport;
    // Both screen corners, a point off centre and the centre close up. With the quarter viewport
    // some of these lie outside the camera's area and must convert all the same.
    for (Vec3 screen : {Vec3{0, 0, 5}, Vec3{1280, 720, 5}, Vec3{300, 500, 12}, Vec3{640, 360, 0.5f}}) {
        Vec3 world = camera.ScreenToWorldPoint(screen);
        ExpectNear(camera.WorldToScreenPoint(world), screen);
        Vec3 viewport = camera.ScreenToViewportPoint(screen);
        ExpectNear(camera.ViewportToWorldPoint(viewport), world);
        ExpectNear(camera.ViewportToScreenPoint(viewport), screen);
        // Depth is the distance in front of the camera along its forward axis.
        EXPECT_NEAR(glm::dot(world - camera.GetTransform().Position(), camera.GetTransform().Forward()), screen.z, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Poses, CameraRoundTrip,
                         ::testing::Values(Pose{"AtOrigin", {0, 0, 0}, {0, 0, 0}, {0, 0, 1, 1}},
                                           Pose{"PitchedAndTurned", {3, 2, -10}, {20, 45, 0}, {0, 0, 1, 1}},
                                           Pose{"RolledInAQuarterViewport", {-1, 5, 4}, {-30, 200, 15}, {0.25f, 0.5f, 0.5f, 0.5f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraTest, ScreenCornersSpanTheFrustumAtDepth) {
    Camera& camera = MakeCamera({0, 0, 0}, {0, 0, 0});
    camera.FieldOfView = 90;  // half height = depth
    float aspect = 1280.0f / 720.0f;
    EXPECT_FLOAT_EQ(camera.Aspect(), aspect);
    // At depth 10 the half height is 10 and the half width 10 * 16 / 9, about 17.8.
    ExpectNear(camera.ScreenToWorldPoint({0, 0, 10}), {-10 * aspect, -10, 10});
    ExpectNear(camera.ScreenToWorldPoint({1280, 720, 10}), {10 * aspect, 10, 10});
    ExpectNear(camera.WorldToScreenPoint({0, 0, 3}), {640, 360, 3});
    // Right and up in the world are right and up on the screen (bottom-left origin).
    Vec3 upRight = camera.WorldToScreenPoint({1, 1, 3});
    EXPECT_GT(upRight.x, 640);
    EXPECT_GT(upRight.y, 360);
}

TEST_F(CameraTest, GlMatricesAgreeWithScreenPoints) {
    Camera& camera = MakeCamera({3, 2, -10}, {20, 45, 0});
    Vec3 world{4, 1, -2};
    // World to view, then to clip space; dividing by w gives coordinates from -1 to 1. Mapped to
    // pixels, 0 becomes 0.5 * 1280 = 640, the middle of the screen.
    Vec4 clip = camera.ProjectionMatrix() * camera.WorldToCameraMatrix() * Vec4(world, 1);
    Vec3 ndc = Vec3(clip) / clip.w;
    Vec3 screen = camera.WorldToScreenPoint(world);
    EXPECT_NEAR((ndc.x * 0.5f + 0.5f) * 1280, screen.x, 1e-2f);
    EXPECT_NEAR((ndc.y * 0.5f + 0.5f) * 720, screen.y, 1e-2f);
    // Strictly inside the depth range, so the point lies between the near and far planes.
    EXPECT_GT(ndc.z, -1);
    EXPECT_LT(ndc.z, 1);
    // View space looks down −Z.
    Vec4 view = camera.WorldToCameraMatrix() * Vec4(camera.GetTransform().Position() + camera.GetTransform().Forward(), 1);
    ExpectNear(Vec3(view), {0, 0, -1});
}

TEST_F(CameraTest, ScreenPointToRayStartsOnTheNearPlaneAndPassesThroughThePoint) {
    Camera& camera = MakeCamera({1, 2, 3}, {10, -30, 0});
    Ray centre = camera.ScreenPointToRay({640, 360, 0});
    ExpectNear(centre.direction, camera.GetTransform().Forward());
    // The ray starts at the near plane and not at the camera's position.
    ExpectNear(centre.origin, camera.GetTransform().Position() + camera.GetTransform().Forward() * camera.NearClipPlane);

    Vec3 target = camera.ScreenToWorldPoint({100, 650, 25});
    Ray ray = camera.ScreenPointToRay({100, 650, 0});
    EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5f);
    // Only directions are compared: the depth of 25 is measured along the forward axis, so the way
    // to an off-centre target is longer than that.
    Vec3 toTarget = glm::normalize(target - ray.origin);
    ExpectNear(toTarget, ray.direction);
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    // Created first but with another tag, so it must be passed over in favour of the tagged
    // cameras.
    Camera& other = MakeCamera({}, {}, "Untagged");
    Camera& first = MakeCamera({}, {});
    Camera& second = MakeCamera({}, {});
    EXPECT_EQ(Camera::Main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &second);
    // Once enabled again, the first camera takes its old place back: creation order decides, not
    // the order of enabling.
    first.SetEnabled(true);
    EXPECT_EQ(Camera::Main(), &first);
    // Deactivating the object must count the same as disabling the camera.
    first.GetGameObject().SetActive(false);
    second.GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    // The list leaves out inactive cameras but doesn't look at the tag.
    EXPECT_EQ(Camera::AllCameras(), std::vector<Camera*>{&other});
}

TEST_F(CameraTest, AllCamerasSortByDepthKeepingCreationOrderOnTies) {
    Camera& a = MakeCamera({}, {});
    Camera& b = MakeCamera({}, {});
    Camera& c = MakeCamera({}, {});
    a.Depth = 1;
    b.Depth = -1;
    c.Depth = 1;
    // Depth -1 comes first; a and c tie at 1 and stay in the order they were made.
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{&b, &a, &c}));
}

TEST_F(CameraTest, ScreenSettingsAndRefusals) {
    EXPECT_EQ(Screen::Width(), 1280);
    EXPECT_EQ(Screen::Height(), 720);
    EXPECT_EQ(Screen::Dpi(), 0);
    Screen::SetSize(800, 600);
    Screen::SetSize(0, 600);  // refused
    // One bad dimension refuses the whole call, so both values stay as the earlier call set them.
    EXPECT_EQ(Screen::Width(), 800);
    EXPECT_EQ(Screen::Height(), 600);
    Screen::SetDpi(-3);
    EXPECT_EQ(Screen::Dpi(), 0);
    // Names are matched in lower case with spaces; a name that isn't known gives Unknown.
    Screen::SetOrientation(Screen::OrientationFromName("portrait upside down"));
    EXPECT_EQ(Screen::Orientation(), DeviceOrientation::PortraitUpsideDown);
    EXPECT_EQ(Screen::OrientationFromName("sideways"), DeviceOrientation::Unknown);
}

// The distance is checked for misses too: negative when the plane lies behind the ray, 0 when the
// two are parallel.
struct PlaneCase {
    const char* name;
    Plane plane;
    Ray ray;
    bool hits;
    float enter;
};
void PrintTo(const PlaneCase& c, std::ostream* os) { *os << c.name; }

class PlaneRaycast : public ::testing::TestWithParam<PlaneCase> {};

TEST_P(PlaneRaycast, AnswersHitAndDistance) {
    const PlaneCase& c = GetParam();
    // A value no row expects, so the 0 of the parallel case proves that Raycast wrote it.
    float enter = -99;
    EXPECT_EQ(c.plane.Raycast(c.ray, enter), c.hits);
    EXPECT_NEAR(enter, c.enter, 1e-4f);
    if (c.hits) {
        // Cross-check: going that far along the ray must end on the plane.
        EXPECT_NEAR(c.plane.GetDistanceToPoint(c.ray.GetPoint(enter)), 0, 1e-4f);
    }
}

// Distances are in world units because the ray's direction is normalized: the slanted ray drops 3
// at 45 degrees, giving 3 * sqrt(2) = 4.242641, and the direction {0, 0, 2} still takes 10 to
// reach z = 10, not 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlaneRaycast,
    ::testing::Values(PlaneCase{"DownOntoGround", Plane({0, 1, 0}, Vec3{0, 0, 0}), Ray({0, 5, 0}, {0, -1, 0}), true, 5},
                      PlaneCase{"SlantedOntoRaisedGround", Plane({0, 1, 0}, Vec3{0, 2, 0}), Ray({0, 5, 0}, {1, -1, 0}), true, 4.242641f},
                      PlaneCase{"FacingAwayIsBehind", Plane({0, 1, 0}, Vec3{0, 0, 0}), Ray({0, 5, 0}, {0, 1, 0}), false, -5},
                      PlaneCase{"ParallelNeverMeets", Plane({0, 1, 0}, Vec3{0, 0, 0}), Ray({0, 5, 0}, {1, 0, 0}), false, 0},
                      PlaneCase{"FromBelowThroughXyPlane", Plane({0, 0, 1}, Vec3{0, 0, 10}), Ray({1, 1, 0}, {0, 0, 2}), true, 10}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
