/*
 * Simulates small rigs of rigid bodies held by hinge, cone-twist and fixed joints, and checks that
 * they stay together, respect limits, break, or let go when they should. BoxBody makes the bodies
 * and Join links them; a Seam is then taken from the assembled pose, the world is stepped, and
 * drift, angles, heights or connection are compared with that start. Fields of a joint are set
 * right after it is added and before the first step. Tests that loop over cases make a new World
 * for each one, so bodies of one case do not meet those of another.
 */
#include "physics_test_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Engine;
using namespace PhysicsTest;

namespace {

// Counts what reaches its object: joint breaks and collisions.
class JointWatcher final : public Behaviour {
    ZS_COMPONENT(JointWatcher)
public:
    int breaks = 0;
    int collisions = 0;
    // Breaks come in by operation name and collisions through the virtual method, so the break
    // count depends on this string matching the name that is sent.
    void Operations(OperationList& list) override { list.Add("OnJointBreak", OperationList::Plain([this] { ++breaks; })); }
    void OnCollisionEnter(const Collision&) override { ++collisions; }
};

// The parent is set between collider and Rigidbody, so the body is added to an object that already
// has its place in the hierarchy.
Rigidbody* BoxBody(const std::string& name, const Vec3& position, const Vec3& size, GameObject* parent = nullptr) {
    BoxCollider* box = Box(name, position, size);
    if (parent) box->GetGameObject().SetParent(parent);
    return box->GetGameObject().AddComponent<Rigidbody>();
}

// The joint component lives on body, and anchor is in that body's local space. A null connected
// body holds it to the world instead, as the door and weight tests do.
template <class J>
J* Join(Rigidbody& body, Rigidbody* connected, const Vec3& anchor, const Vec3& axis = {1, 0, 0}) {
    J* joint = body.GetGameObject().AddComponent<J>();
    joint->ConnectedBody = connected;
    joint->Anchor = anchor;
    joint->Axis = axis;
    return joint;
}

// One joint's two sides, to measure how far they drift apart.
struct Seam {
    Rigidbody* a;
    Rigidbody* b;
    // Each point is in the local space of its own body, so it travels and turns with that body.
    Vec3 inA, inB;
    float Gap() const {
        return glm::length(a->GetTransform().TransformPoint(inA) - b->GetTransform().TransformPoint(inB));
    }
};

Seam SeamOf(Joint& joint) {
    Rigidbody* a = joint.GetGameObject().GetComponent<Rigidbody>();
    Rigidbody* b = joint.ConnectedBody.Get();
    Vec3 world = a->GetTransform().TransformPoint(joint.Anchor);
    return {a, b, joint.Anchor, b->GetTransform().InverseTransformPoint(world)};
}

float Speed(const Rigidbody& body) { return glm::length(body.Velocity()); }

class PhysicsJoints : public ::testing::Test {
protected:
    World world;
};

// Pelvis, torso, head and two legs: the shape a zombie falls in.
struct Ragdoll {
    GameObject* root = nullptr;
    std::vector<Rigidbody*> bodies;
    std::vector<Joint*> joints;

    // Every part is raised by lift. At 0 the legs, centred at 0.75 and 0.6 long, end 0.45 above
    // the floor; at 1 they end at 1.45.
    explicit Ragdoll(float lift) {
        root = GameObject::Create("Ragdoll");
        auto* pelvis = BoxBody("Pelvis", {0, 1.2f + lift, 0}, {0.4f, 0.25f, 0.25f}, root);
        auto* torso = BoxBody("Torso", {0, 1.6f + lift, 0}, {0.4f, 0.5f, 0.25f}, root);
        auto* head = Sphere("Head", {0, 2.0f + lift, 0}, 0.12f)->GetGameObject().AddComponent<Rigidbody>();
        head->GetGameObject().SetParent(root);
        auto* legL = BoxBody("LegL", {-0.12f, 0.75f + lift, 0}, {0.15f, 0.6f, 0.15f}, root);
        auto* legR = BoxBody("LegR", {0.12f, 0.75f + lift, 0}, {0.15f, 0.6f, 0.15f}, root);
        // The tests pick bodies by index, 1 for the torso and 3 for the left leg, so this order
        // must be kept.
        bodies = {pelvis, torso, head, legL, legR};
        auto* spine = Join<ConeTwistJoint>(*torso, pelvis, {0, -0.25f, 0}, {0, 1, 0});
        auto* neck = Join<ConeTwistJoint>(*head, torso, {0, -0.15f, 0}, {0, 1, 0});
        joints = {spine, neck};
        for (Rigidbody* leg : {legL, legR}) {
            // Anchored at the top of the leg, 0.75 + 0.3 = 1.05, and turning about the default X
            // axis, so the legs swing forwards and back.
            auto* hip = Join<HingeJoint>(*leg, pelvis, {0, 0.3f, 0});
            hip->UseLimits = true;
            hip->MinAngle = -90;
            hip->MaxAngle = 10;
            joints.push_back(hip);
        }
    }
};

TEST_F(PhysicsJoints, RagdollFallsAndComesToRestOnTheFloorInOnePiece) {
    Floor();
    Ragdoll doll(1.0f);
    std::vector<Seam> seams;
    for (Joint* joint : doll.joints) seams.push_back(SeamOf(*joint));
    doll.bodies[1]->SetAngularVelocity({0, 0, 2});  // a shove, so it topples instead of landing on its feet

    // Sampled after each step, because a joint can stretch on impact and close again before the
    // end.
    float worstGap = 0;
    for (int step = 0; step < 300; ++step) {
        world.Step(0.02f);
        for (const Seam& seam : seams) worstGap = std::max(worstGap, seam.Gap());
    }
    EXPECT_LT(worstGap, 0.1f) << "a joint pulled apart while falling";
    float lowest = 10;
    for (Rigidbody* body : doll.bodies) {
        Vec3 at = body->GetTransform().Position();
        // std::max keeps worstGap when the other value is NaN, so a pose that is no longer finite
        // has to be caught here.
        ASSERT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z)) << body->Name();
        EXPECT_GT(at.y, 0.0f) << body->Name() << " sank into the floor";
        // The lowest bodies, the legs, start at 1.75, so each body has to drop to get under this.
        EXPECT_LT(at.y, 1.6f) << body->Name() << " did not come down";
        EXPECT_LT(Speed(*body), 0.05f) << body->Name() << " is still moving";
        lowest = std::min(lowest, at.y);
    }
    // A leg standing upright has its centre at 0.3, half its length, so a lower centre means
    // something is lying down.
    EXPECT_LT(lowest, 0.3f);
    for (Joint* joint : doll.joints) EXPECT_TRUE(joint->IsConnected());
}

TEST_F(PhysicsJoints, KinematicRagdollTurnedDynamicKeepsItsRestPose) {
    Floor();
    Ragdoll doll(0.5f);
    for (Rigidbody* body : doll.bodies) body->SetIsKinematic(true);
    Steps(world, 5);
    // A little animation moved the limbs while they were kinematic and held.
    doll.bodies[3]->GetTransform().SetPosition(doll.bodies[3]->GetTransform().Position() + Vec3(0, 0, 0.01f));
    Steps(world, 1);
    // Measured after the limb was moved, so the 1 cm offset is part of the rest pose and not
    // counted as drift.
    std::vector<Seam> seams;
    for (Joint* joint : doll.joints) seams.push_back(SeamOf(*joint));
    for (Rigidbody* body : doll.bodies) body->SetIsKinematic(false);  // it dies
    Steps(world, 100);
    for (const Seam& seam : seams) EXPECT_LT(seam.Gap(), 0.1f);
    for (Joint* joint : doll.joints) EXPECT_TRUE(joint->IsConnected());
}

TEST_F(PhysicsJoints, HingeSwingsAboutItsPivotWithinItsLimits) {
    struct Case {
        bool limits;
        // A lower bound of 60 for the free door, but the limit itself for the other, whose widest
        // swing must fall between 25 and 33 degrees.
        float expectMaxAngle;
    };
    for (Case c : {Case{false, 60}, Case{true, 30}}) {
        World fresh;
        // A door hanging from the world, hinged at its left edge about Y; no gravity, a spin to swing it.
        Rigidbody* door = BoxBody("door", {0.5f, 1, 0}, {1, 2, 0.1f});
        door->SetUseGravity(false);
        auto* hinge = Join<HingeJoint>(*door, nullptr, {-0.5f, 0, 0}, {0, 1, 0});
        hinge->UseLimits = c.limits;
        hinge->MinAngle = -30;
        hinge->MaxAngle = 30;
        Steps(fresh, 1);
        // Undamped, 8 rad/s over the 50 steps, one second, would be about 458 degrees, far past
        // the limit.
        door->SetAngularVelocity({0, 8, 0});
        float widest = 0;
        for (int step = 0; step < 50; ++step) {
            fresh.Step(0.02f);
            // The door's centre at x 0.5 less 0.5 puts the hinge edge at (0, 1, 0), where it must
            // stay.
            Vec3 edge = door->GetTransform().TransformPoint({-0.5f, 0, 0});
            ASSERT_LT(glm::length(edge - Vec3(0, 1, 0)), 0.02f) << "the pivot moved";
            Vec3 along = door->GetTransform().Right();
            // The door starts with its right side along world X, so the arc cosine of along.x is
            // the unsigned swing. The clamp keeps rounding just past 1 from giving NaN.
            widest = std::max(widest, glm::degrees(std::acos(std::clamp(along.x, -1.0f, 1.0f))));
        }
        if (c.limits) {
            EXPECT_LT(widest, c.expectMaxAngle + 3) << "the limit let the door through";
            EXPECT_GT(widest, c.expectMaxAngle - 5);
        } else {
            EXPECT_GT(widest, c.expectMaxAngle);
        }
    }
}

TEST_F(PhysicsJoints, JointBreaksWhenTheLoadExceedsItsBreakForce) {
    struct Case {
        float mass;
        float breakForce;
        bool breaks;
    };
    // A weight hanging from a fixed joint: its load is mass × 9.81 N.
    for (Case c : {Case{1, 50, false}, Case{10, 50, true}, Case{10, 0, false}}) {
        World fresh;
        Rigidbody* weight = BoxBody("weight", {0, 5, 0}, {0.5f, 0.5f, 0.5f});
        weight->SetMass(c.mass);
        auto* watcher = weight->GetGameObject().AddComponent<JointWatcher>();
        auto* joint = Join<FixedJoint>(*weight, nullptr, {0, 0.25f, 0});
        joint->BreakForce = c.breakForce;
        Steps(fresh, 50);
        float height = weight->GetTransform().Position().y;
        if (c.breaks) {
            EXPECT_EQ(watcher->breaks, 1);
            EXPECT_EQ(weight->GetComponent<FixedJoint>(), nullptr) << "a broken joint is destroyed";
            // One second of steps is enough for a free fall of several metres. The joint pointer
            // is not used in this branch, as its component is gone.
            EXPECT_LT(height, 4) << "the weight falls once the joint broke";
        } else {
            EXPECT_EQ(watcher->breaks, 0);
            EXPECT_TRUE(joint->IsConnected());
            EXPECT_NEAR(height, 5, 0.05f);
        }
    }
}

TEST_F(PhysicsJoints, JoinedBodiesTouchOnlyWithEnableCollision) {
    for (bool touch : {false, true}) {
        World fresh;
        // Two overlapping boxes on a loose joint: touching, they would be pushed apart.
        Rigidbody* a = BoxBody("a", {0, 5, 0}, {1, 1, 1});
        Rigidbody* b = BoxBody("b", {0.5f, 5, 0}, {1, 1, 1});
        for (Rigidbody* body : {a, b}) body->SetUseGravity(false);
        auto* watcher = a->GetGameObject().AddComponent<JointWatcher>();
        // The boxes overlap from x 0 to 0.5, and the anchor sits in the middle of that. With
        // gravity off, contact is the thing that differs between the cases.
        auto* joint = Join<ConeTwistJoint>(*a, b, {0.25f, 0, 0});
        joint->EnableCollision = touch;
        Steps(fresh, 20);
        EXPECT_EQ(watcher->collisions > 0, touch);
    }
}

TEST_F(PhysicsJoints, JointGoesWithItsConnectedBodyAndWaitsOutAnInactiveOne) {
    Rigidbody* anchor = BoxBody("anchor", {0, 5, 0}, {0.2f, 0.2f, 0.2f});
    anchor->SetIsKinematic(true);
    Rigidbody* weight = BoxBody("weight", {0, 4, 0}, {0.2f, 0.2f, 0.2f});
    // An anchor 1 above the weight lands on the centre of the kinematic body at y 5.
    Join<ConeTwistJoint>(*weight, anchor, {0, 1, 0});
    Steps(world, 10);
    ASSERT_TRUE(weight->GetComponent<ConeTwistJoint>()->IsConnected());

    anchor->GetGameObject().SetActive(false);
    Steps(world, 10);
    EXPECT_FALSE(weight->GetComponent<ConeTwistJoint>()->IsConnected());
    // Ten steps are 0.2 s of free fall, about 0.2 m, which brings the weight to roughly 3.8.
    EXPECT_LT(weight->GetTransform().Position().y, 3.9f) << "nothing holds it while the anchor is away";

    // Stops the fall first, so the joint is taken up again by a weight at rest.
    weight->SetVelocity({0, 0, 0});
    anchor->GetGameObject().SetActive(true);
    Steps(world, 2);
    EXPECT_TRUE(weight->GetComponent<ConeTwistJoint>()->IsConnected());

    // Destroying the connected body must take the joint on the other object with it, so the
    // component is looked up afresh afterwards.
    Destroy(&anchor->GetGameObject());
    Steps(world, 2);
    EXPECT_EQ(weight->GetComponent<ConeTwistJoint>(), nullptr);
    Steps(world, 10);  // and the world steps on without it
}

TEST_F(PhysicsJoints, CopiedRagdollJointsHoldTheirOwnCopy) {
    Floor();
    Ragdoll doll(0.0f);
    // Placed 3 to the side, clear of the original doll, with the identity rotation.
    GameObject* copy = Instantiate(*doll.root, {3, 1, 0}, Quat(1, 0, 0, 0));
    for (Joint* joint : copy->GetComponentsInChildren<Joint>()) {
        ASSERT_TRUE(joint->ConnectedBody);
        // A reference still pointing into the original would tie the two dolls together.
        EXPECT_TRUE(joint->ConnectedBody->GetGameObject().IsDescendantOf(*copy)) << joint->Name();
    }
    Steps(world, 10);
    for (Joint* joint : copy->GetComponentsInChildren<Joint>()) EXPECT_TRUE(joint->IsConnected()) << joint->Name();
}

}  // namespace
