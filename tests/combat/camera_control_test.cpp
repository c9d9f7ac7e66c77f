// The player's camera on the kit's player template: angles, the landing dip,
// third person behind a wall, the toggle there and back, and a frame that
// allocates nothing.

#include "bench/support/allocation_count.h"
#include "combat/camera/camera_control.h"
#include "combat/camera/fov_change.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/kit/kit_ironsights.h"
#include "platform/kit/kit_input.h"
#include "platform/kit/kit_mouse_look.h"
#include "platform/kit/kit_player.h"
#include "platform/kit/kit_visible_body.h"
#include "platform/kit/kit_walker.h"
#include "platform/kit/kit_weapons.h"
#include "platform/physics.h"
#include "platform/render/mesh_renderer.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Engine;

namespace {

constexpr float kFrame = 1.0f / 60;

// A floor, the kit's player standing at the origin looking along +z, and its camera.
class CameraControlTest : public ::testing::Test {
protected:
    // The floor goes in first, its top at y = 0, so the player starts 0.02 above solid ground. The
    // main camera is looked up only once the body is active, and the fatal assertions end the
    // set-up before a null pointer is used.
    void SetUp() override {
        Box({0, -0.5f, 0}, {60, 1, 60});
        GameObject* original = LoadTemplate("Kit/Player");
        ASSERT_NE(original, nullptr);
        GameObject* body = Instantiate(*original, {0, 0.02f, 0}, Quat(1, 0, 0, 0));
        body->SetActive(true);
        player = body->GetComponent<Kit::KitPlayer>();
        walker = body->GetComponent<Kit::KitWalker>();
        visibleBody = body->GetComponent<Kit::KitVisibleBody>();
        look = body->GetComponentInChildren<Kit::KitMouseLook>();
        ASSERT_NE(Camera::Main(), nullptr);
        control = Camera::Main()->GetComponent<CameraControl>();
        ASSERT_NE(control, nullptr);
        Seconds(1.2f);  // past the first second's fast roll return
    }

    static GameObject* Box(Vec3 at, Vec3 size) {
        GameObject* box = GameObject::Create("Box");
        box->SetLayer(Layers::WorldCollision);
        box->GetTransform().SetPosition(at);
        box->GetTransform().SetLocalScale(size);
        box->AddComponent<BoxCollider>();
        return box;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(kFrame);
    }
    // Rounds to the nearest whole frame, since a plain cast could lose one when the division falls
    // just short: 1.2 seconds is 72 frames.
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }
    // The camera toggle held for `seconds`, then let go.
    void Toggle(float seconds = kFrame) {
        // The key stays down while the frames run, and one more frame runs after the release so
        // that the control sees it go up. The default of one frame makes a tap.
        Input::FeedKeyEvent(KeyCode::V, true);
        Seconds(seconds);
        Input::FeedKeyEvent(KeyCode::V, false);
        Frames(1);
    }
    Vec3 CameraPosition() const { return control->GetTransform().Position(); }
    float DistanceFromHead() const { return glm::distance(CameraPosition(), control->FollowPoint()); }

    // The world owns the objects; the pointers below are borrowed from it and are valid only while
    // it lives.
    World world;
    Kit::KitPlayer* player = nullptr;
    Kit::KitWalker* walker = nullptr;
    Kit::KitVisibleBody* visibleBody = nullptr;
    Kit::KitMouseLook* look = nullptr;
    CameraControl* control = nullptr;
};

TEST(CameraClampAngleTest, ReducesModulo360KeepingTheSignThenClamps) {
    struct Case {
        float angle, min, max, expected;
    };
    // Whole turns come off first and the sign stays: 725 becomes 5, and -725 becomes -5 rather
    // than 355. A value that is not finite counts as 0 before the clamp, so infinity gives 10
    // where the range starts at 10.
    const Case cases[] = {
        {30, -25, 85, 30},     {100, -25, 85, 85},   {-40, -25, 85, -25}, {370, -360, 360, 10},
        {-370, -360, 360, -10}, {725, -360, 360, 5},  {-725, -25, 85, -5}, {360, -25, 85, 0},
        {std::numeric_limits<float>::quiet_NaN(), -25, 85, 0},
        {std::numeric_limits<float>::infinity(), 10, 85, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " in " << c.min << ".." << c.max);
        EXPECT_NEAR(CameraControl::ClampAngle(c.angle, c.min, c.max), c.expected, 1e-4f);
    }
}

TEST(CameraSettingsTest, BadSettingsAreWarnedAndReplacedAndACameraWithoutAPlayerStaysPut) {
    World world;
    LogCapture log;
    GameObject* lone = GameObject::Create("Lone Camera");
    lone->AddComponent<Camera>();
    auto* stray = lone->AddComponent<CameraControl>();
    GameObject* original = LoadTemplate("Kit/Player");
    ASSERT_NE(original, nullptr);
    GameObject* body = Instantiate(*original);
    auto* control = body->GetComponentInChildren<CameraControl>(true);
    ASSERT_NE(control, nullptr);
    // Both settings are spoilt before the body is activated, so the control meets them when it
    // starts. Changed later, they might miss its check.
    control->minZoom = 12;
    control->sphereSizeTpCol = -1;
    body->SetActive(true);
    for (int i = 0; i < 3; ++i) world.Step(kFrame);

    EXPECT_FALSE(stray->Enabled());
    // The error belongs to the camera without a player, which is also switched off; the two
    // warnings are one for each bad setting. Three steps have run, so a message repeated each
    // frame would raise these counts.
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Warnings().size(), 2u) << "once each, not every frame";
    // A minimum above the maximum is brought down to the maximum, which leaves a valid range of a
    // single distance.
    EXPECT_FLOAT_EQ(control->minZoom, control->maxZoom);
    EXPECT_FLOAT_EQ(control->sphereSizeTpCol, 0.3f);
}

TEST_F(CameraControlTest, FirstPersonSitsAtTheHeadAndTheKitNoLongerBobsTheRig) {
    EXPECT_FALSE(control->thirdPersonActive);
    EXPECT_LT(DistanceFromHead(), 0.01f);
    EXPECT_FALSE(look->viewBob) << "the camera bobs; a second bob on the rig would double it";
    // Walking bobs the view, within limits; the eyes never trail behind the head (into the torso).
    player->GetComponent<Kit::KitInput>()->SetScriptedMove(Vec2(0, 1));
    // The forward vector's y is the sine of the pitch, so a negative value is a view tipped down.
    // The limit of -0.05 is close to 3 degrees.
    float lowest = 0;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        EXPECT_LT(DistanceFromHead(), 0.01f);
        lowest = std::min(lowest, control->GetTransform().Forward().y);
    }
    EXPECT_LT(lowest, -0.001f) << "no bob while walking";
    EXPECT_GT(lowest, -0.05f) << "a bob of more than a few degrees";
    player->GetComponent<Kit::KitInput>()->SetScriptedMove(std::nullopt);

    // A step up is eased: the eyes rise after the head, and catch up.
    Box({0, 0.1f, 2}, {4, 0.2f, 2});
    // The step reaches from z = 1 to z = 3 with its top at 0.2, so the player starts just in front
    // of it. The second of standing still lets the view settle, so that any lag measured
    // afterwards comes from the climb.
    walker->Teleport({0, 0.02f, 0.5f});
    Seconds(1);
    player->GetComponent<Kit::KitInput>()->SetScriptedMove(Vec2(0, 1));
    float trailed = 0;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        // Positive while the eyes are still below the head. The maximum is kept because the lag
        // fades again within the sampled frames.
        trailed = std::max(trailed, control->FollowPoint().y - CameraPosition().y);
    }
    player->GetComponent<Kit::KitInput>()->SetScriptedMove(std::nullopt);
    EXPECT_GT(trailed, 0.02f) << "the step up was not smoothed";
    Seconds(1);
    EXPECT_LT(DistanceFromHead(), 0.01f) << "the view did not catch up with the head";
}

TEST_F(CameraControlTest, ALandingDipsTheViewAndGunForHalfTheLandTimeAndIsLevelWithinIt) {
    auto* sights = player->GetComponentInChildren<Kit::KitIronsights>();
    walker->Teleport({0, 8, 0});  // long enough a fall that the teleport's pause is over
    // Read after the teleport, so the loop waits for the landing that ends this fall and not for
    // an earlier one.
    int landingsBefore = walker->Landings();
    while (walker->Landings() == landingsBefore) {
        Frames(1);
        // Turns a player that never lands into a failed test instead of an endless loop.
        ASSERT_LT(Time::FrameCount(), 600) << "never landed";
    }
    // Sampled each frame from the landing on: down for landTime / 2, back up, then level.
    std::vector<float> dip;
    for (int i = 0; i < 30; ++i) {
        // Stored before the frame is stepped, so index 0 is the landing frame itself and an index
        // times kFrame is the time since landing.
        dip.push_back(control->landValue);
        EXPECT_FLOAT_EQ(sights->jumpOffset, control->gunDown);
        Frames(1);
    }
    const auto deepest = std::min_element(dip.begin(), dip.end());
    const float deepestAt = static_cast<float>(deepest - dip.begin()) * kFrame;
    EXPECT_NEAR(deepestAt, control->landTime / 2, 2 * kFrame);
    // The view sinks at landAmt per second for half of landTime. With 0.1 and 0.3, for example,
    // the lowest value would be -0.015. The tolerance is two frames of that movement.
    EXPECT_NEAR(*deepest, -control->landAmt * control->landTime / 2, control->landAmt * 2 * kFrame);
    // The first frame that must be level: landTime in frames, rounded up, and one to spare. A
    // landTime of 0.33 is 19.8 frames, which gives 21.
    const int level = static_cast<int>(std::ceil(control->landTime / kFrame)) + 1;
    for (int i = level; i < static_cast<int>(dip.size()); ++i) EXPECT_EQ(dip[i], 0) << "frame " << i;
}

TEST_F(CameraControlTest, ThirdPersonBehindAWallPullsInShortOfItAndTheZoomStaysInItsLimits) {
    Toggle();
    ASSERT_TRUE(control->thirdPersonActive) << "a tap in first person enters third person at once";
    Seconds(1.5f);
    EXPECT_FLOAT_EQ(control->zoomDistance, control->maxZoom * 0.5f);
    EXPECT_NEAR(DistanceFromHead(), control->zoomDistance, 0.3f) << "open ground: the camera stands at the zoom";
    // The player looks along +z from the origin, so a camera behind the back has a negative z.
    EXPECT_LT(CameraPosition().z, -4) << "not behind the player";

    // A wall 2 m behind the player's back: the camera comes in to about 0.5 short of it.
    Box({0, 2, -2.5f}, {10, 4, 1});
    Seconds(1);
    // The near face of the box: its centre at -2.5 plus half its depth of 1. The two checks below
    // keep the camera between -1.8 and -1.
    const float wall = -2;
    EXPECT_GT(CameraPosition().z, wall + 0.2f) << "the camera went into or through the wall";
    EXPECT_LT(CameraPosition().z, wall + 1.0f) << "pulled in further than the wall asks";
    EXPECT_FLOAT_EQ(control->zoomDistance, control->maxZoom * 0.5f) << "the wall changes the distance, not the zoom";

    // However far the wheel turns, the zoom stays within its limits; the gun stays in hand.
    const Kit::KitWeapon* gun = player->Weapons()->CurrentWeapon();
    // The order matters: the first turn runs into the minimum and the second into the maximum, so
    // the last three notches start from the maximum. At 0.5 a notch they end at maxZoom - 1.5, as
    // checked after the loop.
    for (float notches : {1000.0f, -1000.0f, 3.0f}) {
        Input::FeedScroll(notches);
        Frames(1);
        EXPECT_GE(control->zoomDistance, control->minZoom);
        EXPECT_LE(control->zoomDistance, control->maxZoom);
    }
    EXPECT_FLOAT_EQ(control->zoomDistance, control->maxZoom - 1.5f);
    EXPECT_EQ(player->Weapons()->CurrentWeapon(), gun) << "the wheel zoomed and changed weapons too";
}

TEST_F(CameraControlTest, ThirdPersonLooksSteeplyDownFromAboveAndOnlyALittleUp) {
    Toggle();
    ASSERT_TRUE(control->thirdPersonActive);
    look->minimumPitch = -89;  // the kit's own limit would stop short of the camera's
    struct Case {
        float pitch;     // the kit's look, up +
        float expected;  // the view's pitch, up +: within −verticalMax .. −verticalMin
    } cases[] = {{-89, -85}, {-80, -80}, {-20, -20}, {60, 25}};
    // The view is held between -85 and 25: -89 and 60 are cut to those ends, while -80 and -20
    // pass unchanged.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch);
        look->SetView(0, c.pitch);
        Seconds(1.5f);
        const float viewPitch = glm::degrees(std::asin(control->GetTransform().Forward().y));
        EXPECT_NEAR(viewPitch, c.expected, 0.5f);
        // The limit is written back to the look as well. Otherwise the player would have to undo
        // the hidden excess before the view moved again.
        EXPECT_NEAR(look->pitch, c.expected, 0.01f) << "the look went on past the limit";
        if (c.expected < -45) {
            EXPECT_GT(CameraPosition().y, control->FollowPoint().y + 3) << "not above the player";
        }
    }
}

// The view's centre line must pass through the point however the orbit
// moved as it turned: the shoulder offset and the distance included.
TEST_F(CameraControlTest, LookAtPutsThePointOnTheViewsCentreLineInEitherView) {
    // Takes away the part of the offset that lies along the view, which leaves the distance from
    // the point to the centre line. A point behind the camera can also score 0, so the dot product
    // is checked separately below.
    auto missBy = [this](Vec3 point) {
        const Transform& view = control->GetTransform();
        const Vec3 to = point - view.Position();
        return glm::length(to - view.Forward() * glm::dot(to, view.Forward()));
    };
    const Vec3 points[] = {{0, 1.5f, 12}, {6, 1, 4}, {-9, 3, -2}, {2, 0.2f, -14}, {0.5f, 2, 3}};
    for (bool third : {false, true}) {
        if (third) {
            Toggle();
            Seconds(1.5f);
            ASSERT_TRUE(control->thirdPersonActive);
        }
        for (Vec3 point : points) {
            SCOPED_TRACE(testing::Message() << (third ? "third" : "first") << " person, point " << point.x << " "
                                            << point.y << " " << point.z);
            // Measured at once and again a frame later, because the control's own update could
            // still pull the view away from what LookAt set.
            ASSERT_TRUE(control->LookAt(point));
            EXPECT_LT(missBy(point), 0.01f);
            EXPECT_GT(glm::dot(point - control->GetTransform().Position(), control->GetTransform().Forward()), 0);
            Frames(1);
            EXPECT_LT(missBy(point), 0.02f) << "the next frame moved the view off it";
        }
    }
    EXPECT_FALSE(control->LookAt(control->FollowPoint())) << "a point inside the orbit has no view onto it";
}

TEST_F(CameraControlTest, AHoldOrbitsATapSwitchesBackThroughTheZoomToTheHead) {
    GameObject& weapon = *player->WeaponObject();
    // True only if every renderer of the weapon is enabled, so one hidden part is enough to count
    // it as not shown.
    auto weaponShown = [&weapon] {
        for (Renderer* renderer : weapon.GetComponentsInChildren<Renderer>())
            if (!renderer->Enabled()) return false;
        return true;
    };
    Toggle();
    Seconds(1);
    ASSERT_TRUE(control->thirdPersonActive);
    EXPECT_TRUE(look->thirdPerson);
    EXPECT_FALSE(visibleBody->showBody);
    EXPECT_FALSE(visibleBody->shadowsOnly) << "the body seen from outside";
    EXPECT_FALSE(weaponShown()) << "the first-person gun floats before a third-person camera";

    // Held: the view turns freely, and stays in third person once let go.
    Input::FeedKeyEvent(KeyCode::V, true);
    // Long enough to count as a hold, unlike the single frame of Toggle. Letting go after a hold
    // must not switch the view back.
    Seconds(0.4f);
    EXPECT_TRUE(control->rotating);
    Input::FeedKeyEvent(KeyCode::V, false);
    Frames(1);
    EXPECT_FALSE(control->rotating);
    EXPECT_TRUE(control->thirdPersonActive);

    look->yaw = 90;  // the player turned while outside
    Toggle();
    // The way back is gradual: third person stays active while the camera zooms in, and the loop
    // below gives it up to 120 frames, two seconds, to finish.
    EXPECT_TRUE(control->tpSwitching);
    float closest = DistanceFromHead();
    for (int i = 0; i < 120 && control->thirdPersonActive; ++i) {
        Frames(1);
        closest = std::min(closest, DistanceFromHead());
    }
    ASSERT_FALSE(control->thirdPersonActive) << "the zoom back never completed";
    EXPECT_LT(closest, 1.0f);
    Frames(2);
    EXPECT_LT(DistanceFromHead(), 0.01f) << "first person, but not at the head";
    EXPECT_FALSE(look->thirdPerson);
    EXPECT_TRUE(look->Enabled());
    EXPECT_NEAR(look->yaw, 90, 0.5f);
    // At yaw 0 the player faces +z, so at yaw 90 the view must point along +x. This shows that the
    // turn made outside was carried into first person.
    EXPECT_NEAR(control->GetTransform().Forward().x, 1, 0.02f) << "the view does not look where the player turned";
    EXPECT_TRUE(visibleBody->showBody);
    EXPECT_TRUE(visibleBody->shadowsOnly);
    EXPECT_TRUE(weaponShown());
}

TEST_F(CameraControlTest, AimingDownTheSightsEasesTheViewNarrowerAndLettingGoBack) {
    Camera& camera = *Camera::Main();
    const auto* fov = control->GetTransform().Parent()->GetGameObject().GetComponent<FovChange>();
    ASSERT_NE(fov, nullptr) << "the rig has no FovChange";
    const auto* sights = player->GetComponentInChildren<Kit::KitIronsights>();
    // Read before the mouse button goes down, as the width that the view has to return to at the
    // end.
    const float hip = camera.FieldOfView;
    // The most the field of view may change in one frame. Three frames run below but only two
    // steps are allowed, so at least one of them has to pass before the view has moved.
    const float step = fov->speed * kFrame;
    Input::FeedMouseButton(1, true);
    Frames(3);
    EXPECT_FLOAT_EQ(fov->Target(), sights->zoomFieldOfView);
    EXPECT_LT(camera.FieldOfView, hip) << "no narrower";
    EXPECT_GE(camera.FieldOfView, hip - 2 * step - 0.01f) << "faster than its speed";
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(camera.FieldOfView, sights->zoomFieldOfView);
    Input::FeedMouseButton(1, false);
    Frames(3);
    EXPECT_GT(camera.FieldOfView, sights->zoomFieldOfView);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(camera.FieldOfView, hip) << "not back to the camera's own";
}

TEST_F(CameraControlTest, TheCameraFrameAllocatesNothingInEitherView) {
    auto allocationsOver = [this](int frames) {
        // Runs whole frames first, so that one-time allocations made on entering a mode are left
        // out of the count.
        Frames(5);  // the mode's first frames set up what it needs
        std::uint64_t before = Bench::AllocationCount();
        // Only the control's own update is called here, not the world's step, so allocations by
        // other parts of the engine cannot add to the count.
        for (int i = 0; i < frames; ++i) control->LateUpdate();
        return Bench::AllocationCount() - before;
    };
    player->GetComponent<Kit::KitInput>()->SetScriptedMove(Vec2(0.5f, 1));
    EXPECT_EQ(allocationsOver(100), 0u) << "first person";
    Toggle();
    // Placed after the toggle and before the next measurement, so that the third-person count
    // covers the case where the line of sight is blocked.
    Box({0, 2, -4}, {10, 4, 1});  // something for the line of sight to hit
    EXPECT_EQ(allocationsOver(100), 0u) << "third person, moving";
    player->GetComponent<Kit::KitInput>()->SetScriptedMove(std::nullopt);
    EXPECT_EQ(allocationsOver(100), 0u) << "third person, standing";
}

}  // namespace
