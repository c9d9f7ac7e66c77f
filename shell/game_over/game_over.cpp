/*
 * Fills in the end-of-level screen and carries the level's result over to the player. GameSetup
 * registers a hook that leads to Show, which pays score and coins into the player, reports a win,
 * fills the sections, saves, changes the time scale if asked, opens the dialog and records an
 * analytics event. These steps share the selected level, which may be null, and _shownSeconds,
 * which the time section sets and the event reads. Continue and Retry load the next scene, first
 * putting the time scale back when that is set to happen on close.
 */
#include "shell/game_over/game_over.h"

#include "core/game_objects/game_object_helper.h"
#include "core/preferences/preferences_factory.h"
#include "core/ui/ui_helper.h"
#include "platform/analytics.h"
#include "platform/engine/operations.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/log.h"
#include "platform/tween.h"
#include "presentation/localisation/localise_text.h"
#include "shell/advertising/ad_empty.h"
#include "shell/dialogs/dialog_instance.h"
#include "shell/level_end/game_feedback.h"
#include "shell/scene_flow/scene_flow.h"
#include "structure/game_manager/game_helper.h"
#include "structure/game_manager/game_manager.h"
#include "structure/levels/level_manager.h"
#include "structure/levels/object_model/level.h"
#include "structure/players/object_model/player.h"

#include <fmt/format.h>

#include <cmath>

ZS_REGISTER_COMPONENT(GameOver);

using Keelwork::GameObjects::GameObjectHelper;
using Keelwork::GameStructure::GameHelper;
using Keelwork::GameStructure::GameManager;
using Keelwork::GameStructure::Levels::LevelManager;
using Keelwork::Localisation::LocaliseText;
using PlayerCoinsChangedMessage = Keelwork::GameStructure::Players::Messages::PlayerCoinsChangedMessage;

void GameOver::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, LocalisationBase);
    ZS_FIELD(v, TimesPlayedBeforeRatingPrompt);
    ZS_FIELD(v, ShowStars);
    ZS_FIELD(v, ShowTime);
    ZS_FIELD(v, ShowCoins);
    ZS_FIELD(v, ShowScore);
    ZS_FIELD(v, ContinueScene);
    ZS_FIELD(v, UpdatePlayerScore);
    ZS_FIELD(v, UpdatePlayerCoins);
    ZS_FIELD(v, _pauseWhenShown);
    ZS_FIELD(v, _timeScale);
    ZS_FIELD(v, _resetTimeScale);
}

void GameOver::Operations(Engine::OperationList& operations) {
    operations.Add("Continue", [this] { Continue(); });
    operations.Add("Retry", [this] { Retry(); });
    operations.Add("FacebookShare", [this] { FacebookShare(); });
    operations.Add("MoreGames", [this] { MoreGames(); });
    operations.Add("WatchVideoCoins", [this] { WatchVideoCoins(); });
}

// The level manager opens the screen through the hook the shell hands it.
void GameOver::GameSetup() {
    _dialogInstance = GetComponent<Keelwork::UI::Dialogs::DialogInstance>();
    // The hooks are taken out as a set, one is replaced and the set is handed back, so hooks that
    // other screens registered are kept.
    LevelManager::Screens screens = LevelManager::SetScreens({});
    // The lambda captures nothing and asks for Instance() when it is called, so it holds no
    // pointer to a screen that may be gone by then.
    screens.ShowGameOver = [](bool isWon) {
        if (GameOver* screen = Instance()) screen->Show(isWon);
    };
    LevelManager::SetScreens(std::move(screens));
}

// Both Close and OnDestroy put the time scale back here, so leaving the scene by a way other than
// the buttons does not carry the changed scale into the next one. Only None leaves it as it is.
void GameOver::GameDestroy() {
    if (_pauseWhenShown && _resetTimeScale != ResetTimeScaleType::None) PutBackTimeScale();
}

void GameOver::OnEnable() {
    // The result is kept because OnDisable may only remove a listener that was really added.
    _coinsListenerAdded = GameManager::SafeAddListener<PlayerCoinsChangedMessage>(
        Keelwork::Messaging::Listener::Of<&GameOver::OnPlayerCoinsChanged>(this));
}

void GameOver::OnDisable() {
    if (_coinsListenerAdded)
        GameManager::SafeRemoveListener<PlayerCoinsChangedMessage>(
            Keelwork::Messaging::Listener::Of<&GameOver::OnPlayerCoinsChanged>(this));
    _coinsListenerAdded = false;
}

// Coins can change while the screen is open, so the line about the next unlock is worked out again
// on each message.
bool GameOver::OnPlayerCoinsChanged(PlayerCoinsChangedMessage&) {
    UpdateTargetCoins();
    return true;
}

// Payment comes first, so that the target coins line and the save both see the new totals. Without
// a selected level the screen still opens, with zeros for coins and score, but nothing is paid,
// completed or saved.
void GameOver::Show(bool isWon) {
    Level* level = GameManager::IsActive() ? GameManager::Instance()->Levels().Selected() : nullptr;
    if (!level)
        Engine::Log::Warning("GameOver: no level is selected; the result is shown without paying out or unlocking");
    if (level) PayIntoPlayer(*level, isWon);
    ShowResult(level, isWon);
    if (level)
        SetChildText("AchievementText",
                     LocaliseText::Format(LocalisationBase + ".Achievement", {level->Score(), level->Name()}));
    ShowStarsSection(level);
    ShowTimeSection();
    SetChildActive("Coins", ShowCoins);
    if (ShowCoins) SetChildText("CoinsResult", std::to_string(level ? level->Coins() : 0));
    ShowScoreSection(level);
    UpdateTargetCoins();
    if (level) Save(level);
    if (_pauseWhenShown) {
        // The current scale has to be read before it is overwritten, since PutBackTimeScale has no
        // other source for it.
        _oldTimeScale = Engine::Time::TimeScale();
        Engine::Time::SetTimeScale(_timeScale);
    }
    ShowSelf();
    Keelwork::Feedback::GameFeedback::ShowIfDue(TimesPlayedBeforeRatingPrompt);
    // Runs after ShowTimeSection, which sets the seconds that the event sends.
    RecordEvent(level);
}

// Score and coins each follow their own CopyType: Always pays on any result, OnWin only when the
// level was won, None not at all. The caller has already checked that the game manager is active.
void GameOver::PayIntoPlayer(const Level& level, bool isWon) {
    auto* player = GameManager::Instance()->Player();
    if (!player) return;
    auto applies = [isWon](CopyType copy) { return copy == CopyType::Always || (copy == CopyType::OnWin && isWon); };
    if (applies(UpdatePlayerScore)) player->AddPoints(level.Score(), player->Number());
    if (applies(UpdatePlayerCoins)) player->AddCoins(level.Coins());
}

void GameOver::ShowResult(Level* level, bool isWon) {
    SetChildActive("Lost", !isWon);
    // All the win variants are hidden first, because the scene may have been saved with some of
    // them visible. The base screen turns only "Won" back on; a derived screen can show the others
    // after its call to the base Show.
    for (const char* name : {"GameWon", "WorldWon", "LevelWon", "Won"}) SetChildActive(name, false);
    if (!isWon) return;
    SetChildActive("Won", true);
    if (level) GameHelper::ProcessCurrentLevelComplete();
}

// Stars are a bit mask: bit 0 is Star1, bit 1 is Star2 and bit 2 is Star3. The fresh ones are
// those won now but not held when the level started: with a mask of 7 and StartStarsWon of 1,
// fresh is 6, so Star2 and Star3 play their "In" tween and "StarWon" is shown.
void GameOver::ShowStarsSection(Level* level) {
    SetChildActive("Stars", ShowStars);
    if (!ShowStars) return;
    LevelManager* manager = LevelManager::Instance();
    int mask = level ? level->StarsWon() : 0;
    int fresh = manager && level ? mask & ~manager->StartStarsWon : 0;
    if (level) level->SetStarsWon(mask | fresh);
    Engine::GameObject* stars = Child("Stars");
    const char* names[] = {"Star1", "Star2", "Star3"};
    for (int i = 0; i < 3; ++i) {
        Engine::GameObject* star = GameObjectHelper::GetChildNamedGameObject(stars, names[i], true);
        // A screen may have fewer than three stars; a missing one is passed over and the others
        // keep their bits.
        if (!star) continue;
        const int bit = 1 << i;
        GameObjectHelper::SafeSetActive(GameObjectHelper::GetChildNamedGameObject(star, "Won", true), mask & bit);
        GameObjectHelper::SafeSetActive(GameObjectHelper::GetChildNamedGameObject(star, "NotWon", true), !(mask & bit));
        if (fresh & bit) Engine::TweenAnimation::RestartById(*star, "In");
    }
    SetChildActive("StarWon", fresh != 0);
}

void GameOver::ShowTimeSection() {
    SetChildActive("Time", ShowTime);
    LevelManager* manager = LevelManager::Instance();
    // Taken even when the time section is hidden, because RecordEvent sends it too.
    _shownSeconds = manager ? manager->SecondsRunning : 0;
    if (ShowTime) SetChildText("TimeResult", FormatTime(_shownSeconds));
}

// Fractions are cut off, not rounded, and whole hours are dropped: 3725.9 becomes 3725, which is
// 62 minutes and 5 seconds, and 62 % 60 gives "02.05". Zero and negative input give "00.00".
std::string GameOver::FormatTime(double seconds) {
    const long whole = seconds > 0 ? static_cast<long>(std::floor(seconds)) : 0;
    return fmt::format("{:02}.{:02}", (whole / 60) % 60, whole % 60);
}

void GameOver::ShowScoreSection(const Level* level) {
    SetChildActive("Score", ShowScore);
    if (!ShowScore) return;
    std::string text = LocaliseText::Format(LocalisationBase + ".ScoreResult", {level ? level->Score() : 0});
    // The record line needs a score strictly above the old one, so equalling the old high score
    // does not add it.
    if (level && level->HighScore() > level->OldHighScore()) {
        text += "\n" + Text(".NewHighScore");
        Engine::Log::Info("被调用");
    }
    SetChildText("ScoreResult", std::move(text));
}

// The sign of the extra coins picks the text: above zero it names the coins still needed, zero
// says the target is reached, and a negative value hides the line. Called from Show and from the
// coins listener, so it checks for itself that a manager and a player exist.
void GameOver::UpdateTargetCoins() {
    Engine::GameObject* line = Child("TargetCoins");
    if (!line || !GameManager::IsActive() || !GameManager::Instance()->Player()) return;
    const int extra = GameManager::Instance()->Levels().ExtraCoinsNeededToUnlock(GameManager::Instance()->Player()->Coins());
    line->SetActive(extra >= 0);
    if (extra == 0) SetChildText("TargetCoins", LocaliseText::Format(LocalisationBase + ".TargetCoinsGot", {0}));
    if (extra > 0) SetChildText("TargetCoins", LocaliseText::Format(LocalisationBase + ".TargetCoins", {extra}));
}

// The player and the level first write their own values into the preferences; the final Save comes
// last so that it covers both. The level must not be null, and Show checks that.
void GameOver::Save(Level* level) {
    if (auto* player = GameManager::Instance()->Player()) player->UpdatePlayerPrefs();
    level->UpdatePlayerPrefs();
    Keelwork::Preferences::PreferencesFactory::Save();
}

void GameOver::RecordEvent(const Level* level) {
    Engine::Analytics::CustomEvent("GameOver", {{"score", std::int64_t{level ? level->Score() : 0}},
                                                {"Coins", std::int64_t{level ? level->Coins() : 0}},
                                                {"time", _shownSeconds},
                                                {"level", std::int64_t{level ? level->Number() : 0}}});
}

void GameOver::Continue() {
    // Done before the load, while this screen still exists. With OnDestroy the scale stays changed
    // until GameDestroy.
    if (_pauseWhenShown && _resetTimeScale == ResetTimeScaleType::Close) PutBackTimeScale();
    SceneFlow::LoadSceneWithTransitions(*this, ContinueScene);
}

void GameOver::Retry() {
    if (AdEmpty* advert = AdEmpty::Instance()) advert->ADShowNative();
    if (_pauseWhenShown && _resetTimeScale == ResetTimeScaleType::Close) PutBackTimeScale();
    std::string scene = Engine::SceneManager::ActiveScene().name;
    // The active scene's name may carry the identifier base and a dash in front. With base "Zoo",
    // "Zoo-Level3" loses four characters and "Level3" is loaded; a name without that prefix is
    // used unchanged.
    if (auto base = GameManager::GetIdentifierBase(); base && scene.starts_with(*base + "-"))
        scene.erase(0, base->size() + 1);
    SceneFlow::LoadSceneWithTransitions(*this, scene);
}

void GameOver::MoreGames() { Engine::Log::Info("MoreGames"); }

void GameOver::WatchVideoCoins() { Engine::Log::Info("Watch Video"); }

Engine::GameObject* GameOver::Child(std::string_view name, bool includeInactive) {
    return GameObjectHelper::GetChildNamedGameObject(&GetGameObject(), name, includeInactive);
}

void GameOver::SetChildActive(std::string_view name, bool active, bool includeInactive) {
    GameObjectHelper::SafeSetActive(Child(name, includeInactive), active);
}

void GameOver::SetChildText(std::string_view name, std::string text) {
    Keelwork::UI::Other::UIHelper::SetTextOnChildGameObject(&GetGameObject(), name, std::move(text), true);
}

// A key with no translation gives an empty string, so callers can append the result without a
// check.
std::string GameOver::Text(std::string_view suffix) const {
    return LocaliseText::Get(LocalisationBase + std::string(suffix)).value_or("");
}

// _oldTimeScale is 1 until Show stores the real value, which it does only with _pauseWhenShown;
// each caller tests that flag first.
void GameOver::PutBackTimeScale() { Engine::Time::SetTimeScale(_oldTimeScale); }

void GameOver::ShowSelf() {
    using Keelwork::UI::Dialogs::DialogInstance;
    // The dialog component is optional. Without it the "Dialog" child is simply switched on, so
    // the result can still be seen.
    if (!_dialogInstance) {
        Engine::Log::Warning("GameOver on '{}' has no DialogInstance; its \"Dialog\" part is shown as it is", Name());
        SetChildActive("Dialog", true);
        return;
    }
    _dialogInstance->Show({.destroyOnClose = true, .dialogButtons = DialogInstance::DialogButtonsType::Custom});
}
