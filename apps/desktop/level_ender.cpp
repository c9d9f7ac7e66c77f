/*
 * Ends the first running level once, with the result it was given. AfterFrame does nothing until a
 * level runs, then sets _done, which stops later calls and keeps ReportUnused quiet.
 */
#include "apps/desktop/level_ender.h"

#include "combat/level_rules/level_logic.h"
#include "platform/log.h"
#include "structure/levels/level_manager.h"

namespace Desktop {

using Keelwork::GameStructure::Levels::LevelManager;

void LevelEnder::AfterFrame() {
    if (_end == LevelEnd::None || _done) return;
    LevelManager* level = LevelManager::Instance();
    if (!level || !level->IsLevelRunning()) return;
    _done = true;
    const bool won = _end == LevelEnd::Won;
    Engine::Log::Info("zombie: --end: the level ends {}", won ? "won" : "lost");
    level->GameOver(won, level->ShowGameOverDialogDelay);
    // Only a win goes on to LevelLogic, and only if one exists.
    if (won && LevelLogic::instance) LevelLogic::instance->GameWon();
}

void LevelEnder::ReportUnused() const {
    if (_end != LevelEnd::None && !_done) Engine::Log::Warning("zombie: --end: no level ran, so none was ended");
}

}  // namespace Desktop
