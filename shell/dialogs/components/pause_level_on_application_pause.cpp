#include "shell/dialogs/components/pause_level_on_application_pause.h"

#include "platform/engine/registry.h"
#include "structure/levels/level_manager.h"

namespace Keelwork::UI::Dialogs::Components {

using GameStructure::Levels::LevelManager;

ZS_REGISTER_COMPONENT(PauseLevelOnApplicationPause);

void PauseLevelOnApplicationPause::OnApplicationPause(bool paused) {
    LevelManager* level = LevelManager::Instance();
    if (paused && level && level->IsLevelRunning()) level->PauseLevel();
}

}  // namespace Keelwork::UI::Dialogs::Components
