/*
 * Covers a root object that gathers its kinematic parts into one native physics object while casts
 * still name the single part they strike. The fixture builds a root with a head and a chest
 * sphere, and the tests then pose, release, rejoin or relayer parts. Two things are watched
 * throughout: the native object count, which shows whether parts share an object, and the hits
 * returned by rays and swept spheres.
 */
#include "physics_test_util.h"

#include "runtime/physics/physics_system.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace PhysicsTest;

namespace {

// A figure like a zombie's: kinematic parts, each with its own body and
// collider, below a root that holds them in one compound.
class PhysicsCompound : public ::testing::Test {
protected:
    // The sync at the end registers the parts without a step, so a test can count objects and cast
    // at once.
    void SetUp() override {
        root = Place("root", {0, 0, 0});
        root->AddComponent<KinematicCompound>();
        head = Part("head", {0, 1.7f, 0});
        chest = Part("chest", {0, 1.2f, 0});
        Physics::SyncTransforms();
    }
    // The root stands at the origin when parts are added, so `at` is both the world and the local
    // position.
    Rigidbody* Part(const std::string& name, const Vec3& at) {
        GameObject* part = Place(name, at);
        part->SetParent(root);
        part->AddComponent<SphereCollider>()->Radius = 0.2f;
        auto* body = part->AddComponent<Rigidbody>();
        body->SetIsKinematic(true);
        return body;
    }
    static int Objects() { return PhysicsSystem::Current().NativeObjectCount(); }
    // Rays start at z = -5 and reach z = 5. The result of the cast is dropped, so a miss shows as
    // a null collider.
    static RaycastHit Shot(float height) {
        RaycastHit hit;
        Physics::Raycast({0, height, -5}, {0, 0, 1}, hit, 10);
        return hit;
    }
    World world;
    GameObject* root = nullptr;
    Rigidbody* head = nullptr;
    Rigidbody* chest = nullptr;
};

TEST_F(PhysicsCompound, KinematicPartsShareOneObjectAndHitsNameThePartStruck) {
    EXPECT_EQ(Objects(), 1);
    for (auto [height, part] : {std::pair{1.7f, head}, std::pair{1.2f, chest}}) {
        RaycastHit hit = Shot(height);
        ASSERT_NE(hit.collider, nullptr) << part->Name();
        EXPECT_EQ(hit.gameObject, &part->GetGameObject());
        EXPECT_EQ(hit.rigidbody, part);
        EXPECT_EQ(hit.transform, &part->GetTransform());
        // From z = -5 to the near side of a 0.2 m sphere at z = 0: 5 - 0.2 = 4.8. The swept sphere
        // below stops its own 0.1 m radius earlier, at 4.7.
        EXPECT_NEAR(hit.distance, 4.8f, 1e-3f);
        RaycastHit swept;
        ASSERT_TRUE(Physics::SphereCast({0, height, -5}, 0.1f, {0, 0, 1}, swept, 10)) << part->Name();
        EXPECT_EQ(swept.rigidbody, part);
        EXPECT_NEAR(swept.distance, 4.7f, 1e-2f);
    }
    std::vector<RaycastHit> all;
    Physics::SphereCastAll({0, 3, 0}, 0.1f, {0, -1, 0}, all, 5);
    ASSERT_EQ(all.size(), 2u) << "down through both parts";
    // Hits are expected nearest first: going down, the head at 1.7 comes before the chest at 1.2.
    EXPECT_EQ(all[0].rigidbody, head);
    EXPECT_EQ(all[1].rigidbody, chest);
}

TEST_F(PhysicsCompound, PartsAndRootMovedBetweenFramesAreWhereTheyWereMoved) {
    head->GetTransform().SetLocalPosition({0.6f, 1.7f, 0});  // posed
    root->GetTransform().SetPosition({0, 0, 2});              // walked
    world.Step(0.02f);
    EXPECT_EQ(Shot(1.7f).collider, nullptr) << "the head moved aside";
    RaycastHit chestHit = Shot(1.2f);
    EXPECT_EQ(chestHit.rigidbody, chest);
    // The chest follows the root to z = 2, so the distance is 7 - 0.2 = 6.8.
    EXPECT_NEAR(chestHit.distance, 6.8f, 1e-3f);
    RaycastHit headHit;
    ASSERT_TRUE(Physics::Raycast({0.6f, 1.7f, -5}, {0, 0, 1}, headHit, 10));
    EXPECT_EQ(headHit.rigidbody, head);
}

// At death the parts become dynamic: each leaves for a body of its own and
// falls; made kinematic again it joins the compound once more.
TEST_F(PhysicsCompound, APartMadeDynamicLeavesAndFallsAndRejoinsWhenKinematic) {
    Floor();
    head->GetTransform().SetLocalPosition({0.6f, 1.7f, 0});  // clear of the chest
    head->SetIsKinematic(false);
    EXPECT_EQ(Objects(), 3);  // floor, compound, head
    Steps(world, 50);
    EXPECT_LT(head->GetTransform().Position().y, 0.3f) << "it fell to the floor";
    EXPECT_EQ(Shot(1.2f).rigidbody, chest);

    chest->SetIsKinematic(false);
    EXPECT_EQ(Objects(), 3) << "the empty compound left the world";
    head->SetIsKinematic(true);
    chest->SetIsKinematic(true);
    // Floor and compound: both parts are back in the shared object.
    EXPECT_EQ(Objects(), 2);
    root->GetComponent<KinematicCompound>()->SetEnabled(false);
    EXPECT_EQ(Objects(), 3) << "without the compound each body is its own";
}

// Looking out from inside its own body: the first hit past it.
TEST_F(PhysicsCompound, CastsPastABodyPassThroughItsPartsToWhatLiesBeyond) {
    auto* wall = Box("wall", {0, 1.5f, 3}, {4, 4, 0.2f});
    RaycastHit hit;
    // The cast starts at z = -1, so the chest lies between it and the wall. Naming the root must
    // leave out the parts below it too.
    ASSERT_TRUE(Physics::SphereCastPast(root->GetTransform(), {0, 1.2f, -1}, 0.1f, {0, 0, 1}, hit, 10, Layers::All));
    EXPECT_EQ(hit.collider, wall) << "not the chest in front of it";
    ASSERT_TRUE(Physics::RaycastPast(root->GetTransform(), {0, 1.7f, -1}, {0, 0, 1}, hit, 10, Layers::All));
    EXPECT_EQ(hit.collider, wall);
    ASSERT_TRUE(Physics::SphereCast({0, 1.2f, -1}, 0.1f, {0, 0, 1}, hit, 10, Layers::All));
    EXPECT_EQ(hit.rigidbody, chest);
}

TEST_F(PhysicsCompound, APartOnAnotherLayerKeepsItsOwnObject) {
    // The new part is placed after the fixture's sync, hence a second one before counting.
    Part("shield", {0, 1, 1})->GetGameObject().SetLayer(Layers::IgnoreRaycast);
    Physics::SyncTransforms();
    EXPECT_EQ(Objects(), 2);
}

}  // namespace
