// The main menu's free-prize button and rate-us panel as a player meets
// them: a press on a button that still shows after a collection, and a panel
// opened again before its last rating had closed it.

#include "shell/free_prize/components/free_prize_components.h"
#include "shell/free_prize/free_prize_manager.h"
#include "shell/level_end/components/level_end_buttons.h"
#include "shell/level_end/rate_us_script.h"

#include "core/preferences/preferences_factory.h"

#include "platform/engine/objects.h"
#include "shell/dialogs/dialog_instance.h"

#include "shell_fixture.h"

#include <gtest/gtest.h>

namespace {

using Keelwork::Feedback::Components::EnableBasedUponLevelsPlayedUntilRated;
using Keelwork::FreePrize::FreePrizeManager;
using Keelwork::Preferences::PreferencesFactory;
using Keelwork::FreePrize::Components::OnButtonClickShowFreePrizeDialog;
using Keelwork::UI::Dialogs::DialogInstance;

class MainMenuExtrasTest : public ShellFixture {
protected:
    // The menu's rate object as the scene makes it: the panel script and the
    // rate button's switch side by side.
    RateUsScript* RateObject(Engine::GameObject* button) {
        auto* object = Engine::GameObject::Create("RateUs");
        object->SetActive(false);
        auto* script = object->AddComponent<RateUsScript>();
        script->RateUsPanel = Engine::GameObject::Create("Panel");
        auto* shown = object->AddComponent<EnableBasedUponLevelsPlayedUntilRated>();
        shown->NumberOfLevels = 1;
        shown->ConditionMetGameObject = button;
        object->SetActive(true);
        return script;
    }
    DialogInstance* ShownDialog() {
        for (DialogInstance* dialog : Engine::FindObjectsOfType<DialogInstance>())
            if (dialog->IsShown) return dialog;
        return nullptr;
    }
};

TEST_F(MainMenuExtrasTest, ThePrizeButtonPaysOnlyWhileThePrizeIsThere) {
    auto* prize = Engine::GameObject::Create("FreePrize")->AddComponent<FreePrizeManager>();
    auto* button = Engine::GameObject::Create("Claim")->AddComponent<OnButtonClickShowFreePrizeDialog>();
    button->OnClick();
    EXPECT_EQ(ShownDialog(), nullptr) << "a fresh cycle is still waiting";

    prize->MakePrizeAvailable();
    const int amount = prize->CurrentPrizeAmount;
    button->OnClick();
    DialogInstance* dialog = ShownDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->DoneOk();
    Step();
    button->OnClick();  // the button has not caught up with the new cycle yet
    EXPECT_EQ(ShownDialog(), nullptr);
    EXPECT_EQ(Coins(), amount);
}

TEST_F(MainMenuExtrasTest, TheRatePanelOpensAgainAsNewAndStaysOpen) {
    // Only the first star is watched; the panel leaves unset stars alone.
    auto* panel = Engine::GameObject::Create("RateUs")->AddComponent<RateUsScript>();
    panel->Star1 = Engine::GameObject::Create("Star1");
    panel->ThanksText = Engine::GameObject::Create("Thanks");
    panel->RateUsPanel = Engine::GameObject::Create("Panel");
    Step();
    EXPECT_FALSE(panel->RateUsPanel->ActiveSelf());

    panel->ShowRateUsPanel();
    panel->RateThreeStars();
    Step(5);
    panel->ShowRateUsPanel();  // before the rating's close, 2 s after it
    EXPECT_FALSE(panel->Star1->ActiveSelf());
    EXPECT_FALSE(panel->ThanksText->ActiveSelf());
    Step(30);
    EXPECT_TRUE(panel->RateUsPanel->ActiveSelf());
}

TEST_F(MainMenuExtrasTest, TheRateButtonShowsOnceALevelWasPlayedUntilThePlayerRates) {
    struct Case {
        int levelsPlayed, rateUs;
        bool shown;
    };
    for (const Case& c : {Case{0, 0, false}, Case{1, 0, true}, Case{3, 49, true}, Case{1, 50, false}}) {
        SCOPED_TRACE(testing::Message() << c.levelsPlayed << " levels, RateUs " << c.rateUs);
        manager->TimesLevelsPlayed = c.levelsPlayed;
        PreferencesFactory::SetInt("RateUs", c.rateUs);
        auto* button = Engine::GameObject::Create("Rate");
        button->SetActive(false);
        RateObject(button);
        Step();
        EXPECT_EQ(button->ActiveSelf(), c.shown);
    }
}

TEST_F(MainMenuExtrasTest, RatingHidesTheRateButtonAtOnce) {
    manager->TimesLevelsPlayed = 1;
    auto* button = Engine::GameObject::Create("Rate");
    RateUsScript* script = RateObject(button);
    Step();
    ASSERT_TRUE(button->ActiveSelf());
    script->ShowRateUsPanel();
    script->RateTwoStars();
    EXPECT_FALSE(button->ActiveSelf());
    EXPECT_EQ(PreferencesFactory::GetInt("RateUs"), 50);
}

}  // namespace
