/*
 * Opens scene files from the test content folder and checks that the physics components come out
 * with the settings written there and behave accordingly once stepped. Objects are looked up by
 * name after OpenScene, so the names and numbers here must match the scene files. The last test
 * watches the native object counts of the physics system as one scene replaces another.
 */
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/resources.h"
#include "runtime/physics/physics_system.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class PhysicsScene : public ::testing::Test {
protected:
    PhysicsScene() {
        Resources::SetContentDir(ZS_TEST_DATA_DIR "/content");
        SceneManager::SetSceneList({"PhysicsYard", "Beta", "JointYard"});
    }
    // The content folder is set through a static call and would outlast the fixture, so it is put
    // back to empty.
    ~PhysicsScene() override { Resources::SetContentDir({}); }
    World world;
};

TEST_F(PhysicsScene, SceneFileMakesCollidersAndBodiesWithTheirSettings) {
    ASSERT_TRUE(world.OpenScene("PhysicsYard"));
    auto* crate = GameObject::Find("crate")->GetComponent<Rigidbody>();
    EXPECT_EQ(crate->Mass(), 2);
    EXPECT_FLOAT_EQ(crate->Drag(), 0.1f);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({5, 10, 0}, -Math::Up, hit));
    EXPECT_EQ(hit.gameObject->Name(), "zone");
    EXPECT_NEAR(hit.distance, 6, 1e-2);  // centre lifted to y = 2, radius 2
    // The same ray, now limited to one layer and blind to triggers, goes past the zone to the
    // floor beneath.
    ASSERT_TRUE(Physics::Raycast({5, 10, 0}, -Math::Up, hit, Physics::Infinity,
                                 Layers::MaskOf(Layers::WorldCollision), QueryTriggers::Ignore));
    EXPECT_EQ(hit.gameObject->Name(), "floor");

    // Two seconds of steps give the crate time to settle before its height is checked.
    for (int i = 0; i < 100; ++i) world.Step(0.02f);
    EXPECT_NEAR(crate->GetTransform().Position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsScene, SceneFileJoinsBodiesWithTheJointsSettings) {
    ASSERT_TRUE(world.OpenScene("JointYard"));
    auto* hinge = GameObject::Find("door")->GetComponent<HingeJoint>();
    ASSERT_NE(hinge, nullptr);
    EXPECT_EQ(hinge->ConnectedBody.Get(), GameObject::Find("post")->GetComponent<Rigidbody>());
    EXPECT_TRUE(hinge->UseLimits);
    EXPECT_EQ(hinge->MaxAngle, 80);
    EXPECT_EQ(hinge->BreakForce, 5000);
    auto* cone = GameObject::Find("lamp")->GetComponent<ConeTwistJoint>();
    ASSERT_NE(cone, nullptr);
    // An unset connected body is a valid setting here and must not be taken for a failed
    // reference.
    EXPECT_FALSE(cone->ConnectedBody) << "held to the world";
    EXPECT_EQ(cone->SwingSpan, 30);

    for (int i = 0; i < 100; ++i) world.Step(0.02f);
    EXPECT_TRUE(hinge->IsConnected());
    EXPECT_NEAR(GameObject::Find("door")->GetTransform().Position().y, 1, 0.05f) << "the door hangs on its hinge";
    EXPECT_NEAR(GameObject::Find("lamp")->GetTransform().Position().y, 3, 0.05f) << "the lamp hangs from its hook";
}

TEST_F(PhysicsScene, LeavingTheSceneLetsGoOfEveryBulletObject) {
    ASSERT_TRUE(world.OpenScene("PhysicsYard"));
    // Stepped once, so the simulation has run before the scene is left.
    world.Step(0.02f);
    EXPECT_EQ(PhysicsSystem::Current().NativeObjectCount(), 3);
    ASSERT_TRUE(world.OpenScene("Beta"));
    // No step follows OpenScene, so the old scene's objects and contact pairs must be released
    // during the switch itself.
    EXPECT_EQ(PhysicsSystem::Current().NativeObjectCount(), 0);
    EXPECT_EQ(PhysicsSystem::Current().ContactPairCount(), 0u);
}

}  // namespace
