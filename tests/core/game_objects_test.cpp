// Value ranges and the hierarchy helpers.

#include "core/game_objects/game_object_helper.h"
#include "core/game_objects/min_max.h"
#include "core/ui/ui_helper.h"
#include "platform/engine.h"
#include "platform/ui/text.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Keelwork::GameObjects::GameObjectHelper;
using Keelwork::GameObjects::MinMax;
using Keelwork::GameObjects::MinMaxf;

// Both ends belong to a range, so two ranges that share a single end value overlap: {1, 5} and {5,
// 9} meet at 5, {0, 1} and {1, 5} at 1. The other cases cover a range inside the tested one and
// one around it.
TEST(MinMax, RangeQueries) {
    const MinMax range{1, 5};
    EXPECT_EQ(range.Difference(), 4);
    EXPECT_TRUE(range.IsWithinRange(1));
    EXPECT_TRUE(range.IsWithinRange(5));
    EXPECT_FALSE(range.IsWithinRange(6));
    EXPECT_TRUE(range.Overlaps({5, 9}));
    EXPECT_TRUE(range.Overlaps({0, 1}));
    EXPECT_TRUE(range.Overlaps({2, 3}));
    EXPECT_TRUE(range.Overlaps({0, 9}));
    EXPECT_FALSE(range.Overlaps({6, 9}));
    // The extra parentheses keep the preprocessor from reading the comma inside the braces as a
    // second macro argument.
    EXPECT_TRUE((MinMaxf{1, 5}).Overlaps({5, 9}));
    EXPECT_FALSE((MinMaxf{1, 5}).Overlaps({5.5f, 9}));
}

TEST(MinMax, RandomValuesReachBothEnds) {
    Engine::World world;
    bool seen[3] = {};
    // With even draws, the chance that 200 of them miss one of three values is about (2/3)^200, so
    // the check on both ends does not fail by luck.
    for (int i = 0; i < 200; ++i) {
        const float value = MinMax{1, 3}.RandomValue();
        ASSERT_TRUE(value == 1 || value == 2 || value == 3) << value;
        // Values 1 to 3 map to slots 0 to 2. The ASSERT above ends the test before another value
        // could index outside the array.
        seen[static_cast<int>(value) - 1] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
    for (int i = 0; i < 100; ++i) {
        const float value = MinMaxf{0.5f, 0.75f}.RandomValue();
        ASSERT_TRUE(value >= 0.5f && value <= 0.75f);
    }
    // As a float either end rounds to 2147483648, so this can't tell which one was drawn. It does
    // show that the inclusive upper end did not wrap round to a negative number.
    constexpr int kLargest = std::numeric_limits<int>::max();
    EXPECT_GE((MinMax{kLargest - 1, kLargest}.RandomValue()), static_cast<float>(kLargest - 1));
    // An inverted range answers its first value.
    EXPECT_EQ((MinMax{4, 2}.RandomValue()), 4);
}

// Builds Root with the children A, Hidden and Target, in that order. A holds another Target, and
// the inactive Hidden holds Deep.
class HierarchyTest : public ::testing::Test {
protected:
    HierarchyTest() {
        root = Engine::GameObject::Create("Root");
        a = Child(root, "A");
        b = Child(a, "Target");
        hidden = Child(root, "Hidden");
        hiddenTarget = Child(hidden, "Deep");
        hidden->SetActive(false);
        Child(root, "Target");  // a later match in hierarchy order
    }
    static Engine::GameObject* Child(Engine::GameObject* parent, const char* name) {
        auto* child = Engine::GameObject::Create(name);
        child->SetParent(parent);
        return child;
    }

    // As a member, the world exists before the constructor body creates objects and lasts until
    // the fixture is destroyed.
    Engine::World world;
    Engine::GameObject *root, *a, *b, *hidden, *hiddenTarget;
};

// The search starts with the given object and goes down a branch before moving to the next
// sibling, so the Target under A wins over the one directly under Root. Names match by case, and
// the last argument decides whether objects below an inactive one are found.
TEST_F(HierarchyTest, FindsChildrenInHierarchyOrder) {
    EXPECT_EQ(GameObjectHelper::GetChildNamedGameObject(root, "Root", false), root);
    EXPECT_EQ(GameObjectHelper::GetChildNamedGameObject(root, "Target", false), b);
    EXPECT_EQ(GameObjectHelper::GetChildNamedGameObject(root, "Deep", false), nullptr);
    EXPECT_EQ(GameObjectHelper::GetChildNamedGameObject(root, "Deep", true), hiddenTarget);
    EXPECT_EQ(GameObjectHelper::GetChildNamedGameObject(root, "target", true), nullptr);
    EXPECT_EQ(GameObjectHelper::GetChildNamedGameObject(nullptr, "Root", true), nullptr);
    EXPECT_EQ(GameObjectHelper::GetChildComponentOnNamedGameObject<Engine::Behaviour>(root, "Target", true), nullptr);
}

// The upward walk also starts with the object itself. Hidden is a sibling of A, not an ancestor of
// Target, so it is not found.
TEST_F(HierarchyTest, FindsParents) {
    EXPECT_EQ(GameObjectHelper::GetParentNamedGameObject(b, "Target"), b);
    EXPECT_EQ(GameObjectHelper::GetParentNamedGameObject(b, "Root"), root);
    EXPECT_EQ(GameObjectHelper::GetParentNamedGameObject(b, "Hidden"), nullptr);
}

TEST_F(HierarchyTest, DestroysChildrenAndSetsActiveSafely) {
    GameObjectHelper::DestroyChildren(root);
    // The children are counted only after a step, which leaves room for destruction that takes
    // effect with the frame.
    world.Step(0.02f);
    EXPECT_EQ(root->ChildCount(), 0);
    EXPECT_TRUE(GameObjectHelper::SafeSetActive(root, false));
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_FALSE(GameObjectHelper::SafeSetActive(nullptr, true));
}

TEST_F(HierarchyTest, SetsTextOnANamedChildsLabel) {
    using Keelwork::UI::Other::UIHelper;
    // The label sits below the inactive Hidden, so the last argument alone decides between the two
    // calls that follow.
    auto* label = hiddenTarget->AddComponent<Engine::Text>();
    EXPECT_FALSE(UIHelper::SetTextOnChildGameObject(root, "Deep", "金币", false));
    EXPECT_TRUE(UIHelper::SetTextOnChildGameObject(root, "Deep", "金币", true));
    EXPECT_EQ(label->GetText(), "金币");
    EXPECT_FALSE(UIHelper::SetTextOnChildGameObject(root, "A", "x", true));  // no text there
}

}  // namespace
