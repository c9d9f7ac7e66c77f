#pragma once
// The pause window of a level: shown when the level is paused with its
// window, it resumes, restarts or leaves the level, opens the settings or
// quits. A level scene without one gets it from the template
// "Dialog/PauseWindow" the first time it is needed.

#include "core/game_objects/components/singleton.h"

#include <string>

namespace Keelwork::UI::Dialogs {

class DialogInstance;

class PauseWindow : public GameObjects::Components::Singleton<PauseWindow> {
    ZS_COMPONENT(PauseWindow)
public:
    static constexpr std::string_view kTemplateName = "PauseWindow";

    // Settings.
    bool _alwaysResetTimeScale = true;
    bool _showRestart = true;
    bool _showOptions = true;
    bool _showExitLevel = true;
    std::string _exitLevelScene = "MainMenu";
    bool _showQuit = false;

    void Fields(Engine::FieldVisitor& v) override;
    void Operations(Engine::OperationList& operations) override;

    // The scene's pause window, made from its template when there is none
    // (none, with an error, when the template is missing).
    static PauseWindow* InScene();

    DialogInstance* Dialog() const;
    void Show();
    void Resume();
    void Restart();
    void Options();
    void ExitLevel();
    void Quit();

private:
    void ResetTimeScale() const;
};

}  // namespace Keelwork::UI::Dialogs
