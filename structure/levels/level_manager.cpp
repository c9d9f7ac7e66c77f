#include "structure/levels/level_manager.h"

#include "platform/engine/math.h"
#include "platform/engine/registry.h"
#include "platform/engine/time.h"
#include "platform/log.h"
#include "structure/game_manager/game_manager.h"
#include "structure/levels/messages/level_messages.h"
#include "structure/levels/object_model/level.h"
#include "structure/players/object_model/player.h"

#include <utility>

namespace Keelwork::GameStructure::Levels {

using Messages::LevelEndedMessage;
using Messages::LevelPausedMessage;
using Messages::LevelResumedMessage;
using Messages::LevelStartedMessage;

ZS_REGISTER_COMPONENT(LevelManager);

namespace {

// Process-wide, like the component registry: the shell fills it once.
LevelManager::Screens& InstalledScreens() {
    static LevelManager::Screens screens;
    return screens;
}

constexpr int kMaskBits = 31;  // star n lives in bit n - 1 of an int mask

}  // namespace

LevelManager::Screens LevelManager::SetScreens(Screens screens) {
    return std::exchange(InstalledScreens(), std::move(screens));
}

void LevelManager::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, AutoStart);
    ZS_FIELD(v, ShowGameOverDialogDelay);
    ZS_FIELD(v, GameOverWhenLivesIsZero);
    ZS_FIELD(v, GameOverWhenHealthIsZero);
    ZS_FIELD(v, GameOverWhenTargetTimeReached);
    ZS_FIELD(v, GameWonWhenAllStarsGot);
    ZS_FIELD(v, GameWonWhenTargetScoreReached);
    ZS_FIELD(v, GameWonWhenTargetCoinsReached);
}

ObjectModel::Level* LevelManager::Level() {
    return GameManager::IsActive() ? GameManager::Instance()->Levels().Selected() : nullptr;
}

// A new level scene starts a fresh run: the level's score and coins go back
// to 0 through their setters, so displays still showing the last run hear it.
void LevelManager::GameSetup() {
    IsLevelStarted = false;
    IsLevelFinished = false;
    ObjectModel::Level* level = Level();
    if (!level) return;
    level->SetScore(0);
    level->SetCoins(0);
    StartStarsWon = level->StarsWon();
}

void LevelManager::Start() {
    if (IsInstance() && AutoStart) StartLevel();
}

void LevelManager::StartLevel() {
    StartTime = std::chrono::system_clock::now();
    ObjectModel::Level* level = Level();
    if (level) StartStarsWon = level->StarsWon();
    SecondsRunning = 0;
    IsLevelStarted = true;
    GameManager::SafeQueueMessage<LevelStartedMessage>(level);
}

void LevelManager::EndLevel(bool won) {
    IsLevelFinished = true;
    if (GameManager::IsActive()) {
        GameManager& manager = *GameManager::Instance();
        ++manager.TimesLevelsPlayed;
        ++manager.TimesPlayedForRatingPrompt;
    }
    GameManager::SafeQueueMessage<LevelEndedMessage>(Level(), won);
}

void LevelManager::PauseLevel(bool showPauseDialog, float timeScale) {
    if (IsLevelPaused) return;  // the first pause keeps the scale to go back to
    IsLevelPaused = true;
    _prePauseTimeScale = Engine::Time::TimeScale();
    Engine::Time::SetTimeScale(timeScale);
    GameManager::SafeQueueMessage<LevelPausedMessage>(Level());
    if (showPauseDialog && InstalledScreens().ShowPauseWindow) InstalledScreens().ShowPauseWindow();
}

void LevelManager::ResumeLevel() {
    if (!IsLevelPaused) return;
    IsLevelPaused = false;
    Engine::Time::SetTimeScale(_prePauseTimeScale);
    GameManager::SafeQueueMessage<LevelResumedMessage>(Level());
}

void LevelManager::GameOver(bool isWon, float showDialogDelay) {
    if (!IsLevelRunning()) return;
    EndLevel(isWon);
    if (!(showDialogDelay >= 0)) {  // a NaN wait would never end, and the screen would never open
        Engine::Log::Warning("LevelManager.GameOver: the delay {} is not a number of seconds >= 0; using 0",
                             showDialogDelay);
        showDialogDelay = 0;
    }
    StartRoutine("ShowGameOverScreen", ShowGameOverScreen(isWon, showDialogDelay));
}

Engine::Routine LevelManager::ShowGameOverScreen(bool isWon, float delay) {
    co_await Engine::Wait::Seconds(delay);
    if (InstalledScreens().ShowGameOver)
        InstalledScreens().ShowGameOver(isWon);
    else
        Engine::Log::Info("Level {}: no game-over screen to show", isWon ? "won" : "lost");
}

// ---- the per-frame checks ----

void LevelManager::Update() {
    if (!IsInstance() || !IsLevelRunning()) return;
    SecondsRunning += Engine::Time::DeltaTime();
    if (!CheckLoss()) CheckWin();
}

bool LevelManager::CheckLoss() {
    Players::ObjectModel::Player* player = GameManager::IsActive() ? GameManager::Instance()->Player() : nullptr;
    ObjectModel::Level* level = Level();
    bool lost = false;
    if (GameOverWhenLivesIsZero && player && player->Lives() == 0)
        lost = true;
    else if (GameOverWhenHealthIsZero && player &&
             (Engine::Math::Approximately(player->Health(), 0) || player->Health() < 0))
        lost = true;
    else if (GameOverWhenTargetTimeReached && level && SecondsRunning >= level->TimeTarget())
        lost = true;
    if (lost) GameOver(false, ShowGameOverDialogDelay);
    return lost;
}

// Each check only while the level is still running: the first win ends it.
void LevelManager::CheckWin() {
    ObjectModel::Level* level = Level();
    if (!level) return;
    if (GameWonWhenAllStarsGot && AllStarsGot(*level)) GameOver(true, ShowGameOverDialogDelay);
    if (GameWonWhenTargetScoreReached && IsLevelRunning() && level->Score() >= level->ScoreTarget())
        GameOver(true, ShowGameOverDialogDelay);
    if (GameWonWhenTargetCoinsReached && IsLevelRunning() && level->Coins() >= level->CoinTarget())
        GameOver(true, ShowGameOverDialogDelay);
}

// Stars already complete when the run began do not win it again: the mask
// must have changed during this run.
bool LevelManager::AllStarsGot(const ObjectModel::Level& level) const {
    const int mask = level.StarsWon();
    for (int star = 1; star <= level.StarTotalCount(); ++star)
        if (star > kMaskBits || (mask & (1 << (star - 1))) == 0) return false;
    return mask != StartStarsWon;
}

}  // namespace Keelwork::GameStructure::Levels
