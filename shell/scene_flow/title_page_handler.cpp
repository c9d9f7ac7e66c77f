/*
 * Marks the first run in the preferences and then loads the menu scene; later runs find the marker
 * and keep the stored RemoveAds value.
 */
#include "shell/scene_flow/title_page_handler.h"

#include "platform/engine/registry.h"
#include "platform/engine/scene_manager.h"
#include "platform/prefs.h"

ZS_REGISTER_COMPONENT(TitlePageHandler);

void TitlePageHandler::Start() {
    if (!Engine::Prefs::HasKey(FirstRunKey)) {
        Engine::Prefs::SetInt(FirstRunKey, 1);
        Engine::Prefs::SetInt(RemoveAdsKey, 0);
    }
    Engine::SceneManager::LoadScene("MainMenu");
}
