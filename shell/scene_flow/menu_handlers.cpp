/*
 * Connects menu and in-level buttons to scene loads, advert hooks and the level's pause. Buttons
 * reach the methods by the names added in each Operations; MenuManager also polls the back key,
 * and IngameHandler reports at Start without being asked. The components share no state with each
 * other. The hook calls and the pause are skipped when their manager does not exist.
 */
#include "shell/scene_flow/menu_handlers.h"

#include "platform/engine/operations.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene_manager.h"
#include "platform/input.h"
#include "platform/log.h"
#include "shell/advertising/ads_manager.h"
#include "structure/levels/level_manager.h"

#include <charconv>

ZS_REGISTER_COMPONENT(MenuManager);
ZS_REGISTER_COMPONENT(MenuHandler);
ZS_REGISTER_COMPONENT(LevelSelectBanner);
ZS_REGISTER_COMPONENT(IngameHandler);

void MenuManager::Operations(Engine::OperationList& operations) {
    operations.Add("ShowThemeMenu", [this] { ShowThemeMenu(); });
    operations.Add("StartTheme", Engine::OperationList::WithText([this](const std::string& text) {
                       int index = 0;
                       // The whole text must be a number. "2" gives 2, while "2a" stops at the
                       // "a", leaving end short of the text's end, and is refused. Empty text and
                       // values too large for int come back as an error. A minus sign is accepted,
                       // so "-1" would ask for "Theme-1".
                       auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
                       if (error != std::errc() || end != text.data() + text.size()) {
                           Engine::Log::Warning("MenuManager: '{}' is not a theme number; ignored", text);
                           return;
                       }
                       StartTheme(index);
                   }));
}

void MenuManager::Update() {
    if (!Engine::Input::GetKeyDown(Engine::BackKey)) return;
    const std::string scene = Engine::SceneManager::ActiveScene().name;
    // In any other scene the back key does nothing here, which leaves it free for other components
    // such as QuitQuestion.
    if (scene == "Theme1" || scene == "Theme2") ShowThemeMenu();
}

void MenuManager::ShowThemeMenu() {
    Engine::Log::Info("ShowingTheme");
    Engine::SceneManager::LoadScene("ThemeMenu");
}

void MenuManager::StartTheme(int index) { Engine::SceneManager::LoadScene("Theme" + std::to_string(index)); }

void MenuHandler::Operations(Engine::OperationList& operations) {
    operations.Add("StartGame", [this] { StartGame(); });
}

void MenuHandler::StartGame() { Engine::SceneManager::LoadScene("Ingame"); }

void IngameHandler::Operations(Engine::OperationList& operations) {
    operations.Add("Win", [this] { Win(); });
    operations.Add("Loose", [this] { Loose(); });
    operations.Add("Back", [this] { Back(); });
    operations.Add("Pause", [this] { Pause(); });
}

void IngameHandler::Start() {
    if (AdsManager* hooks = AdsManager::myScript) hooks->IngameAd(1);
}

void IngameHandler::Win() {
    AdsManager* hooks = AdsManager::myScript;
    // One test covers the four calls below, which run in this order with the completion report
    // last.
    if (!hooks) return;
    hooks->CheckRate(1, 1);
    hooks->CheckShare(1, 1);
    hooks->CheckAch();
    hooks->LevelCompAd(1);
}

void IngameHandler::Loose() {
    if (AdsManager* hooks = AdsManager::myScript) hooks->LevelFailAd(1);
}

void IngameHandler::Back() { Engine::SceneManager::LoadScene("Menu"); }

void IngameHandler::Pause() {
    using Keelwork::GameStructure::Levels::LevelManager;
    // Without a LevelManager there is no level to pause, and the button does nothing.
    if (LevelManager* level = LevelManager::Instance()) level->PauseLevel();
}
