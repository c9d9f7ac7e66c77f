#pragma once
// The game-over screen of a level scene, shown by the level manager when a
// level ends: won or lost, stars, time, coins and score; it pays the level
// into the player as its settings say, saves, and offers continue and retry.
// Every section is a named child of the screen and may be left out.

#include "core/game_objects/components/singleton.h"
#include "shell/dialogs/dialog_instance.h"
#include "structure/players/messages/player_messages.h"

#include <string>

namespace Keelwork::GameStructure::Levels::ObjectModel {
class Level;
}

class GameOver : public Keelwork::GameObjects::Components::Singleton<GameOver> {
    ZS_COMPONENT(GameOver)
public:
    enum class CopyType { None = 0, Always = 1, OnWin = 2 };
    enum class ResetTimeScaleType { None = 0, Close = 1, OnDestroy = 2 };
    using Level = Keelwork::GameStructure::Levels::ObjectModel::Level;

    std::string LocalisationBase = "GameOver";
    int TimesPlayedBeforeRatingPrompt = -1;
    bool ShowStars = true;
    bool ShowTime = true;
    bool ShowCoins = true;
    bool ShowScore = true;
    std::string ContinueScene = "Menu";
    CopyType UpdatePlayerScore = CopyType::None;
    CopyType UpdatePlayerCoins = CopyType::None;

    bool PauseWhenShown() const { return _pauseWhenShown; }
    float TimeScale() const { return _timeScale; }
    ResetTimeScaleType ResetTimeScale() const { return _resetTimeScale; }

    void Fields(Engine::FieldVisitor& v) override;
    // "Continue", "Retry", "FacebookShare", "MoreGames", "WatchVideoCoins" for the buttons.
    void Operations(Engine::OperationList& operations) override;
    void GameSetup() override;
    void GameDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void Show(bool isWon);
    virtual void Continue();
    void Retry();
    virtual void FacebookShare() {}
    void MoreGames();
    void WatchVideoCoins();

    // "01.05" for 65 seconds: minutes of the hour and seconds, two digits each.
    static std::string FormatTime(double seconds);
    // The seconds the last Show counted as the level's time.
    double ShownSeconds() const { return _shownSeconds; }

protected:
    Engine::GameObject* Child(std::string_view name, bool includeInactive = true);
    void SetChildActive(std::string_view name, bool active, bool includeInactive = true);
    void SetChildText(std::string_view name, std::string text);
    std::string Text(std::string_view suffix) const;
    void PutBackTimeScale();
    void ShowSelf();

    bool _pauseWhenShown = false;
    float _timeScale = 1;
    ResetTimeScaleType _resetTimeScale = ResetTimeScaleType::Close;
    float _oldTimeScale = 1;

private:
    void PayIntoPlayer(const Level& level, bool isWon);
    void ShowResult(Level* level, bool isWon);
    void ShowStarsSection(Level* level);
    void ShowTimeSection();
    void ShowScoreSection(const Level* level);
    void UpdateTargetCoins();
    void Save(Level* level);
    void RecordEvent(const Level* level);
    bool OnPlayerCoinsChanged(Keelwork::GameStructure::Players::Messages::PlayerCoinsChangedMessage& message);

    Engine::Ref<Keelwork::UI::Dialogs::DialogInstance> _dialogInstance;
    bool _coinsListenerAdded = false;
    bool _timeScaleSet = false;
    double _shownSeconds = 0;
};
