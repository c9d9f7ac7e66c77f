// The main menu's free-prize button and rate-us panel as a player meets
// them: a press on a button that still shows after a collection, and a panel
// opened again before its last rating had closed it.

#include "shell/free_prize/components/free_prize_components.h"
#include "shell/free_prize/free_prize_manager.h"
#include "shell/level_end/rate_us_script.h"

#include "platform/engine/objects.h"
#include "shell/dialogs/dialog_instance.h"

#include "shell_fixture.h"

#include <gtest/gtest.h>

namespace {

using Keelwork::FreePrize::FreePrizeManager;
using Keelwork::FreePrize::Components::OnButtonClickShowFreePrizeDialog;
using Keelwork::UI::Dialogs::DialogInstance;

class MainMenuExtrasTest : public ShellFixture {
protected:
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

}  // namespace
