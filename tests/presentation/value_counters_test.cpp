// Counters that follow the player's values through the bus, with and
// without an animation, in each update mode.

#include "presentation/ui/other/components/value_counters.h"
#include "structure/players/object_model/player.h"
#include "tests/support/game_manager_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Keelwork::GameStructure::Players::Components::ShowCoins;
using Keelwork::UI::Other::Components::AbstractClasses::UpdateModeType;

// The manager is made in the constructor, because every test reaches the player through
// GameManager::Instance() before or just after making its counter.
class ValueCountersTest : public GameManagerFixture {
protected:
    ValueCountersTest() { MakeManager(); }

    // Animator and mode are set while the object is inactive, so the counter wakes with its final
    // settings. The closing step gives it its first update. The text member then points at this
    // counter's text, which Shown reads. The animator gets no controller, so the tests call
    // UpdateDisplay and UpdateCompleted themselves in place of an animation.
    ShowCoins* MakeCounter(bool animated, UpdateModeType mode) {
        auto* object = Engine::GameObject::Create("Coins");
        object->SetActive(false);
        text = object->AddComponent<Engine::Text>();
        auto* counter = object->AddComponent<ShowCoins>();
        if (animated) counter->Animator = object->AddComponent<Engine::Animator>();
        counter->UpdateMode = mode;
        object->SetActive(true);
        Step();
        return counter;
    }
    // Each value becomes the player's coins, and reaches the counter at the next pump.
    void Coins(std::vector<int> values) {
        for (int value : values) {
            GameManager::Instance()->Player()->SetCoins(value);
            // Stepping inside the loop delivers the values one by one, so {11, 12} arrives as two
            // changes and not as one.
            Step();
        }
    }
    std::string Shown() const { return text->GetText(); }

    Engine::Text* text = nullptr;
};

TEST_F(ValueCountersTest, WithoutAnimationEachNewValueShowsAtOnce) {
    // Set before the counter exists, so the 7 has to show without any change made after its
    // creation.
    GameManager::Instance()->Player()->SetCoins(7);
    ShowCoins* counter = MakeCounter(false, UpdateModeType::Aggregated);
    EXPECT_EQ(Shown(), "7") << "the current value shows from the first update";
    Coins({12});
    EXPECT_EQ(Shown(), "12");
    EXPECT_FALSE(counter->IsAnimationRunning());
}

TEST_F(ValueCountersTest, AggregatedShowsOnlyTheNewestValueAfterTheRunningAnimation) {
    ShowCoins* counter = MakeCounter(true, UpdateModeType::Aggregated);
    Coins({10});
    ASSERT_TRUE(counter->IsAnimationRunning());
    // UpdateDisplay is the point in an animation where the new number is written; UpdateCompleted
    // ends it and starts the next one if a value waits.
    counter->UpdateDisplay();
    EXPECT_EQ(Shown(), "10");
    // Both arrive while the animation for 10 still runs, so they have to wait, and 12 replaces 11.
    Coins({11, 12});
    counter->UpdateCompleted();  // the animation for 10 ends; one more starts for 12
    EXPECT_TRUE(counter->IsAnimationRunning());
    counter->UpdateDisplay();
    EXPECT_EQ(Shown(), "12");
    counter->UpdateCompleted();
    counter->UpdateDisplay();
    EXPECT_EQ(Shown(), "12") << "11 is never shown";
}

TEST_F(ValueCountersTest, QueuedShowsEveryDistinctValueInTurn) {
    ShowCoins* counter = MakeCounter(true, UpdateModeType::Queued);
    Coins({10});
    counter->UpdateDisplay();
    Coins({11, 12});
    std::vector<std::string> shown;
    // The first pass ends 10 and shows 11, the second ends 11 and shows 12. The call after the
    // loop ends 12 and finds nothing waiting, so no animation runs.
    for (int i = 0; i < 2; ++i) {
        counter->UpdateCompleted();
        ASSERT_TRUE(counter->IsAnimationRunning());
        counter->UpdateDisplay();
        shown.push_back(Shown());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"11", "12"}));
    counter->UpdateCompleted();
    EXPECT_FALSE(counter->IsAnimationRunning());
}

TEST_F(ValueCountersTest, LocalisedFormatIsReadAgainOnALanguageChange) {
    Keelwork::Localisation::LocaliseText::SetLanguage("ChineseSimplified");
    GameManager::Instance()->Player()->SetCoins(30);
    auto* object = Engine::GameObject::Create("Coins");
    object->SetActive(false);
    text = object->AddComponent<Engine::Text>();
    // Built by hand and not with MakeCounter, because the key has to be in place before the object
    // is activated.
    object->AddComponent<ShowCoins>()->LocalisationKey = "Menu.Coins";
    object->SetActive(true);
    Step();
    EXPECT_EQ(Shown(), "金币：30");
    Keelwork::Localisation::LocaliseText::SetLanguage("English");
    // The coins stay at 30, so the new text can only come from reading the format again.
    Step();
    EXPECT_EQ(Shown(), "Coins: 30");
    // The language is static and outlives the test. Nothing above can end the test early on a
    // failed check, so it is put back in that case too.
    Keelwork::Localisation::LocaliseText::SetLanguage("ChineseSimplified");
}

}  // namespace
