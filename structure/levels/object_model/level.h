#pragma once
// A level, numbered from 1: its stars (a bit mask), its star, time, score and
// coin targets, and its best results. Its score and coins are those of the
// current run; its high score, stars and best values persist per player.

#include "structure/game_items/object_model/game_item.h"

namespace Keelwork::GameStructure::Levels::ObjectModel {

class Level : public GameItems::ObjectModel::GameItem {
public:
    static constexpr std::string_view ClassName = "Level";
    static constexpr std::string_view ClassNameFull = "Keelwork::GameStructure::Levels::ObjectModel::Level";

    std::string IdentifierBase() const override { return "Level"; }
    std::string IdentifierBasePrefs() const override { return "L"; }

    // Bit n - 1 is set when star n has been won; a change queues
    // StarsWonMessage once the level is initialised.
    int StarsWon() const { return _starsWon; }
    void SetStarsWon(int starsWon);
    void StarWon(int starNumber, bool isWon);
    bool IsStarWon(int starNumber) const;
    // Set bits among the first StarTotalCount ones.
    int StarsWonCount() const;

    int StarTotalCount() const { return _starTotalCount; }
    void SetStarTotalCount(int value) { _starTotalCount = value; }
    // Star n's target, n from 1 to 4; 0 outside that range.
    float StarTarget(int starNumber) const;
    void SetStarTarget(int starNumber, float target);
    float TimeTarget() const { return _timeTarget; }
    void SetTimeTarget(float value) { _timeTarget = value; }
    int ScoreTarget() const { return _scoreTarget; }
    void SetScoreTarget(int value) { _scoreTarget = value; }
    int CoinTarget() const { return _coinTarget; }
    void SetCoinTarget(int value) { _coinTarget = value; }

    // Kept in memory only.
    float Progress = 0;
    // Persisted; set by a game that measures them.
    float ProgressBest = 0;
    float TimeBest = 0;

    void UpdatePlayerPrefs() override;

protected:
    void CustomInitialisation() override;
    void ReadConfigurationFields(GameItems::ObjectModel::ConfigurationReader& reader) override;
    void SendScoreChangedMessage(int newScore, int oldScore) override;
    void SendHighScoreChangedMessage(int newHighScore, int oldHighScore) override;
    void SendCoinsChangedMessage(int newCoins, int oldCoins) override;

private:
    static constexpr int kStarTargets = 4;

    int _starTotalCount = 3;
    float _starTargets[kStarTargets] = {10, 15, 20, 25};
    float _timeTarget = 0;
    int _scoreTarget = 0;
    int _coinTarget = 0;
    int _starsWon = 0;
};

}  // namespace Keelwork::GameStructure::Levels::ObjectModel
