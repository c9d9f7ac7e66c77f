// The timed free prize: its cycle, the objects of each state, collecting
// through the dialog, and saved moments across restarts and clock changes.

#include "shell/free_prize/components/free_prize_components.h"
#include "shell/free_prize/free_prize_manager.h"

#include "platform/engine/objects.h"
#include "platform/ui/text.h"
#include "presentation/localisation/localise_text.h"
#include "shell/dialogs/dialog_instance.h"

#include "../support/log_capture.h"
#include "shell_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Keelwork::FreePrize;
using Keelwork::UI::Dialogs::DialogInstance;
using namespace std::chrono_literals;

// Time in these tests is the member now: the Clock reads it through a function, so a test moves
// time by assigning to it, and no test has to wait.
class FreePrizeTest : public ShellFixture {
protected:
    FreePrizeTest() {
        // The lambda keeps the fixture's address and reads now at each call, so later changes are
        // seen at once. Members are initialised before this body runs, so the first reading
        // already has a value.
        Clock::Set([this] { return now; });
    }
    // The clock outlives the fixture, so the function has to be taken out again; otherwise it
    // would read now from a destroyed object.
    ~FreePrizeTest() override { Clock::Set({}); }

    // Builds the manager on an inactive object and activates it last, so that configure's settings
    // are in place before it starts. With no configure the defaults stand; the check is needed
    // because calling an empty std::function throws.
    FreePrizeManager* MakePrize(const std::function<void(FreePrizeManager&)>& configure = {}) {
        Engine::GameObject* object = Engine::GameObject::Create("FreePrize");
        object->SetActive(false);
        auto* prize = object->AddComponent<FreePrizeManager>();
        if (configure) configure(*prize);
        object->SetActive(true);
        return prize;
    }
    // The result is negative for a moment that has already passed.
    long long SecondsTo(Clock::TimePoint moment) const { return std::chrono::duration_cast<Clock::Span>(moment - now).count(); }
    // Dialogs that exist but are not shown are passed over. The result is null when none is open,
    // so callers must check it before use.
    DialogInstance* ShownDialog() {
        for (DialogInstance* dialog : Engine::FindObjectsOfType<DialogInstance>())
            if (dialog->IsShown) return dialog;
        return nullptr;
    }

    // The text must be readable, month first, because the parsed result is dereferenced here
    // without a check.
    Clock::TimePoint now = *Clock::Parse("06/15/2026 12:00:00");
};

TEST_F(FreePrizeTest, TheMomentsAreWrittenInTheirTextFormAndReadBack) {
    EXPECT_EQ(Clock::Format(now), "06/15/2026 12:00:00");
    // The rows cover a day-first date, which gives month 15, an hour past 23, text left over after
    // a complete moment, and a plain word.
    for (const char* bad : {"", "15/06/2026 12:00:00", "06/15/2026 25:00:00", "06/15/2026 12:00:00 extra", "soon"})
        EXPECT_FALSE(Clock::Parse(bad)) << bad;
}

TEST_F(FreePrizeTest, WithTheDefaultsThePrizeComesWithinHalfAnHourAndIsWorthTenToNineteen) {
    FreePrizeManager* prize = MakePrize();
    // The wait and the amount are drawn anew each time, so one cycle would prove little. Both ends
    // of the ranges are allowed: 600 to 1800 seconds is 10 to 30 minutes.
    for (int cycle = 0; cycle < 50; ++cycle) {
        prize->StartNewCountdown();
        EXPECT_GE(SecondsTo(prize->NextFreePrizeAvailable), 600);
        EXPECT_LE(SecondsTo(prize->NextFreePrizeAvailable), 1800);
        EXPECT_GE(prize->CurrentPrizeAmount, 10);
        EXPECT_LE(prize->CurrentPrizeAmount, 19);
    }
    EXPECT_EQ(Engine::Prefs::GetString(FreePrizeManager::kNextPrizeKey), Clock::Format(prize->NextFreePrizeAvailable));
}

TEST_F(FreePrizeTest, TheStateObjectsFollowTheDelayThenTheCountdownThenThePrize) {
    MakePrize([](FreePrizeManager& p) {
        // Ranges with equal ends take the chance out: the delay ends at 60 s and the prize is due
        // 100 s later, at 160 s.
        p.DelayRangeToNextCountdown = {60, 60};
        p.TimeRangeToNextPrize = {100, 100};
    });
    Engine::GameObject* object = Engine::GameObject::Create("States");
    object->SetActive(false);
    auto* states = object->AddComponent<Components::EnableIfPrizeAvailable>();
    // The objects have to be chosen again on each update, because the state changes here while
    // they stay active.
    states->Run = Components::EnableIfPrizeAvailable::RunType::OnUpdate;
    states->PrizeAvailableGameObject = Engine::GameObject::Create("Available");
    states->PrizeCountdownGameObject = Engine::GameObject::Create("Countdown");
    states->DelayGameObject = Engine::GameObject::Create("Delay");
    object->SetActive(true);
    // The names of all active objects are joined, so two shown at once would give a text such as
    // "delaycountdown" and fail, and so would none.
    auto shown = [&] {
        return std::string(states->DelayGameObject->ActiveSelf() ? "delay" : "") +
               (states->PrizeCountdownGameObject->ActiveSelf() ? "countdown" : "") +
               (states->PrizeAvailableGameObject->ActiveSelf() ? "available" : "");
    };
    const Clock::TimePoint start = now;
    // The moments sit on both sides of each change: 59 and 60 s for the end of the delay, 159 and
    // 160 s for the prize. A state begins exactly on its second.
    for (auto [after, expected] : {std::pair{59s, "delay"}, std::pair{60s, "countdown"}, std::pair{159s, "countdown"},
                                   std::pair{160s, "available"}}) {
        // Time is set from the start, not added to the last value, so each row stands on its own.
        now = start + after;
        Step();
        EXPECT_EQ(shown(), expected) << after.count();
    }
}

TEST_F(FreePrizeTest, CollectingPaysOnceAndStartsTheNextCycle) {
    FreePrizeManager* prize = MakePrize();
    prize->MakePrizeAvailable();
    // The amount is read before collecting, because the next cycle draws a new one.
    const int amount = prize->CurrentPrizeAmount;
    prize->ShowFreePrizeDialog();
    prize->ShowFreePrizeDialog();  // a second press while it is open
    DialogInstance* dialog = ShownDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Engine::FindObjectsOfType<DialogInstance>().size(), 1u);
    dialog->DoneOk();
    // Closing the dialog a second time must not pay again; the coins below have to equal one
    // prize.
    dialog->DoneOk();
    EXPECT_EQ(Coins(), amount);
    EXPECT_EQ(Disk()->GetInt("P0.TotalCoins"), amount);
    EXPECT_FALSE(prize->IsPrizeAvailable());
    EXPECT_FALSE(prize->IsShowingFreePrizeDialog);
}

TEST_F(FreePrizeTest, ASavedCycleSurvivesARestartAndAClockSetBackStartsAgain) {
    auto saving = [](FreePrizeManager& p) { p.SaveAcrossRestarts = true; };
    // The due moment is copied out as a value, so nothing from before the restart is needed for
    // the comparison.
    const Clock::TimePoint due = MakePrize(saving)->NextFreePrizeAvailable;
    Restart();
    manager = MakeManager();
    EXPECT_EQ(MakePrize(saving)->NextFreePrizeAvailable, due);

    // The clock goes back a year: the saved prize would be a year away.
    now -= 24h * 365;
    Restart();
    manager = MakeManager();
    LogCapture log;
    FreePrizeManager* prize = MakePrize(saving);
    EXPECT_TRUE(log.HasWarning({"clock was set back"}));
    // A cycle that kept the old moment would be more than 31,536,000 seconds away. At most 1800
    // means a new countdown was started from the present time.
    EXPECT_LE(SecondsTo(prize->NextFreePrizeAvailable), 1800);
}

TEST_F(FreePrizeTest, AnUnreadableSavedMomentCountsAsNow) {
    Engine::Prefs::SetString(std::string(FreePrizeManager::kCountdownStartKey), "tomorrow");
    Engine::Prefs::SetString(std::string(FreePrizeManager::kNextPrizeKey), "tomorrow");
    LogCapture log;
    FreePrizeManager* prize = MakePrize([](FreePrizeManager& p) { p.SaveAcrossRestarts = true; });
    EXPECT_TRUE(log.HasWarning({"tomorrow"}));
    EXPECT_EQ(prize->NextCountdownStart, now);
    EXPECT_TRUE(prize->IsPrizeAvailable());  // the other moment falls back to its start value, long past
}

TEST_F(FreePrizeTest, TheDisplayShowsTheHoursMinutesAndSecondsLeft) {
    FreePrizeManager* prize = MakePrize();
    // The three parts differ, so a swapped pair would show in the text as well as a wrong number.
    prize->NextFreePrizeAvailable = now + 1h + 2min + 5s;
    Engine::GameObject* object = Engine::GameObject::Create("Time");
    object->SetActive(false);
    object->AddComponent<Engine::Text>();
    object->AddComponent<Components::TimeToFreePrizeDisplay>()->Run = Components::TimeToFreePrizeDisplay::RunType::OnAwake;
    object->SetActive(true);
    // No frame has run: the text was written on activation. The expected text comes from the same
    // localisation key, so the test does not depend on its wording.
    EXPECT_EQ(object->GetComponent<Engine::Text>()->GetText(),
              Keelwork::Localisation::LocaliseText::Format("FreePrize.NewPrize", {1, 2, 5}));
}

}  // namespace
