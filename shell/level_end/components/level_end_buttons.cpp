/*
 * Connects the rating prompts to buttons and switches objects on by how much has been played. The
 * switches share two base classes, one for a count reached and one for a multiple; each concrete
 * class supplies only its Count, read from the game manager. The base EnableDisableGameObject gets
 * its answer through IsConditionMet.
 */
#include "shell/level_end/components/level_end_buttons.h"

#include "core/preferences/preferences_factory.h"
#include "platform/engine/registry.h"
#include "platform/log.h"
#include "shell/level_end/game_feedback.h"
#include "shell/level_end/level_done_ads.h"
#include "structure/game_manager/game_manager.h"

namespace Keelwork::Feedback::Components {

using GameStructure::GameManager;

ZS_REGISTER_COMPONENT(ShowGameFeedback);
ZS_REGISTER_COMPONENT(OnButtonClickShowRate);
ZS_REGISTER_COMPONENT(EnableBasedUponNumberOfGamesPlayed);
ZS_REGISTER_COMPONENT(EnableBasedUponNumberOfLevelsPlayed);
ZS_REGISTER_COMPONENT(EnableBasedUponLevelsPlayedUntilRated);
ZS_REGISTER_COMPONENT(EnableBasedUponModulusOfGamesPlayed);
ZS_REGISTER_COMPONENT(EnableBasedUponModulusOfLevelsPlayed);

namespace {

// Without an active game manager the count is 0, which still meets a modulus condition, since 0 is
// a multiple of everything.
int GamesPlayed() { return GameManager::IsActive() ? GameManager::Instance()->TimesGamePlayed : 0; }
int LevelsPlayed() { return GameManager::IsActive() ? GameManager::Instance()->TimesLevelsPlayed : 0; }

}  // namespace

// Modulus 0 is handled apart because the remainder would divide by zero. With modulus 3, counts 0,
// 3 and 6 pass and 7 does not.
bool IsMultiple(int count, int modulus) { return modulus == 0 ? count == 0 : count % modulus == 0; }

void ShowGameFeedback::Operations(Engine::OperationList& operations) {
    operations.Add("GameFeedbackUnsureIfTheyLike", [this] { GameFeedbackUnsureIfTheyLike(); });
    operations.Add("GameFeedbackAssumeTheyLike", [this] { GameFeedbackAssumeTheyLike(); });
}
// The new prompt is not stored here; the dialog's callback keeps it alive until the answer.
void ShowGameFeedback::GameFeedbackUnsureIfTheyLike() { GameFeedback::Create()->GameFeedbackUnsureIfTheyLike(); }
void ShowGameFeedback::GameFeedbackAssumeTheyLike() { GameFeedback::Create()->GameFeedbackAssumeTheyLike(); }

void OnButtonClickShowRate::Operations(Engine::OperationList& operations) {
    operations.Add("ShowBanner", [this] { ShowBanner(); });
}
void OnButtonClickShowRate::Start() {
    OnButtonClick::Start();
    // Scheduled by name two seconds after Start, and only while "RemoveAds" is 0 in the
    // preferences.
    if (Preferences::PreferencesFactory::GetInt("RemoveAds") == 0) Invoke("ShowBanner", 2);
}
void OnButtonClickShowRate::OnClick() { Engine::Log::Info("ShowMoreGames"); }

void EnableBasedUponCountReached::Fields(Engine::FieldVisitor& v) {
    EnableDisableGameObject::Fields(v);
    ZS_FIELD(v, NumberOfLevels);
}

void EnableBasedUponCountModulus::Fields(Engine::FieldVisitor& v) {
    EnableDisableGameObject::Fields(v);
    ZS_FIELD(v, Modulus);
}
bool EnableBasedUponCountModulus::IsConditionMet() { return IsMultiple(Count(), Modulus); }

int EnableBasedUponNumberOfGamesPlayed::Count() const { return GamesPlayed(); }
int EnableBasedUponNumberOfLevelsPlayed::Count() const { return LevelsPlayed(); }
int EnableBasedUponLevelsPlayedUntilRated::Count() const { return LevelsPlayed(); }
// Both parts must hold, so the object is not wanted once "RateUs" reaches the rated count, however
// many levels follow. This is a different preference from the "HasRated" that GameFeedback stores.
bool EnableBasedUponLevelsPlayedUntilRated::IsConditionMet() {
    return EnableBasedUponCountReached::IsConditionMet() &&
           Preferences::PreferencesFactory::GetInt("RateUs") < LevelDoneAds::kRatedCount;
}
int EnableBasedUponModulusOfGamesPlayed::Count() const { return GamesPlayed(); }
int EnableBasedUponModulusOfLevelsPlayed::Count() const { return LevelsPlayed(); }

}  // namespace Keelwork::Feedback::Components
