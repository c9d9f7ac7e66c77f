/*
 * Runs a repeating prize cycle: a delay, a countdown, then a prize that waits to be collected. The
 * state is two moments, NextCountdownStart and NextFreePrizeAvailable, which the queries compare
 * with Clock::Now() instead of running a timer. GameSetup loads them from the preferences or
 * starts a new cycle, and StartNewCountdown and MakePrizeAvailable save them as soon as they
 * change. Collecting goes through a dialog whose done callback pays the coins and starts the next
 * cycle.
 */
#include "shell/free_prize/free_prize_manager.h"

#include "core/preferences/preferences_factory.h"
#include "platform/animation/animator_controller.h"
#include "platform/engine/random.h"
#include "platform/engine/registry.h"
#include "platform/log.h"
#include "presentation/localisation/localise_text.h"
#include "shell/dialogs/dialog_instance.h"
#include "shell/dialogs/dialog_manager.h"
#include "structure/game_manager/game_manager.h"
#include "structure/players/object_model/player.h"

#include <cstdio>
#include <ctime>

namespace Keelwork::FreePrize {

using GameStructure::GameManager;
using Preferences::PreferencesFactory;
using UI::Dialogs::DialogInstance;
using UI::Dialogs::DialogManager;

ZS_REGISTER_COMPONENT(FreePrizeManager);

// ---- the clock ----

namespace {

std::function<Clock::TimePoint()>& ClockSource() {
    // A function-local static is built on first use, so the source is ready however early the
    // clock is called.
    static std::function<Clock::TimePoint()> source;
    return source;
}

}  // namespace

Clock::TimePoint Clock::Now() {
    const auto& source = ClockSource();
    return std::chrono::time_point_cast<Span>(source ? source() : std::chrono::system_clock::now());
}

// An empty function brings back the system clock, since Now falls back to it.
void Clock::Set(std::function<TimePoint()> now) { ClockSource() = std::move(now); }

std::string Clock::Format(TimePoint moment) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm utc{};
    // UTC here and timegm in Parse make a pair, so a change of time zone between saving and
    // loading does not shift the saved moments.
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof(text), "%m/%d/%Y %H:%M:%S", &utc);
    return text;
}

std::optional<Clock::TimePoint> Clock::Parse(std::string_view text) {
    std::tm utc{};
    char rest = 0;
    const std::string copy(text);
    // Exactly six items must match. The final %c catches anything after the seconds: a trailing
    // "Z" makes the count 7 and the text is refused, as is one that stops short.
    if (std::sscanf(copy.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%c", &utc.tm_mon, &utc.tm_mday, &utc.tm_year, &utc.tm_hour,
                    &utc.tm_min, &utc.tm_sec, &rest) != 6)
        return std::nullopt;
    const bool inRange = utc.tm_mon >= 1 && utc.tm_mon <= 12 && utc.tm_mday >= 1 && utc.tm_mday <= 31 &&
                         utc.tm_hour <= 23 && utc.tm_min <= 59 && utc.tm_sec <= 60 && utc.tm_hour >= 0 &&
                         utc.tm_min >= 0 && utc.tm_sec >= 0 && utc.tm_year >= 1970;
    if (!inRange) return std::nullopt;
    // std::tm counts months from 0 and years from 1900, so March 2024 becomes 2 and 124. The range
    // check above works on the numbers as written and has to come before this shift.
    utc.tm_mon -= 1;
    utc.tm_year -= 1900;
    // The day was checked only against 31; timegm carries any excess into the next month, so 02/30
    // becomes a day in early March.
    return std::chrono::system_clock::from_time_t(timegm(&utc));
}

// ---- settings ----

void FreePrizeManager::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, DelayRangeToNextCountdown);
    ZS_FIELD(v, TimeRangeToNextPrize);
    ZS_FIELD(v, SaveAcrossRestarts);
    ZS_FIELD(v, ValueRange);
    ZS_FIELD(v, PrizeDialogClosedAudioClip);
    ZS_FIELD(v, ContentPrefab);
    ZS_FIELD(v, ContentAnimatorController);
    ZS_FIELD(v, ContentShowsButtons);
}

void FreePrizeManager::Operations(Engine::OperationList& operations) {
    operations.Add("StartNewCountdown", [this] { StartNewCountdown(); });
    operations.Add("MakePrizeAvailable", [this] { MakePrizeAvailable(); });
    operations.Add("ShowFreePrizeDialog", [this] { ShowFreePrizeDialog(); });
}

// ---- the cycle ----

Clock::Span FreePrizeManager::GetTimeToCountdown() const {
    return std::chrono::duration_cast<Clock::Span>(NextCountdownStart - Clock::Now());
}
Clock::Span FreePrizeManager::GetTimeToPrize() const {
    return std::chrono::duration_cast<Clock::Span>(NextFreePrizeAvailable - Clock::Now());
}
bool FreePrizeManager::IsPrizeAvailable() const { return GetTimeToPrize().count() <= 0; }
// Neither this nor IsPrizeAvailable holds while the delay before the countdown is still running.
bool FreePrizeManager::IsCountingDown() const { return !IsPrizeAvailable() && GetTimeToCountdown().count() <= 0; }

void FreePrizeManager::SetCurrentPrizeAmount() { CurrentPrizeAmount = Engine::Random::Range(ValueRange.Min, ValueRange.Max); }

void FreePrizeManager::StartNewCountdown() {
    // Drawn once at the start of the cycle, so that the dialog shows and the done callback pays
    // the same amount.
    SetCurrentPrizeAmount();
    NextCountdownStart = Clock::Now() + Clock::Span(static_cast<int>(DelayRangeToNextCountdown.RandomValue()));
    // Counted from the end of the delay, not from now: a delay of 60 and a time of 300 put the
    // prize 360 seconds ahead.
    NextFreePrizeAvailable = NextCountdownStart + Clock::Span(static_cast<int>(TimeRangeToNextPrize.RandomValue()));
    SaveState();
}

void FreePrizeManager::MakePrizeAvailable() {
    // With both moments at now, the time to the prize is already 0, which counts as available. The
    // amount drawn earlier stays.
    NextCountdownStart = NextFreePrizeAvailable = Clock::Now();
    SaveState();
}

void FreePrizeManager::SaveState() {
    PreferencesFactory::SetString(kCountdownStartKey, Clock::Format(NextCountdownStart));
    PreferencesFactory::SetString(kNextPrizeKey, Clock::Format(NextFreePrizeAvailable));
    PreferencesFactory::Save();
}

void FreePrizeManager::GameSetup() {
    SingletonPersistant::GameSetup();
    // SaveState writes both keys together, so the presence of one stands for both.
    if (SaveAcrossRestarts && PreferencesFactory::HasKey(kCountdownStartKey))
        LoadState();
    else
        StartNewCountdown();
}

Clock::TimePoint FreePrizeManager::LatestCountdownStart() const {
    // The limits LoadState checks against, for a cycle started now: maxima of 60 and 300 give 60
    // and 360 seconds ahead. A negative maximum counts as 0.
    return Clock::Now() + Clock::Span(std::max(DelayRangeToNextCountdown.Max, 0));
}
Clock::TimePoint FreePrizeManager::LatestPrize() const {
    return LatestCountdownStart() + Clock::Span(std::max(TimeRangeToNextPrize.Max, 0));
}

void FreePrizeManager::LoadState() {
    auto read = [](std::string_view key, Clock::TimePoint fallback) {
        const std::string text = PreferencesFactory::GetString(key);
        std::optional<Clock::TimePoint> moment = Clock::Parse(text);
        if (!moment) Engine::Log::Warning("FreePrize: the saved time {} \"{}\" cannot be read; using {}", key, text, Clock::Format(fallback));
        return moment.value_or(fallback);
    };
    // An unreadable start counts as now, so the countdown has begun; an unreadable prize time
    // keeps the value the field already holds.
    NextCountdownStart = read(kCountdownStartKey, Clock::Now());
    NextFreePrizeAvailable = read(kNextPrizeKey, NextFreePrizeAvailable);
    // The amount is not saved with the moments, so each load draws a new one.
    SetCurrentPrizeAmount();
    // Waiting only brings saved moments closer, so one beyond the limits would hold the prize back
    // longer than a full cycle. Moments in the past pass: a prize that fell due while the game was
    // closed is available at once. Lowering the ranges can also trigger this restart.
    if (NextCountdownStart > LatestCountdownStart() || NextFreePrizeAvailable > LatestPrize()) {
        Engine::Log::Warning("FreePrize: the saved cycle ({} to {}) lies further ahead than a cycle can; the clock was "
                             "set back, so the cycle starts again from now",
                             Clock::Format(NextCountdownStart), Clock::Format(NextFreePrizeAvailable));
        StartNewCountdown();
    }
}

// ---- collecting ----

void FreePrizeManager::ShowFreePrizeDialog() {
    // The flag keeps a second call from opening another dialog, and so paying twice, until
    // ShowFreePrizeDone clears it. Whether the prize is due is not checked here; that is up to the
    // caller.
    if (IsShowingFreePrizeDialog) return;
    IsShowingFreePrizeDialog = true;
    DialogInstance* dialog = DialogManager::Current().Create(nullptr, "", ContentPrefab.Get(), "", 2,
                                                             ContentAnimatorController.Shared());
    if (!dialog) {
        IsShowingFreePrizeDialog = false;  // nothing to collect through; the next press tries again
        return;
    }
    // The callback holds a plain this pointer, so the manager must still exist when the dialog
    // finishes.
    dialog->Show({.titleKey = "FreePrize.Title",
                  .text = Localisation::LocaliseText::Format("FreePrize.Text1", {CurrentPrizeAmount}),
                  .text2Key = "FreePrize.Text2",
                  .doneCallback = [this](DialogInstance&) { ShowFreePrizeDone(); },
                  .destroyOnClose = true,
                  .dialogButtons = ContentShowsButtons ? DialogInstance::DialogButtonsType::Custom
                                                       : DialogInstance::DialogButtonsType::Ok});
}

void FreePrizeManager::ShowFreePrizeDone() {
    GameStructure::Players::ObjectModel::Player* player =
        GameManager::IsActive() ? GameManager::Instance()->Player() : nullptr;
    // Must come before StartNewCountdown, which draws a new CurrentPrizeAmount: the other way
    // round, the player would get a different sum from the one shown.
    if (player) player->AddCoins(CurrentPrizeAmount);
    if (PrizeDialogClosedAudioClip && GameManager::IsActive())
        GameManager::Instance()->PlayEffect(PrizeDialogClosedAudioClip.Shared(), 1, 1);
    // Has to precede SaveAndWait below, so that the new coins are part of what is written.
    if (player) player->UpdatePlayerPrefs();
    // Runs even when there was no player to pay, so the cycle goes on.
    StartNewCountdown();
    PreferencesFactory::SaveAndWait();  // the coins are on disk before the counters show them
    // Cleared last, so no new dialog can open before the next cycle is set and saved.
    IsShowingFreePrizeDialog = false;
}

}  // namespace Keelwork::FreePrize
