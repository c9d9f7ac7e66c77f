/*
 * Asks the player to rate the game and records the outcome. A prompt is made by Create, shows one
 * dialog and receives the answer in LikeCallback or RateCallback, both of which can end in Rate.
 * The two flags are read from the preferences when the prompt is made and written back at each
 * change, while the count that decides when to ask lives in the game manager.
 */
#include "shell/level_end/game_feedback.h"

#include "core/preferences/preferences_factory.h"
#include "platform/engine/application.h"
#include "presentation/localisation/localise_text.h"
#include "shell/dialogs/dialog_instance.h"
#include "shell/dialogs/dialog_manager.h"
#include "structure/game_manager/game_manager.h"

namespace Keelwork::Feedback {

using GameStructure::GameManager;
using Localisation::LocaliseText;
using Preferences::PreferencesFactory;
using UI::Dialogs::DialogInstance;
using UI::Dialogs::DialogManager;
using Buttons = DialogInstance::DialogButtonsType;
using Result = DialogInstance::DialogResultType;

namespace {

// Saves at once, so the flag does not wait for some later save. Flags are stored as 1 or 0, and
// the constructor takes only 1 as true.
void Store(std::string_view key, bool value) {
    PreferencesFactory::SetInt(key, value ? 1 : 0);
    PreferencesFactory::Save();
}

}  // namespace

// The dialog methods call shared_from_this, which needs the object to be owned by a shared_ptr
// already, so prompts are made here.
std::shared_ptr<GameFeedback> GameFeedback::Create() { return std::shared_ptr<GameFeedback>(new GameFeedback()); }

GameFeedback::GameFeedback()
    : _hasRated(PreferencesFactory::GetInt("HasRated") == 1),
      _hasAskedToRate(PreferencesFactory::GetInt("HasAskedToRate") == 1) {}

bool GameFeedback::ShowIfDue(int timesPlayedBeforeRatingPrompt) {
    // The count must match exactly: with a setting of 10 the prompt is due at 10 but not at 11.
    // Showing it does not change the count; only the "later" answer sets it back.
    if (!GameManager::IsActive() || GameManager::Instance()->TimesPlayedForRatingPrompt != timesPlayedBeforeRatingPrompt)
        return false;
    Create()->GameFeedbackAssumeTheyLikeOptional();
    return true;
}

void GameFeedback::SetHasRated(bool value) {
    _hasRated = value;
    Store("HasRated", value);
}

void GameFeedback::SetHasAskedToRate(bool value) {
    _hasAskedToRate = value;
    Store("HasAskedToRate", value);
}

// Clears the two flags, here and in the preferences, but leaves the game manager's play count as
// it is.
void GameFeedback::Reset() {
    SetHasRated(false);
    SetHasAskedToRate(false);
}

std::string GameFeedback::FeedbackTemplate() {
    // Loads the prefab only to see whether it exists; if not, the dialog is requested without a
    // template name, as the plain Ok dialogs are.
    return DialogManager::Current().LoadPrefab(kDialogTemplate) ? std::string(kDialogTemplate) : std::string();
}

std::string GameFeedback::WithGameName(std::string_view key) {
    const std::string name = GameManager::IsActive() ? GameManager::Instance()->GameName : std::string();
    return LocaliseText::Format(key, {name});
}

// Each dialog holds the prompt until it answers.
void GameFeedback::GameFeedbackUnsureIfTheyLike() {
    auto self = shared_from_this();
    DialogManager::Current().Show(FeedbackTemplate(),
                                  {.titleKey = "GameFeedback.FeedbackTitle",
                                   .text2 = WithGameName("GameFeedback.AssumeLike"),
                                   .doneCallback = [self](DialogInstance& d) { self->LikeCallback(d); },
                                   .dialogButtons = Buttons::YesNo});
    // Recorded as soon as the dialog has been requested, whatever the player answers.
    SetHasAskedToRate(true);
}

// Offers only Ok, so a confirmed dialog goes straight to Rate by way of RateCallback.
void GameFeedback::GameFeedbackAssumeTheyLike() {
    auto self = shared_from_this();
    DialogManager::Current().Show({}, {.titleKey = "GameFeedback.RateTitle",
                                       .text2 = WithGameName("GameFeedback.AssumeLike"),
                                       .doneCallback = [self](DialogInstance& d) { self->RateCallback(d); },
                                       .dialogButtons = Buttons::Ok});
    SetHasAskedToRate(true);
}

void GameFeedback::GameFeedbackAssumeTheyLikeOptional() {
    auto self = shared_from_this();
    const bool iPhone = Engine::Application::Platform() == Engine::RuntimePlatform::IPhone;
    DialogManager::Current().Show(
        FeedbackTemplate(),
        {.titleKey = "GameFeedback.RateTitle",
         .text2 = WithGameName(iPhone ? "GameFeedback.AssumeLikeOptionaliOS" : "GameFeedback.AssumeLikeOptionalAndroid"),
         .doneCallback = [self](DialogInstance& d) { self->RateCallback(d); },
         .dialogButtons = Buttons::Custom});
    SetHasAskedToRate(true);
}

void GameFeedback::LikeCallback(DialogInstance& dialog) {
    if (dialog.DialogResult == Result::Yes) {
        Rate();
    } else if (dialog.DialogResult == Result::No) {
        // This follow-up has no callback, so the prompt is finished once it is shown. Results
        // other than Yes and No do nothing.
        DialogManager::Current().Show({}, {.titleKey = "GameFeedback.FeedbackTitle",
                                           .text2Key = "GameFeedback.Unsure.No",
                                           .dialogButtons = Buttons::Ok});
    }
}

// The custom answer ("later") starts the count to the next prompt again.
void GameFeedback::RateCallback(DialogInstance& dialog) {
    switch (dialog.DialogResult) {
        case Result::Ok:
        case Result::Yes: Rate(); break;
        case Result::Custom:
            // From 0 the count has to climb to the setting again before ShowIfDue shows another
            // prompt.
            if (GameManager::IsActive()) GameManager::Instance()->TimesPlayedForRatingPrompt = 0;
            break;
        case Result::Cancel:
        // Refusing leaves the count where it is, so it moves past the setting as play goes on.
        case Result::No: break;
    }
}

// No store page is opened: the choice is only recorded, on the phones.
void GameFeedback::Rate() {
    const Engine::RuntimePlatform platform = Engine::Application::Platform();
    // On other platforms the answer changes nothing, and "HasRated" keeps its value.
    if (platform == Engine::RuntimePlatform::Android || platform == Engine::RuntimePlatform::IPhone) SetHasRated(true);
}

}  // namespace Keelwork::Feedback
