// The player's lives and health on screen: start values, an empty health
// bar costing a life, life icons, the flash on a changed life count and
// the health bar's fill and tint.

#include "structure/players/components/create_lives_icons.h"
#include "structure/players/components/decrease_lives_when_health_is_zero.h"
#include "structure/players/components/enable_based_upon_number_of_lives.h"
#include "structure/players/components/on_life_lost_enable_gameobject.h"
#include "structure/players/components/set_lives.h"
#include "structure/players/components/show_health_image.h"

#include "platform/ui/graphic.h"
#include "structure/players/object_model/player.h"

#include "../support/game_manager_fixture.h"
#include "../support/log_capture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Keelwork::GameStructure::Players::Components;
using Keelwork::GameStructure::Players::ObjectModel::Player;

// Checks the components that tie a player's lives and health to the scene, each built inactive,
// configured and then woken. A test changes the player through its setters, steps the world so
// that the components react, and then reads the player or the displayed objects. Time matters as
// well as order: a step is 0.1 s, and the flash test counts steps against the delay. The manager
// is shared by the helpers and has to be replaced whenever a test restarts the world.
class PlayerStateDisplaysTest : public GameManagerFixture {
protected:
    // The base class is complete by now, with its world created and its preferences open, so a
    // manager can already be made here.
    PlayerStateDisplaysTest() { manager = MakeManager(); }

    // A component set up before it wakes, as a scene file sets it up.
    template <class T, class Configure>
    T* Make(Configure&& configure, Engine::GameObject* parent = nullptr) {
        Engine::GameObject* object = Engine::GameObject::Create(std::string(T::StaticTypeName()));
        object->SetActive(false);
        if (parent) object->SetParent(parent, false);
        auto* component = object->AddComponent<T>();
        configure(*component);
        object->SetActive(true);
        return component;
    }
    // Looked up through the manager on each call, so it follows the new manager after a restart. A
    // stored reference would point into the destroyed world.
    Player& ThePlayer() { return *manager->Player(); }

    GameManager* manager = nullptr;
};

TEST_F(PlayerStateDisplaysTest, AnEmptyHealthBarCostsALifeAndRefillsWhileLivesAreLeft) {
    struct Case {
        int lives;
        int livesAfter;
        float healthAfter;
    };
    // With 3 lives, an empty bar leaves 2 and refills health to 1. With 1 life the last one goes
    // and health stays 0, as there is nothing left to refill for. With 0 lives the count does not
    // fall below zero.
    for (const Case& c : {Case{1, 0, 0}, Case{3, 2, 1}, Case{0, 0, 0}}) {
        // This destroys the world that holds the old manager, so the pointer must be assigned
        // again before ThePlayer() is used.
        Restart();
        manager = MakeManager();
        Make<SetLives>([&](SetLives& s) {
            s.UseGlobalLifeCount = false;
            s.Lives = c.lives;
        });
        Make<DecreaseLivesWhenHealthIsZero>([](auto&) {});
        // Lets SetLives apply the case's lives before the health is emptied; otherwise the life
        // would be taken from the wrong count.
        Step();
        ASSERT_EQ(ThePlayer().Lives(), c.lives);
        ThePlayer().SetHealth(0);
        Step();
        EXPECT_EQ(ThePlayer().Lives(), c.livesAfter) << c.lives << " lives";
        EXPECT_FLOAT_EQ(ThePlayer().Health(), c.healthAfter) << c.lives << " lives";
    }
}

TEST_F(PlayerStateDisplaysTest, StartLivesAreTheGlobalCountUnlessToldOtherwiseAndNeverNegative) {
    // The manager is already awake, so the new default reaches the player through SetLives.
    manager->DefaultLives = 4;
    Make<SetLives>([](auto&) {});
    Step();
    EXPECT_EQ(ThePlayer().Lives(), 4);

    // It records lines written during its lifetime, so it has to exist before the component that
    // warns.
    LogCapture log;
    Make<SetLives>([](SetLives& s) {
        s.UseGlobalLifeCount = false;
        s.Lives = -2;
    });
    Step();
    EXPECT_EQ(ThePlayer().Lives(), 0);
    EXPECT_TRUE(log.HasWarning({"-2"}));
}

TEST_F(PlayerStateDisplaysTest, LifeIconsAreNumberedAndShowWhileThePlayerHasThatManyLives) {
    manager->DefaultLives = 3;
    ThePlayer().SetLives(3);
    // The icon template: an inactive heart whose "Full" part shows while it counts.
    Engine::GameObject* prefab = Engine::GameObject::Create("Heart");
    prefab->SetActive(false);
    Engine::GameObject* full = Engine::GameObject::Create("Full");
    full->SetParent(prefab, false);
    // The reference leads to the template's own child. Each copy needs it to lead to its own
    // "Full" part: if the copies shared one object, the icons could not show different states, as
    // the last check requires.
    prefab->AddComponent<EnableBasedUponNumberOfLives>()->ConditionMetGameObject = full;

    Engine::GameObject* icons = Engine::GameObject::Create("Icons");
    // Kept inactive until Prefab is set, so that the component does not wake without a template.
    icons->SetActive(false);
    icons->AddComponent<CreateLivesIcons>()->Prefab = prefab;
    icons->SetActive(true);
    Step();
    // An assertion that ends the test, because the lambda below reads exactly three children.
    ASSERT_EQ(icons->GetTransform().ChildCount(), 3);
    auto shown = [&] {
        std::vector<int> numbers;
        for (int i = 0; i < 3; ++i) {
            auto* icon = icons->GetTransform().GetChild(i)->GetGameObject().GetComponent<EnableBasedUponNumberOfLives>();
            // Lives on an icon is the number that icon stands for, not the player's count. With 1
            // life, icon 1 meets its condition while 2 and 3 do not.
            if (icon->ConditionMetGameObject->ActiveSelf()) numbers.push_back(icon->Lives);
        }
        return numbers;
    };
    EXPECT_EQ(shown(), (std::vector<int>{1, 2, 3}));
    ThePlayer().SetLives(1);
    Step();
    EXPECT_EQ(shown(), (std::vector<int>{1}));
}

TEST_F(PlayerStateDisplaysTest, AChangedLifeCountFlashesTheTargetForItsDelay) {
    Engine::GameObject* flash = Engine::GameObject::Create("Flash");
    flash->SetActive(false);
    Make<OnLifeLostEnableGameobject>([&](OnLifeLostEnableGameobject& o) {
        o.Target = flash;
        o.DisableDelay = 0.5f;
    });
    ThePlayer().SetLives(2);
    Step();
    EXPECT_TRUE(flash->ActiveSelf());
    Step(3);  // 0.3 s
    EXPECT_TRUE(flash->ActiveSelf());
    // About 0.6 s after the flash began, past the 0.5 s delay.
    Step(3);
    EXPECT_FALSE(flash->ActiveSelf());

    // A change during the flash (a gain counts too) starts its time again.
    ThePlayer().SetLives(1);
    Step(4);
    // Comes 0.4 s into the flash. Three steps later the first delay has run out, but only 0.3 s of
    // the new one has passed, so the target must still be on.
    ThePlayer().SetLives(3);
    Step(3);  // 0.7 s after the first change
    EXPECT_TRUE(flash->ActiveSelf());
    Step(3);
    EXPECT_FALSE(flash->ActiveSelf());
}

TEST_F(PlayerStateDisplaysTest, TheHealthBarFillsToTheHealthAndTintsRoundTheColourWheel) {
    ThePlayer().SetHealth(1);
    auto* bar = Make<ShowHealthImage>([](ShowHealthImage& s) {
        // The image is added during configuration so that it is already on the object when the
        // component wakes.
        s.GetGameObject().AddComponent<Engine::Image>();
        s.HealthTintFull = {0, 1, 0, 1};   // green
        s.HealthTintEmpty = {1, 0, 0, 1};  // red
    });
    Step();
    auto* image = bar->GetComponent<Engine::Image>();
    struct Case {
        float health;
        float fill;
        Engine::Color color;
    };
    // Half health lies midway in hue between green at 120° and red at 0°, which is 60°, full
    // yellow {1, 1, 0}. Mixing the channels directly would give a darker {0.5, 0.5, 0}. Health of
    // -0.4 is shown like 0: no fill and the empty tint.
    for (const Case& c : {Case{1, 1, {0, 1, 0, 1}}, Case{0.5f, 0.5f, {1, 1, 0, 1}}, Case{0, 0, {1, 0, 0, 1}},
                          Case{-0.4f, 0, {1, 0, 0, 1}}}) {
        ThePlayer().SetHealth(c.health);
        Step();
        EXPECT_FLOAT_EQ(image->FillAmount(), c.fill) << c.health;
        EXPECT_NEAR(image->Color.r, c.color.r, 1e-4) << c.health;
        EXPECT_NEAR(image->Color.g, c.color.g, 1e-4) << c.health;
        EXPECT_NEAR(image->Color.b, c.color.b, 1e-4) << c.health;
    }
}

}  // namespace
