/*
 * Offers scene loading as a "LoadScene" operation that takes the scene's name as text and goes
 * through LoadingScene.
 */
#include "platform/engine/registry.h"
#include "platform/loading.h"
#include "platform/log.h"

namespace Engine {

ZS_REGISTER_COMPONENT(LoadingSceneButton);

namespace {
constexpr float kCustomDelaySeconds = 1.5f;
}

void LoadingSceneButton::Operations(OperationList& operations) {
    operations.Add("LoadScene", OperationList::WithText([this](const std::string& scene) { LoadScene(scene); }));
}

void LoadingSceneButton::LoadScene(const std::string& sceneName) {
    // An empty name falls back to the component's own SceneName; without CustomDelay there is no
    // wait.
    LoadingScene::Load(sceneName.empty() ? SceneName : sceneName, CustomDelay ? kCustomDelaySeconds : 0);
    Log::Info("Previous Scene name was : {}", LoadingScene::PreviousScene());
}

}  // namespace Engine
