#pragma once
// Runs the one level of a level scene: resets the level's run values when the
// scene starts, keeps the level clock, pauses and resumes play through the
// time scale, watches the configured loss and win conditions every frame, and
// on game over ends the level, counts it and, after a delay in scaled time,
// opens the game-over screen.
//
// Each level scene has its own (a scene singleton, not persistent).
//
//   LevelManager::Instance()->PauseLevel(false, 0.5f);   // slow motion, no pause window
//   LevelManager::Instance()->GameOver(false, 2);        // lost; the screen opens 2 s later

#include "core/game_objects/components/singleton.h"
#include "platform/engine/routine.h"

#include <chrono>
#include <functional>

namespace Keelwork::GameStructure::Levels {

namespace ObjectModel {
class Level;
}

class LevelManager : public GameObjects::Components::Singleton<LevelManager> {
    ZS_COMPONENT(LevelManager)
public:
    // The windows a level opens belong to the shell, a layer above this one,
    // so it hands them in. Until it does, showing the pause window does
    // nothing and the game-over screen is a log line.
    struct Screens {
        std::function<void()> ShowPauseWindow;
        std::function<void(bool isWon)> ShowGameOver;
    };
    // Installs the screens and answers the ones that were in use.
    static Screens SetScreens(Screens screens);

    // Settings.
    bool AutoStart = false;
    float ShowGameOverDialogDelay = 0;  // scaled seconds, for the automatic conditions
    bool GameOverWhenLivesIsZero = false;
    bool GameOverWhenHealthIsZero = false;
    bool GameOverWhenTargetTimeReached = false;
    bool GameWonWhenAllStarsGot = false;
    bool GameWonWhenTargetScoreReached = false;
    bool GameWonWhenTargetCoinsReached = false;

    // State.
    std::chrono::system_clock::time_point StartTime{};
    int StartStarsWon = 0;     // the level's star mask at scene set-up or level start
    float SecondsRunning = 0;  // scaled seconds of this run
    bool IsLevelStarted = false;
    bool IsLevelFinished = false;
    bool IsLevelPaused = false;

    void Fields(Engine::FieldVisitor& v) override;

    bool IsLevelRunning() const { return IsLevelStarted && !IsLevelFinished && !IsLevelPaused; }
    // The selected level of the game manager's level collection; none
    // without a game manager.
    static ObjectModel::Level* Level();
    // The time scale the last pause replaced.
    float PrePauseTimeScale() const { return _prePauseTimeScale; }

    // Starts the clock and announces the level. Does not clear IsLevelFinished.
    void StartLevel();
    // Marks the level finished, counts it in the game manager's play counters
    // and announces the result.
    void EndLevel(bool won);
    // Sets the time scale (remembering the old one) and announces the pause;
    // a second pause before a resume does nothing.
    void PauseLevel(bool showPauseDialog, float timeScale);
    void PauseLevel() { PauseLevel(true, 0); }
    // Puts back the time scale the pause replaced; nothing when not paused.
    void ResumeLevel();
    // Only while running: ends the level and opens the game-over screen
    // `showDialogDelay` scaled seconds later. Later calls do nothing, so
    // repeated triggers end the level once.
    void GameOver(bool isWon, float showDialogDelay);

    void GameSetup() override;
    void Start() override;
    void Update() override;

private:
    bool IsInstance() const { return Instance() == this; }
    // The first loss condition that holds ends the level; true when one did.
    bool CheckLoss();
    void CheckWin();
    bool AllStarsGot(const ObjectModel::Level& level) const;
    Engine::Routine ShowGameOverScreen(bool isWon, float delay);

    float _prePauseTimeScale = 1;
};

}  // namespace Keelwork::GameStructure::Levels
