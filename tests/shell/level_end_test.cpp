// The level-end flow: the won-level count of the rate-us panel, the panel's
// stars, and the rating prompt with its answers.

#include "shell/dialogs/dialog_instance.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/level_end/components/level_end_buttons.h"
#include "shell/level_end/game_feedback.h"
#include "shell/level_end/level_done_ads.h"
#include "shell/level_end/rate_us_script.h"

#include "platform/engine/application.h"
#include "platform/engine/objects.h"

#include "shell_fixture.h"

#include <gtest/gtest.h>

namespace {

using Keelwork::Feedback::GameFeedback;
using Keelwork::UI::Dialogs::DialogInstance;

// Walks through what follows a level: wins counted for the rate-us panel, the stars and the
// delayed close after a rating, and the rating prompt with its answers. The panel and the level
// flow meet in the stored RateUs number, where 50 is both the end of the count and the mark of a
// rating given. The prompt keeps to the manager's play count and to stored flags of its own.
class LevelEndTest : public ShellFixture {
protected:
    // The platform is set for the whole process, so a test that switched to Android would
    // otherwise pass it on to the tests after it.
    ~LevelEndTest() override { Engine::Application::SetPlatform(Engine::RuntimePlatform::Desktop); }

    RateUsScript* MakePanel() {
        Engine::GameObject* object = Engine::GameObject::Create("RateUs");
        object->SetActive(false);
        auto* script = object->AddComponent<RateUsScript>();
        // The list holds the addresses of the script's fields, so each assignment fills the field
        // itself.
        for (auto* star : {&script->Star1, &script->Star2, &script->Star3, &script->Star4, &script->Star5})
            *star = Engine::GameObject::Create("Star");
        script->ThanksText = Engine::GameObject::Create("Thanks");
        script->RateUsPanel = Engine::GameObject::Create("Panel");
        object->SetActive(true);
        // The panel's start has to run before a test uses it.
        Step();
        return script;
    }
    static int Lit(const RateUsScript& script) {
        int lit = 0;
        for (const auto* star : {&script.Star1, &script.Star2, &script.Star3, &script.Star4, &script.Star5})
            lit += (*star)->ActiveSelf();
        return lit;
    }
    // Dialogs can exist without being shown, so the search goes by IsShown. It gives null when
    // none is up, which callers check first.
    DialogInstance* ShownDialog() {
        for (DialogInstance* dialog : Engine::FindObjectsOfType<DialogInstance>())
            if (dialog->IsShown) return dialog;
        return nullptr;
    }
};

TEST_F(LevelEndTest, WonLevelsCountUpToFiftyAndLostOnesDoNot) {
    MakePanel();
    // The default of -1 tells a missing entry from a stored one: reading 0 means the panel wrote
    // the starting value.
    EXPECT_EQ(Engine::Prefs::GetInt("RateUs", -1), 0);
    auto* flow = Engine::GameObject::Create("LevelDone")->AddComponent<LevelDoneAds>();
    for (int i = 0; i < 3; ++i) flow->LevelCompleteAd();
    flow->LevelLoseAd();
    EXPECT_EQ(Engine::Prefs::GetInt("RateUs"), 3);
    // Put at the limit directly, the next win must leave 50 and not make it 51.
    Engine::Prefs::SetInt("RateUs", 50);
    flow->LevelCompleteAd();
    EXPECT_EQ(Engine::Prefs::GetInt("RateUs"), 50);
}

TEST_F(LevelEndTest, StarsLightUpCountAsRatedAndThePanelClosesAMomentLater) {
    struct Case {
        void (RateUsScript::*rate)();
        int stars;
        int framesOpen;  // at 0.1 s a frame
    };
    // Three stars keep the panel open for 20 frames, which is 2 s, and five stars for 15, which is
    // 1.5 s.
    for (const Case& c : {Case{&RateUsScript::RateThreeStars, 3, 20}, Case{&RateUsScript::RateFiveStars, 5, 15}}) {
        RateUsScript* panel = MakePanel();
        panel->RateUsPanel->SetActive(true);
        (panel->*c.rate)();
        EXPECT_EQ(Lit(*panel), c.stars);
        EXPECT_EQ(Engine::Prefs::GetInt("RateUs"), 50);
        EXPECT_TRUE(panel->ThanksText->ActiveSelf());
        // The checks lie one frame either side of the close: for three stars the panel is still
        // open after 19 frames and gone after 21.
        Step(c.framesOpen - 1);
        EXPECT_TRUE(panel->RateUsPanel->ActiveSelf()) << c.stars;
        Step(2);
        EXPECT_FALSE(panel->RateUsPanel->ActiveSelf()) << c.stars;
    }
}

// The count has to reach the threshold: 2 plays do not meet 3, and 3 do. A threshold of -1 does
// not ask at all here.
TEST_F(LevelEndTest, TheDueRatingRequestOffersLaterWhichRestartsTheCount) {
    manager->TimesPlayedForRatingPrompt = 2;
    EXPECT_FALSE(GameFeedback::ShowIfDue(3));
    EXPECT_FALSE(GameFeedback::ShowIfDue(-1));
    manager->TimesPlayedForRatingPrompt = 3;
    ASSERT_TRUE(GameFeedback::ShowIfDue(3));
    DialogInstance* dialog = ShownDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetGameObject().Name(), "GameFeedbackDialog");
    EXPECT_EQ(dialog->ButtonTexts().size(), 3u);  // the template's own: rate, later, never
    // Being asked is recorded as soon as the dialog shows, before any answer.
    EXPECT_EQ(Engine::Prefs::GetInt("HasAskedToRate"), 1);
    // Custom answer 0 puts the play count back from 3 to 0, so the threshold has to be reached
    // anew.
    dialog->DoneCustom(0);
    EXPECT_EQ(manager->TimesPlayedForRatingPrompt, 0);
}

TEST_F(LevelEndTest, RatingIsRecordedOnPhonesOnly) {
    // Desktop comes first because it expects HasRated to be still 0; after the Android round the
    // stored value is 1.
    for (auto [platform, rated] : {std::pair{Engine::RuntimePlatform::Desktop, 0},
                                   std::pair{Engine::RuntimePlatform::Android, 1}}) {
        Engine::Application::SetPlatform(platform);
        GameFeedback::Create()->GameFeedbackUnsureIfTheyLike();
        DialogInstance* dialog = ShownDialog();
        ASSERT_NE(dialog, nullptr);
        dialog->DoneYes();
        EXPECT_EQ(Engine::Prefs::GetInt("HasRated"), rated);
        Step();
    }
}

TEST(PlayCountConditionTest, MultiplesWithZeroAndMinusOne) {
    using Keelwork::Feedback::Components::IsMultiple;
    struct Case {
        int count, modulus;
        bool met;
    };
    // With a modulus of 0 the count 0 meets the condition and 1 does not, a case that a plain
    // remainder could not take because it would divide by zero. With -1 a count of 7 meets it.
    for (const Case& c : {Case{0, 5, true}, Case{5, 5, true}, Case{10, 5, true}, Case{3, 5, false},
                          Case{0, 0, true}, Case{1, 0, false}, Case{7, -1, true}})
        EXPECT_EQ(IsMultiple(c.count, c.modulus), c.met) << c.count << " % " << c.modulus;
}

}  // namespace
