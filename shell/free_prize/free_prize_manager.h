#pragma once
// The timed free prize: after a random delay a countdown runs, and when it
// ends a prize of a random number of coins waits to be collected through a
// dialog; collecting it starts the next cycle. Persistent; with
// SaveAcrossRestarts the two moments outlive the run.
//
// The moments are UTC. Saved moments further ahead than one cycle can
// reach come from a clock that was set back (or a claim made under a clock
// set far ahead): the cycle starts again from now, with a warning, so the
// prize is never locked away for months.

#include "core/game_objects/components/singleton.h"
#include "core/game_objects/min_max.h"
#include "platform/animation/animator_controller.h"
#include "platform/asset_ref.h"
#include "platform/audio/audio_clip.h"
#include "presentation/localisation/object_model/prefab_ref.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace Keelwork::FreePrize {

namespace Clock {
using TimePoint = std::chrono::system_clock::time_point;
using Span = std::chrono::seconds;
TimePoint Now();
// Tests stand the clock where they need it; none goes back to the system's.
void Set(std::function<TimePoint()> now);
// "MM/dd/yyyy HH:mm:ss", UTC.
std::string Format(TimePoint moment);
std::optional<TimePoint> Parse(std::string_view text);
}  // namespace Clock

class FreePrizeManager : public GameObjects::Components::SingletonPersistant<FreePrizeManager> {
    ZS_COMPONENT(FreePrizeManager)
public:
    static constexpr std::string_view kCountdownStartKey = "FreePrize.NextCountdownStart";
    static constexpr std::string_view kNextPrizeKey = "FreePrize.NextPrize";

    // Settings.
    GameObjects::MinMax DelayRangeToNextCountdown{0, 0};  // seconds
    GameObjects::MinMax TimeRangeToNextPrize{600, 1800};   // seconds
    bool SaveAcrossRestarts = false;
    GameObjects::MinMax ValueRange{10, 20};  // coins; the maximum itself is never drawn
    Engine::AssetRef<Engine::AudioClip> PrizeDialogClosedAudioClip;
    Localisation::ObjectModel::PrefabRef ContentPrefab;
    Engine::AssetRef<Engine::AnimatorController> ContentAnimatorController;
    bool ContentShowsButtons = false;

    // State.
    Clock::TimePoint NextCountdownStart{};
    Clock::TimePoint NextFreePrizeAvailable{};
    bool IsShowingFreePrizeDialog = false;
    int CurrentPrizeAmount = 0;

    void Fields(Engine::FieldVisitor& v) override;
    // StartNewCountdown, MakePrizeAvailable, ShowFreePrizeDialog.
    void Operations(Engine::OperationList& operations) override;

    Clock::Span GetTimeToCountdown() const;
    Clock::Span GetTimeToPrize() const;
    bool IsCountingDown() const;
    bool IsPrizeAvailable() const;

    void StartNewCountdown();
    void MakePrizeAvailable();
    void SetCurrentPrizeAmount();
    void ShowFreePrizeDialog();
    void ShowFreePrizeDone();

    void GameSetup() override;
    void SaveState() override;

private:
    void LoadState();
    // The latest moments one cycle started now could give.
    Clock::TimePoint LatestCountdownStart() const;
    Clock::TimePoint LatestPrize() const;
};

}  // namespace Keelwork::FreePrize
