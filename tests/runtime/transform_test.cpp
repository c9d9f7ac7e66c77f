/*
 * Pins down the conventions of Transform: angles in degrees, forward along +z, right along +x, and
 * world values composed from the parent's scale, rotation and position in that order. Tests that
 * need objects create a World first. Vectors are compared through ExpectNear, since rotations
 * leave small rounding errors. Later tests cover reparenting, path lookup and sibling order.
 */
#include "platform/engine.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

void ExpectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(Transform, EulerAnglesRoundTrip) {
    const Vec3 cases[] = {{0, 0, 0}, {0, 90, 0}, {30, 45, 60}, {-20, 200, 10}, {89, 10, 0}, {0, 0, 270}};
    for (const Vec3& angles : cases) {
        Quat q = Math::FromEuler(angles);
        Quat back = Math::FromEuler(Math::ToEuler(q));
        // q and -q are the same rotation, so the dot product may be 1 or -1. Angles are not
        // compared directly because one rotation has many Euler triples, such as a pitch of -20 or
        // 340 degrees.
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5f) << angles.x << " " << angles.y << " " << angles.z;
    }
}

TEST(Transform, AxesFollowYawAndPitch) {
    World world;
    Transform& t = GameObject::Create()->GetTransform();
    t.SetLocalEulerAngles({0, 90, 0});
    ExpectNear(t.Forward(), {1, 0, 0});
    ExpectNear(t.Right(), {0, 0, -1});
    t.SetLocalEulerAngles({90, 0, 0});  // positive pitch looks down
    ExpectNear(t.Forward(), {0, -1, 0});
}

TEST(Transform, WorldValuesComposeThroughParentsAndReparentingKeepsThemOnRequest) {
    World world;
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child");
    parent->GetTransform().SetLocalPosition({10, 0, 0});
    parent->GetTransform().SetLocalEulerAngles({0, 90, 0});
    parent->GetTransform().SetLocalScale({2, 2, 2});
    child->GetTransform().SetLocalPosition({0, 0, 1});
    child->SetParent(parent, false);
    // The child's (0, 0, 1) doubles to (0, 0, 2), the yaw of 90 turns that to (2, 0, 0), and the
    // parent's 10 makes 12.
    ExpectNear(child->GetTransform().Position(), {12, 0, 0});
    child->GetTransform().SetPosition({10, 5, 0});
    // The world offset (0, 5, 0) is untouched by the yaw and halved by the parent's scale of 2.
    ExpectNear(child->GetTransform().LocalPosition(), {0, 2.5f, 0});

    // True keeps the world values, so the scale of 2 that came from the parent becomes the child's
    // own.
    child->SetParent(nullptr, true);
    ExpectNear(child->GetTransform().Position(), {10, 5, 0});
    ExpectNear(child->GetTransform().LossyScale(), {2, 2, 2});
    child->SetParent(parent, true);
    ExpectNear(child->GetTransform().Position(), {10, 5, 0});
    ExpectNear(child->GetTransform().LocalScale(), {1, 1, 1});
}

TEST(Transform, ReparentingUnderAMirroredParentKeepsTheWorldScale) {
    World world;
    GameObject* mirror = GameObject::Create("mirror");
    mirror->GetTransform().SetLocalScale({-2, 1, 1});
    GameObject* child = GameObject::Create("child");
    child->GetTransform().SetLocalScale({3, 1, 1});
    child->SetParent(mirror, true);
    // 3 / -2 = -1.5: the sign of the parent's scale has to carry into the local one, or the world
    // scale would come out as -3.
    ExpectNear(child->GetTransform().LocalScale(), {-1.5f, 1, 1});
    ExpectNear(child->GetTransform().LossyScale(), {3, 1, 1});
}

TEST(Transform, LookAtTranslateAndPaths) {
    World world;
    GameObject* root = GameObject::Create("root");
    GameObject* panel = GameObject::Create("Panel");
    GameObject* dialog = GameObject::Create("RewardDialog");
    panel->SetParent(root);
    dialog->SetParent(panel);
    EXPECT_EQ(root->GetTransform().Find("Panel/RewardDialog"), &dialog->GetTransform());
    EXPECT_EQ(root->GetTransform().Find("Panel/Missing"), nullptr);
    EXPECT_TRUE(dialog->GetTransform().IsChildOf(root->GetTransform()));

    Transform& t = root->GetTransform();
    t.LookAt({0, 0, -5});
    ExpectNear(t.Forward(), {0, 0, -1});
    t.Translate({0, 0, 2});  // in its own space: backwards in the world
    ExpectNear(t.Position(), {0, 0, -2});

    GameObject* second = GameObject::Create("Second");
    second->SetParent(root);
    second->GetTransform().SetSiblingIndex(0);
    EXPECT_EQ(root->Children().front(), second);
    second->GetTransform().SetAsLastSibling();
    EXPECT_EQ(root->Children().back(), second);
}

}  // namespace
