// Where the pointer points on a plane, seen through the main camera.

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "presentation/input/input_helper.h"

#include <gtest/gtest.h>

namespace {

using Keelwork::Input::InputHelper::GetMousePositionOnXzPlane;

// Sets a camera ten units up, facing straight down, puts the pointer at the centre of an 800 by
// 600 screen and checks where the pointer's ray meets horizontal planes at heights 1 and 20.
TEST(InputHelperTest, PointerAtTheCentreOfACameraLookingDownHitsTheGroundBelowIt) {
    Engine::World world;
    Engine::Screen::SetSize(800, 600);
    EXPECT_EQ(GetMousePositionOnXzPlane(0), Engine::Vec3(0, 0, 0)) << "no camera: the origin";

    auto* object = Engine::GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    object->GetTransform().SetPosition({2, 10, 3});
    object->GetTransform().SetEulerAngles({90, 0, 0});
    object->AddComponent<Engine::Camera>();
    Engine::Input::FeedMouseMove(400, 300);
    world.Step(0.02f);

    Engine::Vec3 ground = GetMousePositionOnXzPlane(1);
    EXPECT_NEAR(ground.x, 2, 1e-3);
    EXPECT_NEAR(ground.y, 1, 1e-3);
    EXPECT_NEAR(ground.z, 3, 1e-3);
    // Height 20 is above the camera at 10, so a downward ray cannot reach it; the 0.5 tolerance
    // leaves room for a ray that starts slightly off the camera's own position.
    EXPECT_NEAR(GetMousePositionOnXzPlane(20).y, 10, 0.5) << "a plane behind the camera gives where the ray starts, at the camera";
}

}  // namespace
