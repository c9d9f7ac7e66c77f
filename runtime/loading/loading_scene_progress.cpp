/*
 * Loads the stored target from within the loading scene: a routine begun in Start waits, starts
 * the load and updates the progress once a frame until it is done.
 */
#include "platform/engine/registry.h"
#include "platform/engine/scene_manager.h"
#include "platform/loading.h"
#include "platform/log.h"

namespace Engine {

ZS_REGISTER_COMPONENT(LoadingSceneProgress);

void LoadingSceneProgress::Start() { StartRoutine("LoadTarget", LoadTarget()); }

Routine LoadingSceneProgress::LoadTarget() {
    ShowProgress(0);
    // The wait comes before the load starts, so it adds to the total time and the bar stays at 0
    // meanwhile.
    co_await Wait::RealSeconds(LoadingScene::WaitTime());
    std::shared_ptr<AsyncOperation> load = SceneManager::LoadSceneAsync(LoadingScene::TargetScene());
    if (!load) {
        Log::Error("The loading scene has no scene to load (target '{}')", LoadingScene::TargetScene());
        co_return;
    }
    // A ready load switches at this frame's end: its last picture shows a full bar.
    while (!load->IsDone()) {
        ShowProgress(load->IsReady() ? 1.0f : load->Progress());
        co_await Wait::NextFrame();
    }
}

void LoadingSceneProgress::ShowProgress(float progress) {
    _progress = progress;
    // The slider is optional; the value is kept in _progress either way.
    if (Slider* slider = ProgressSlider.Get()) slider->SetValue(progress);
}

}  // namespace Engine
