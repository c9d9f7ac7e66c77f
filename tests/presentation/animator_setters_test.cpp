// Animation parameters set when an object is made, and once per installation.

#include "presentation/animation/object_model/game_object_to_game_object_animation.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "presentation/animation/components/animator_setters.h"
#include "tests/support/game_manager_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Keelwork::Animation::Components;

class AnimatorSettersTest : public GameManagerFixture {
protected:
    // The manager is made in the constructor, so it exists before a test wakes any component.
    AnimatorSettersTest() { MakeManager(); }

    // The parameters carry no default values, so an int nobody set reads 0 and a bool reads false.
    // The tests take those values as proof that a parameter was left alone.
    Engine::Animator* MakeAnimator(Engine::GameObject& object) {
        auto* animator = object.AddComponent<Engine::Animator>();
        animator->SetController(Engine::AnimatorController::FromJson(
            R"({"Parameters": [{"Name": "Gun", "Type": "Int"}, {"Name": "Skin", "Type": "Int"},
                               {"Name": "Seen", "Type": "Bool"}],
                "DefaultState": "Idle", "States": [{"Name": "Idle"}]})",
            "test"));
        return animator;
    }
};

TEST_F(AnimatorSettersTest, StartValuesSetOnlyTheFirstPair) {
    auto* object = Engine::GameObject::Create("Gun");
    // Kept inactive while it is put together, so the setter wakes only once its names and values
    // are filled in.
    object->SetActive(false);
    Engine::Animator* animator = MakeAnimator(*object);
    auto* setter = object->AddComponent<SetAnimatorStartValues>();
    // Names and values pair up by index. Two pairs are given, but only the first is applied: Gun
    // becomes 3, while Skin stays 0 and not 7.
    setter->IntValueNames = {"Gun", "Skin"};
    setter->IntValueValues = {3, 7};
    object->SetActive(true);
    EXPECT_EQ(animator->GetInteger("Gun"), 3);
    EXPECT_EQ(animator->GetInteger("Skin"), 0);
}

TEST_F(AnimatorSettersTest, BoolIsSetOnTheFirstRunOnly) {
    // Each call builds a new object with a new animator, so all that links two calls is the shared
    // key.
    auto make = [this] {
        auto* object = Engine::GameObject::Create("Tutorial");
        object->SetActive(false);
        Engine::Animator* animator = MakeAnimator(*object);
        auto* once = object->AddComponent<SetBoolOnce>();
        once->Key = "SeenTutorial";
        once->Animator = animator;
        once->Name = "Seen";
        once->Value = true;
        object->SetActive(true);
        return animator;
    };
    // The order matters: the first call uses up the key, and the second then leaves its own fresh
    // animator at false.
    EXPECT_TRUE(make()->GetBool("Seen"));
    EXPECT_FALSE(make()->GetBool("Seen")) << "the flag is already set";
}

}  // namespace

TEST(GameObjectSwapTest, SwapsSwitchOffTheOneAndOnTheOtherEachOnlyWhenGiven) {
    Engine::World world;
    Engine::GameObject* locked = Engine::GameObject::Create("locked");
    Engine::GameObject* unlocked = Engine::GameObject::Create("unlocked");
    unlocked->SetActive(false);
    // The object to switch off comes before the one to switch on. The first argument may be null,
    // as it is in both calls here.
    Keelwork::Animation::ObjectModel::GameObjectToGameObjectAnimation::AnimatedSwap(nullptr, locked, unlocked, true);
    EXPECT_FALSE(locked->ActiveSelf());
    EXPECT_TRUE(unlocked->ActiveSelf());
    // With no object to switch off, only the given one is switched on. The earlier swap is not
    // undone, so both end up active.
    Keelwork::Animation::ObjectModel::GameObjectToGameObjectAnimation::SwapImmediately(nullptr, locked);
    EXPECT_TRUE(locked->ActiveSelf());
    EXPECT_TRUE(unlocked->ActiveSelf());
}
