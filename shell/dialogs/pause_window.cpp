/*
 * A hook installed at program start connects levels to this window: when a level asks for its
 * pause window, the scene's one is found or created and then shown. The window's operations, bound
 * by name, each resume the level, load a scene, open the settings, or save and quit. The dialog
 * and the managers are looked up at each use, and a missing one only skips its own step.
 */
#include "shell/dialogs/pause_window.h"

#include "core/game_objects/game_object_helper.h"
#include "platform/engine/application.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "shell/advertising/advertising_system.h"
#include "shell/dialogs/dialog_instance.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/dialogs/settings.h"
#include "structure/game_manager/game_manager.h"
#include "structure/levels/level_manager.h"

namespace Keelwork::UI::Dialogs {

using GameObjects::GameObjectHelper;
using GameStructure::GameManager;
using GameStructure::Levels::LevelManager;

ZS_REGISTER_COMPONENT(PauseWindow);

namespace {

// A level paused with its window opens this one; the game-over screen of
// the hook is left to whoever installs it.
const bool kInstalled = [] {
    // The set of screens is replaced as a whole, so an empty one is swapped in to get hold of the
    // current one. Only its pause entry changes before it goes back, which keeps entries installed
    // earlier.
    LevelManager::Screens screens = LevelManager::SetScreens({});
    screens.ShowPauseWindow = [] {
        // Looked up at the moment of the pause, because the hook is installed before there is a
        // scene to search.
        if (PauseWindow* window = PauseWindow::InScene()) window->Show();
    };
    LevelManager::SetScreens(std::move(screens));
    return true;
}();

}  // namespace

void PauseWindow::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, _alwaysResetTimeScale);
    ZS_FIELD(v, _showRestart);
    ZS_FIELD(v, _showOptions);
    ZS_FIELD(v, _showExitLevel);
    ZS_FIELD(v, _exitLevelScene);
    ZS_FIELD(v, _showQuit);
}

void PauseWindow::Operations(Engine::OperationList& operations) {
    operations.Add("Show", [this] { Show(); });
    operations.Add("Resume", [this] { Resume(); });
    operations.Add("Restart", [this] { Restart(); });
    operations.Add("Options", [this] { Options(); });
    operations.Add("ExitLevel", [this] { ExitLevel(); });
    operations.Add("Quit", [this] { Quit(); });
}

PauseWindow* PauseWindow::InScene() {
    if (!Instance()) DialogManager::Current().Create(kTemplateName);
    return Instance();
}

DialogInstance* PauseWindow::Dialog() const { return GetComponent<DialogInstance>(); }

// Applies the button flags at each showing, so a flag changed in between counts the next time.
// Buttons are found by child name: a template that renames one takes it out of its flag's control.
void PauseWindow::Show() {
    Engine::GameObject* root = &GetGameObject();
    GameObjectHelper::SafeSetActive(GameObjectHelper::GetChildNamedGameObject(root, "Restart", true), _showRestart);
    GameObjectHelper::SafeSetActive(GameObjectHelper::GetChildNamedGameObject(root, "Options", true), _showOptions);
    GameObjectHelper::SafeSetActive(GameObjectHelper::GetChildNamedGameObject(root, "ExitLevel", true), _showExitLevel);
    GameObjectHelper::SafeSetActive(GameObjectHelper::GetChildNamedGameObject(root, "Quit", true), _showQuit);
    if (DialogInstance* dialog = Dialog()) dialog->Show({.dialogButtons = DialogInstance::DialogButtonsType::Custom});
    AdvertisingSystem::ADShowNative();
}

void PauseWindow::Resume() {
    // Without a level manager the dialog still closes.
    if (LevelManager* level = LevelManager::Instance()) level->ResumeLevel();
    if (DialogInstance* dialog = Dialog()) dialog->Done();
}

// Restart and ExitLevel call this before loading, so the next scene does not begin at the pause's
// time scale.
void PauseWindow::ResetTimeScale() const {
    if (_alwaysResetTimeScale) Engine::Time::SetTimeScale(1);
}

void PauseWindow::Restart() {
    AdvertisingSystem::ADShowNative();
    ResetTimeScale();
    std::string scene = Engine::SceneManager::ActiveScene().name;
    if (std::optional<std::string> base = GameManager::GetIdentifierBase()) {
        // The dash is part of the prefix: with base "Game", "Game-Level3" loads as "Level3", while
        // "Gamepad" stays whole.
        const std::string prefix = *base + "-";
        if (scene.starts_with(prefix)) scene.erase(0, prefix.size());
    }
    GameManager::LoadSceneWithTransitions(scene);
}

void PauseWindow::Options() {
    if (Settings* settings = Settings::InScene()) settings->Show();
}

void PauseWindow::ExitLevel() {
    AdvertisingSystem::ADShowNative();
    ResetTimeScale();
    GameManager::LoadSceneWithTransitions(_exitLevelScene);
}

void PauseWindow::Quit() {
    // Saving comes before quitting, as the manager may hold values it has not written yet.
    if (GameManager* manager = GameManager::Instance()) manager->SaveState();
    Engine::Application::Quit();
}

}  // namespace Keelwork::UI::Dialogs
