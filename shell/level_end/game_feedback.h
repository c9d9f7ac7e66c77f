#pragma once
// The rating prompt: dialogs that ask whether the player likes the game and
// for a rating, and remember the answers ("HasRated", "HasAskedToRate",
// saved on every change). A plain object made for each use; it lives until
// its dialog has answered.
//
//   GameFeedback::ShowIfDue(TimesPlayedBeforeRatingPrompt);  // the game-over screen

#include <memory>
#include <string>

namespace Keelwork::UI::Dialogs {
class DialogInstance;
}

namespace Keelwork::Feedback {

class GameFeedback : public std::enable_shared_from_this<GameFeedback> {
public:
    static constexpr std::string_view kDialogTemplate = "GameFeedbackDialog";

    static std::shared_ptr<GameFeedback> Create();
    // The optional rating request when the game manager's
    // TimesPlayedForRatingPrompt equals `timesPlayedBeforeRatingPrompt`
    // exactly (-1 never matches). True when it was shown.
    static bool ShowIfDue(int timesPlayedBeforeRatingPrompt);

    bool HasRated() const { return _hasRated; }
    void SetHasRated(bool value);
    bool HasAskedToRate() const { return _hasAskedToRate; }
    void SetHasAskedToRate(bool value);

    void GameFeedbackUnsureIfTheyLike();
    void GameFeedbackAssumeTheyLike();
    void GameFeedbackAssumeTheyLikeOptional();
    void Reset();

    void LikeCallback(UI::Dialogs::DialogInstance& dialog);
    void RateCallback(UI::Dialogs::DialogInstance& dialog);

private:
    GameFeedback();
    // The feedback template, else the standard one when it is missing.
    static std::string FeedbackTemplate();
    static std::string WithGameName(std::string_view key);
    void Rate();

    bool _hasRated = false;
    bool _hasAskedToRate = false;
};

}  // namespace Keelwork::Feedback
