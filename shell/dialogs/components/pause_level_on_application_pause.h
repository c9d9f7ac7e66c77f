#pragma once
// Pauses the running level, with its pause window, when the application is
// paused (the desktop window loses focus, the phone leaves the game). The
// level stays paused when the application comes back: the player resumes it.

#include "platform/engine/component.h"

namespace Keelwork::UI::Dialogs::Components {

class PauseLevelOnApplicationPause : public Engine::Behaviour {
    ZS_COMPONENT(PauseLevelOnApplicationPause)
public:
    void OnApplicationPause(bool paused) override;
};

}  // namespace Keelwork::UI::Dialogs::Components
