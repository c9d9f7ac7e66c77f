// The field of view eases to the one asked for and back.

#include "combat/camera/fov_change.h"

#include "platform/camera.h"
#include "platform/engine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Engine;

// Steps a camera's field of view through FovChange, once with the camera's own value as its base
// and once with FOVStart. At 10 degrees a second, half a second takes 60 to 55 in both runs. The
// loops of 3 s then allow 30 degrees, more than either run needs to settle.
TEST(FovChangeTest, EasesAtItsSpeedAndResetsToTheCamerasOwnOrTheStartValue) {
    for (bool useStart : {false, true}) {
        World world;
        GameObject* object = GameObject::Create("Camera");
        object->SetTag("MainCamera");
        auto* camera = object->AddComponent<Camera>();
        camera->FieldOfView = 60;
        auto* fov = object->AddComponent<FovChange>();
        fov->useStartFOV = useStart;
        fov->FOVStart = 50;
        world.Step(0.1f);
        fov->setFOV(40);
        // Comes after the valid 40, so it would show if a NaN replaced the target already set.
        fov->setFOV(std::nanf(""));  // ignored
        world.Step(0.5f);
        EXPECT_FLOAT_EQ(camera->FieldOfView, 55) << "10 degrees a second";
        for (int i = 0; i < 30; ++i) world.Step(0.1f);
        EXPECT_FLOAT_EQ(camera->FieldOfView, useStart ? 50 : 40);
        fov->ResetFov();
        for (int i = 0; i < 30; ++i) world.Step(0.1f);
        EXPECT_FLOAT_EQ(camera->FieldOfView, useStart ? 50 : 60);
    }
}

}  // namespace
