/*
 * Runs the star rating panel from its opening through a rating to the delayed close.
 * ShowRateUsPanel resets the view, a star operation calls Rate, and Rate marks the game as rated,
 * shows the thanks and schedules the close; each way of closing ends in HidePanel. Opening,
 * closing and destruction all pass through CountAsDialog, which keeps the panel's share of the
 * DialogManager's Count. The number of stars chosen is not stored.
 */
#include "shell/level_end/rate_us_script.h"

#include "core/game_objects/components/abstract_classes/enable_disable_game_object.h"
#include "core/game_objects/game_object_helper.h"
#include "core/preferences/preferences_factory.h"
#include "platform/engine/registry.h"
#include "platform/log.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/level_end/level_done_ads.h"

using Keelwork::GameObjects::GameObjectHelper;
using Keelwork::Preferences::PreferencesFactory;
using Keelwork::UI::Dialogs::DialogManager;

ZS_REGISTER_COMPONENT(RateUsScript);

void RateUsScript::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, Star1);
    ZS_FIELD(v, Star2);
    ZS_FIELD(v, Star3);
    ZS_FIELD(v, Star4);
    ZS_FIELD(v, Star5);
    ZS_FIELD(v, ThanksText);
    ZS_FIELD(v, RateUsPanel);
}

void RateUsScript::Operations(Engine::OperationList& operations) {
    operations.Add("ShowRateUsPanel", [this] { ShowRateUsPanel(); });
    operations.Add("RateOneStar", [this] { RateOneStar(); });
    operations.Add("RateTwoStars", [this] { RateTwoStars(); });
    operations.Add("RateThreeStars", [this] { RateThreeStars(); });
    operations.Add("RateFourStars", [this] { RateFourStars(); });
    operations.Add("RateFiveStars", [this] { RateFiveStars(); });
    operations.Add("BackButton", [this] { BackButton(); });
    operations.Add("CloseRateUsPanel", [this] { CloseRateUsPanel(); });
    operations.Add("RateGame", [this] { RateGame(); });
}

std::array<Engine::GameObject*, 5> RateUsScript::Stars() const {
    return {Star1.Get(), Star2.Get(), Star3.Get(), Star4.Get(), Star5.Get()};
}

void RateUsScript::Start() {
    // "SerPlayerPref" marks that the count has been set up. Without this test each start would put
    // "RateUs" back to 0 and lose the counted wins or an earlier rating.
    if (!PreferencesFactory::HasKey("SerPlayerPref")) {
        PreferencesFactory::SetInt("SerPlayerPref", 1);
        PreferencesFactory::SetInt("RateUs", 0);
    }
    // Hides a panel that the scene left active. Nothing has been counted yet, so the dialog count
    // is not lowered.
    HidePanel();
    Engine::Log::Info("Rate Us Count {}", PreferencesFactory::GetInt("RateUs"));
    HideStars();
}

void RateUsScript::ShowRateUsPanel() {
    CancelInvoke();  // a close still pending from the last rating would shut the new showing
    HideStars();
    GameObjectHelper::SafeSetActive(ThanksText.Get(), false);
    GameObjectHelper::SafeSetActive(RateUsPanel.Get(), true);
    CountAsDialog(true);
}

// Gives the count back if the object goes away with its panel open; otherwise Count would stay
// raised and QuitQuestion::Ask would keep returning early.
void RateUsScript::OnDestroy() { CountAsDialog(false); }

// While it is open the panel counts as a dialog showing, so the back key's
// quit question does not open over it.
void RateUsScript::CountAsDialog(bool showing) {
    // Makes repeated calls harmless: when BackButton closes the panel and the scheduled close
    // follows, HidePanel runs twice but Count drops once.
    if (showing == _countedAsDialog) return;
    // Closing can run from OnDestroy, so that branch accepts that there may be no manager left to
    // update.
    if (showing)
        ++DialogManager::Current().Count;
    else if (DialogManager* manager = DialogManager::Instance())
        --manager->Count;
    _countedAsDialog = showing;
}

void RateUsScript::HideStars() {
    for (Engine::GameObject* star : Stars()) GameObjectHelper::SafeSetActive(star, false);
}

// Five stars go on to the rating step a little sooner than the others close.
void RateUsScript::Rate(int stars) {
    // The argument must not exceed the array's five entries. Rate(3) lights indexes 0 to 2, which
    // are Star1 to Star3.
    const auto all = Stars();
    for (int i = 0; i < stars; ++i) GameObjectHelper::SafeSetActive(all[static_cast<std::size_t>(i)], true);
    // Stored before the switches run, so one that reads the preference sees the rated value; it
    // also ends the win counting in LevelDoneAds.
    PreferencesFactory::SetInt("RateUs", LevelDoneAds::kRatedCount);
    // The switches beside the script (the rate button's) follow at once.
    for (auto* shown : GetGameObject().GetComponents<Keelwork::GameObjects::Components::AbstractClasses::EnableDisableGameObject>())
        shown->RunMethod();
    GameObjectHelper::SafeSetActive(ThanksText.Get(), true);
    if (stars == 5)
        Invoke("RateGame", 1.5f);
    else
        Invoke("CloseRateUsPanel", 2);
}

void RateUsScript::HidePanel() {
    GameObjectHelper::SafeSetActive(RateUsPanel.Get(), false);
    CountAsDialog(false);
}
