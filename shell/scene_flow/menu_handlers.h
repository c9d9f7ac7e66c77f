#pragma once
// Small menu components that name their scenes in code.
//
// MenuManager: "ShowThemeMenu" loads "ThemeMenu", "StartTheme N" loads
// "Theme" + N, and the back key in "Theme1" or "Theme2" shows the theme menu.
// MenuHandler: "StartGame" loads "Ingame". IngameHandler reports a level's
// start, win and loss (always level 1) to the advert hooks; "Back" loads
// "Menu". None of "Theme1", "Theme2", "Ingame" or "Menu" is in this game's
// scene list, so those loads are refused with the scene loader's error.

#include "platform/engine/component.h"

#include <string>

class MenuManager : public Engine::Behaviour {
    ZS_COMPONENT(MenuManager)
public:
    void Operations(Engine::OperationList& operations) override;
    void Update() override;

    void ShowThemeMenu();
    void StartTheme(int index);
};

class MenuHandler : public Engine::Behaviour {
    ZS_COMPONENT(MenuHandler)
public:
    void Operations(Engine::OperationList& operations) override;
    void StartGame();
};

// A marker on a level-select banner; it does nothing itself.
class LevelSelectBanner : public Engine::Behaviour {
    ZS_COMPONENT(LevelSelectBanner)
};

// In a level scene. "Pause" pauses the level with its pause window, for the
// HUD's pause button.
class IngameHandler : public Engine::Behaviour {
    ZS_COMPONENT(IngameHandler)
public:
    void Operations(Engine::OperationList& operations) override;
    void Start() override;

    void Win();
    void Loose();
    void Back();
    void Pause();
};
