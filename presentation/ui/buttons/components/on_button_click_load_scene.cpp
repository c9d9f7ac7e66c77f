/*
 * Holds three button actions that end in SceneFlow::LoadSceneWithTransitions(). The first takes a
 * fixed scene name and can wait behind a loading object. The other two ask GameManager for the
 * selected level or world through SelectedNumber() and put its number into a name format; with
 * nothing selected they stay in the current scene.
 */
#include "presentation/ui/buttons/components/on_button_click_load_scene.h"

#include "platform/engine/game_object.h"
#include "platform/engine/operations.h"
#include "platform/engine/registry.h"
#include "platform/log.h"
#include "shell/advertising/ad_empty.h"
#include "shell/scene_flow/scene_flow.h"
#include "structure/game_manager/game_manager.h"

namespace Keelwork::UI::Buttons::Components {

ZS_REGISTER_COMPONENT(OnButtonClickLoadScene);
ZS_REGISTER_COMPONENT(OnButtonClickLoadSelectedLevel);
ZS_REGISTER_COMPONENT(OnButtonClickLoadSelectedTheme);

namespace {

using GameStructure::GameManager;

// The number of the selected item, or none (with a warning naming the button).
template <class Manager>
std::optional<int> SelectedNumber(const Engine::Component& button, Manager& (GameManager::*collection)(),
                                  const char* kind) {
    // IsActive() is tested before Instance() is used, and a missing manager is treated like a
    // missing selection.
    auto* selected = GameManager::IsActive() ? (GameManager::Instance()->*collection)().Selected() : nullptr;
    if (!selected) {
        Engine::Log::Warning("{} on '{}': no {} is selected; staying here", button.TypeName(), button.Name(), kind);
        return std::nullopt;
    }
    return selected->Number();
}

}  // namespace

void OnButtonClickLoadScene::Fields(Engine::FieldVisitor& v) {
    OnButtonClick::Fields(v);
    ZS_FIELD(v, SceneName);
    ZS_FIELD(v, loadingGo);
}

void OnButtonClickLoadScene::Operations(Engine::OperationList& operations) {
    // This name has to match the string that OnClick() passes to Invoke().
    operations.Add("LoadScene", [this] { LoadScene(); });
}

void OnButtonClickLoadScene::OnClick() {
    if (AdEmpty* advert = AdEmpty::Instance()) advert->ADShowNative();
    if (loadingGo) {
        // The loading object goes up first and the scene change follows after LoadingSeconds;
        // without such an object the change starts immediately.
        loadingGo->SetActive(true);
        Invoke("LoadScene", LoadingSeconds);
    } else {
        LoadScene();
    }
}

void OnButtonClickLoadScene::LoadScene() { SceneFlow::LoadSceneWithTransitions(*this, SceneName); }

void OnButtonClickLoadSelectedLevel::Fields(Engine::FieldVisitor& v) {
    OnButtonClick::Fields(v);
    ZS_FIELD(v, LevelName);
}

void OnButtonClickLoadSelectedLevel::OnClick() {
    // With the format "Level{0}" and level 7 selected, the scene loaded is "Level7".
    if (auto number = SelectedNumber(*this, &GameManager::Levels, "level"))
        SceneFlow::LoadSceneWithTransitions(*this, SceneFlow::FillNumber(LevelName, *number));
}

void OnButtonClickLoadSelectedTheme::Fields(Engine::FieldVisitor& v) {
    OnButtonClick::Fields(v);
    ZS_FIELD(v, ThemeName);
}

void OnButtonClickLoadSelectedTheme::OnClick() {
    if (auto number = SelectedNumber(*this, &GameManager::Worlds, "theme"))
        SceneFlow::LoadSceneWithTransitions(*this, SceneFlow::FillNumber(ThemeName, *number));
}

}  // namespace Keelwork::UI::Buttons::Components
