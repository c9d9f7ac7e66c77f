#pragma once
// The loading scene: a scene is reached through "LoadingScene", which waits,
// then loads the target asynchronously and shows the load's progress. What
// the last such load was for (its target, the scene it left, its wait) is
// kept for the rest of the run.
//
//   LoadingScene::Load("Level3", 0);      // leaves for "LoadingScene", then "Level3"
//   LoadingScene::LoadPrevious(1.5f);     // back where the last one started

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/ui/slider.h"

#include <string>
#include <string_view>

namespace Engine {

namespace LoadingScene {

inline constexpr std::string_view SceneName = "LoadingScene";

// Remembers the active scene as the previous one, the target and the wait,
// and starts loading "LoadingScene" asynchronously. A target that is not in
// the scene list is refused with an error log, and the current scene stays.
bool Load(std::string_view targetScene, float waitSeconds);
// Loads the remembered previous scene the same way; an error log and nothing
// else when none is remembered.
bool LoadPrevious(float waitSeconds);

const std::string& TargetScene();
const std::string& PreviousScene();
float WaitTime();

}  // namespace LoadingScene

// Placed in "LoadingScene": when it starts, waits the remembered time (real
// seconds, so a paused game still moves on), loads the target asynchronously
// and shows the progress every frame until the target takes over.
class LoadingSceneProgress : public Behaviour {
    ZS_COMPONENT(LoadingSceneProgress)
public:
    Ref<Slider> ProgressSlider;  // optional: shows Progress()

    void Fields(FieldVisitor& v) override { ZS_FIELD(v, ProgressSlider); }
    void Start() override;

    float Progress() const { return _progress; }

private:
    Routine LoadTarget();
    void ShowProgress(float progress);

    float _progress = 0;
};

// A button's action: loads SceneName (or the scene its call names) through
// the loading scene, after 1.5 seconds with CustomDelay and at once without.
class LoadingSceneButton : public Behaviour {
    ZS_COMPONENT(LoadingSceneButton)
public:
    std::string SceneName;
    bool CustomDelay = true;

    void Fields(FieldVisitor& v) override {
        ZS_FIELD(v, SceneName);
        ZS_FIELD(v, CustomDelay);
    }
    void Operations(OperationList& operations) override;

    void LoadScene(const std::string& sceneName);
};

}  // namespace Engine
