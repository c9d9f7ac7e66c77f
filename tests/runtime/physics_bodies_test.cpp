/*
 * Tests how rigid bodies respond to gravity, forces, explosions, kinematic switches and moves of
 * their transform, and which settings survive a copy or a change of shape. Dynamic bodies write
 * their motion into the transform during a step, while kinematic ones take theirs from it.
 * Velocities are therefore read straight after a call where the effect must be immediate, and
 * positions after the world has stepped.
 */
#include "physics_test_util.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;
using namespace PhysicsTest;

namespace {

class PhysicsBodies : public ::testing::Test {
protected:
    // By default the ball is dynamic and falls. Tests of pushes turn gravity off, so that nothing
    // else adds speed.
    Rigidbody* Ball(const Vec3& position, bool kinematic = false, bool gravity = true) {
        auto* body = Sphere("ball", position)->GetGameObject().AddComponent<Rigidbody>();
        body->SetIsKinematic(kinematic);
        body->SetUseGravity(gravity);
        return body;
    }
    static float Height(const Rigidbody* body) { return body->GetTransform().Position().y; }
    World world;
};

TEST_F(PhysicsBodies, DynamicBodyFallsAtGravity) {
    Rigidbody* body = Ball({0, 10, 0});
    Steps(world, 50);  // one second
    EXPECT_NEAR(body->Velocity().y, -9.81f, 0.01f);
    // Motion in steps differs a little from the smooth drop of 4.905 m. If each 0.02 s step moves
    // at its new speed, 50 of them give about 5.003 m, well within the tolerance.
    EXPECT_NEAR(Height(body), 10 - 0.5f * 9.81f, 0.15f);
    EXPECT_EQ(Physics::Gravity(), Vec3(0, -9.81f, 0));
}

TEST_F(PhysicsBodies, KinematicSwitchTakesEffectAtOnce) {
    Rigidbody* body = Ball({0, 10, 0}, true);
    Steps(world, 10);
    EXPECT_EQ(Height(body), 10);

    // Made dynamic and pushed in the same breath, as a ragdoll is.
    body->SetIsKinematic(false);
    // An impulse of 4 on the default mass of 1 gives 4 m/s, and it has to show before any step has
    // run.
    body->AddForce({0, 0, 4}, ForceMode::Impulse);
    EXPECT_NEAR(body->Velocity().z, 4, 1e-4);
    Steps(world, 10);
    EXPECT_LT(Height(body), 9.9f);
    // Ten steps of 0.02 s at 4 m/s cover 0.8 m.
    EXPECT_GT(body->GetTransform().Position().z, 0.7f);

    body->SetIsKinematic(true);
    // Turning kinematic drops the motion at once, so none of it is left to carry the body on.
    EXPECT_EQ(body->Velocity(), Vec3(0));
    float held = Height(body);
    Steps(world, 10);
    EXPECT_EQ(Height(body), held);

    // A kinematic body follows its transform and ignores forces.
    body->GetTransform().SetPosition({0, 3, 0});
    body->AddForce({0, 100, 0}, ForceMode::Impulse);
    Steps(world, 1);
    EXPECT_EQ(Height(body), 3);
}

struct ForceCase {
    const char* name;
    ForceMode mode;
    float expectedSpeed;  // after one 0.02 s step, for 10 N along x on 2 kg
};

class ForceModes : public PhysicsBodies, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModes, PushChangesVelocityByMode) {
    Rigidbody* body = Ball({0, 0, 0}, false, false);
    body->SetMass(2);
    body->AddForce({10, 0, 0}, GetParam().mode);
    world.Step(0.02f);
    EXPECT_NEAR(body->Velocity().x, GetParam().expectedSpeed, 1e-4);
}

// The last argument names each test after its case, so a failure reads
// ForceModes.PushChangesVelocityByMode/Impulse and not by index.
INSTANTIATE_TEST_SUITE_P(Physics, ForceModes,
                         ::testing::Values(ForceCase{"Force", ForceMode::Force, 0.1f},
                                           ForceCase{"Acceleration", ForceMode::Acceleration, 0.2f},
                                           ForceCase{"Impulse", ForceMode::Impulse, 5},
                                           ForceCase{"VelocityChange", ForceMode::VelocityChange, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

// A platform moved by its transform each frame carries what rests on it:
// the step takes the platform's speed from its move, so friction drags the
// box along instead of the platform sliding out from under it.
TEST_F(PhysicsBodies, KinematicBodyMovedEachFrameCarriesWhatRestsOnIt) {
    auto* platform = Box("platform", {0, -0.25f, 0}, {6, 0.5f, 6});
    platform->GetGameObject().AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* box = Box("box", {0, 0.5f, 0})->GetGameObject().AddComponent<Rigidbody>();
    Steps(world, 25);  // settled
    constexpr float kSpeed = 1, kFrame = 0.02f;
    // Fifty frames of 0.02 m move the platform 1 m; the box has to come along for more than 0.7 m
    // of it.
    for (int i = 0; i < 50; ++i) {
        platform->GetTransform().Translate({kSpeed * kFrame, 0, 0}, Space::World);
        world.Step(kFrame);
    }
    EXPECT_NEAR(box->Velocity().x, kSpeed, 0.1f);
    EXPECT_GT(box->GetTransform().Position().x, 0.7f) << "it rode along, a little behind at first";
}

TEST_F(PhysicsBodies, ExplosionPushesAwayAndFadesWithDistance) {
    Rigidbody* near = Ball({1, 0, 0}, false, false);
    Rigidbody* far = Ball({3, 0, 0}, false, false);
    Rigidbody* outside = Ball({-6, 0, 0}, false, false);
    // The radius is 5 and the push fades linearly: at 3 m it is 10 × (1 − 3/5) = 4, and at 6 m
    // there is none.
    for (Rigidbody* body : {near, far, outside}) body->AddExplosionForce(10, {0, 0, 0}, 5, 0, ForceMode::Impulse);
    EXPECT_NEAR(near->Velocity().x, 8, 1e-3);  // 10 × (1 − 1/5) on 1 kg
    EXPECT_NEAR(far->Velocity().x, 4, 1e-3);
    EXPECT_EQ(outside->Velocity(), Vec3(0));

    Rigidbody* lifted = Ball({0, 0, 2}, false, false);
    // The body is level with the centre, so a plain push would be purely sideways. Its upward
    // speed comes from the fourth argument.
    lifted->AddExplosionForce(10, {0, 0, 0}, 5, 2, ForceMode::Impulse);
    EXPECT_GT(lifted->Velocity().y, 0);
}

TEST_F(PhysicsBodies, MovingTheTransformTeleportsADynamicBody) {
    Rigidbody* body = Ball({0, 10, 0});
    Steps(world, 5);
    body->GetTransform().SetPosition({5, 20, 0});
    world.Step(0.02f);
    EXPECT_NEAR(body->GetTransform().Position().x, 5, 1e-4);
    // The tolerance leaves room for the one frame in which the body goes on falling from its new
    // place.
    EXPECT_NEAR(Height(body), 20, 0.1f);
}

TEST_F(PhysicsBodies, MotionSurvivesAChangeOfShape) {
    Rigidbody* body = Ball({0, 0, 0}, false, false);
    body->SetVelocity({1, 2, 3});
    body->GetGameObject().AddComponent<BoxCollider>()->Center = {0, 1, 0};
    body->SetMass(3);
    // Both the added collider and the new mass come after the velocity was set, and neither may
    // reset it.
    EXPECT_EQ(body->Velocity(), Vec3(1, 2, 3));
}

TEST_F(PhysicsBodies, BodyWithoutCollidersStillMovesAndCarriesItsChildren) {
    GameObject* cart = Place("cart", {0, 5, 0});
    auto* body = cart->AddComponent<Rigidbody>();
    GameObject* crate = Place("crate", {0, 5, 0});
    crate->SetParent(cart);
    crate->AddComponent<BoxCollider>();
    Steps(world, 25);
    // Half a second of free fall is about 1.2 m, which takes the cart from 5 to below 4.
    EXPECT_LT(Height(body), 4);
    // The child collider is not part of the body (nothing stops the fall) but moves with it.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, -Math::Up, hit));
    EXPECT_EQ(hit.gameObject, crate);
    EXPECT_NEAR(hit.point.y, crate->GetTransform().Position().y + 0.5f, 0.05f);
}

TEST_F(PhysicsBodies, SettingsSurviveACopy) {
    GameObject* original = Place("original", {0, 0, 0});
    auto* body = original->AddComponent<Rigidbody>();
    body->SetMass(7);
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    // Given a component, Instantiate answers the matching component on the copy.
    auto* copy = Instantiate(*body);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Mass(), 7);
    EXPECT_TRUE(copy->IsKinematic());
    EXPECT_FALSE(copy->UseGravity());
}

TEST_F(PhysicsBodies, BadMassIsLoggedAndKept) {
    Rigidbody* body = Ball({0, 0, 0});
    int warnings = 0;
    int observer = Log::AddObserver([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
    body->SetMass(0);
    body->SetMass(-3);
    // The observer writes to a local variable, so it is removed before the test returns.
    Log::RemoveObserver(observer);
    EXPECT_EQ(warnings, 2);
    // Both bad values are refused, which leaves the default mass of 1.
    EXPECT_EQ(body->Mass(), 1);
}

TEST_F(PhysicsBodies, EveryPhysicsComponentIsMadeByName) {
    for (const char* name : {"BoxCollider", "SphereCollider", "CapsuleCollider", "MeshCollider", "Rigidbody",
                             "CharacterController", "BoxCollider2D", "CircleCollider2D", "KinematicCompound"})
        EXPECT_TRUE(ComponentRegistry::Has(name)) << name;
}

TEST_F(PhysicsBodies, TwoDimensionalCollidersAreListedAndSwitched) {
    GameObject* pickup = Place("pickup", {0, 0, 0});
    auto* box = pickup->AddComponent<BoxCollider2D>();
    auto* circle = pickup->AddComponent<CircleCollider2D>();
    pickup->AddComponent<BoxCollider>();
    // The 2D colliders come back in the order they were added, and a query for either family
    // leaves out the other.
    EXPECT_EQ(pickup->GetComponents<Collider2D>(), (std::vector<Collider2D*>{box, circle}));
    EXPECT_EQ(pickup->GetComponents<Collider>().size(), 1u);
    for (Collider2D* collider : pickup->GetComponents<Collider2D>()) collider->SetEnabled(false);
    EXPECT_FALSE(box->Enabled());
    EXPECT_FALSE(circle->Enabled());
}

}  // namespace

namespace {

// A ragdoll's bones are bodies nested in one another; each keeps its own world motion.
TEST_F(PhysicsBodies, NestedBodiesMoveIndependently) {
    Rigidbody* hand = Ball({2, 5, 0}, false, false);  // made first, so it comes first in every pass
    Rigidbody* arm = Ball({0, 5, 0});
    hand->GetGameObject().SetParent(&arm->GetGameObject());
    Steps(world, 25);
    EXPECT_LT(Height(arm), 4);
    // The arm falls about 1.2 m in these 25 steps. The hand has no gravity and stays at 5, where a
    // plain child would have been carried down.
    EXPECT_NEAR(Height(hand), 5, 1e-3);
    EXPECT_NEAR(hand->GetTransform().Position().x, 2, 1e-3);
}

}  // namespace
