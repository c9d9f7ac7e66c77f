#include "shell/dialogs/components/pause_level_on_application_pause.h"

#include "platform/engine/registry.h"
#include "platform/engine/time.h"
#include "structure/levels/level_manager.h"

namespace Keelwork::UI::Dialogs::Components {

using GameStructure::Levels::LevelManager;

ZS_REGISTER_COMPONENT(PauseLevelOnApplicationPause);

// A game already standing still (a rewarded video plays) is left alone: a
// pause now would keep its time scale of 0 and give it back on resume.
void PauseLevelOnApplicationPause::OnApplicationPause(bool paused) {
    LevelManager* level = LevelManager::Instance();
    if (paused && level && level->IsLevelRunning() && Engine::Time::TimeScale() > 0) level->PauseLevel();
}

}  // namespace Keelwork::UI::Dialogs::Components
