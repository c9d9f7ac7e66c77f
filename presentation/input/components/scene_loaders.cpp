/*
 * Turns a tap or the back key into a scene change through SceneFlow, handing over the component
 * itself and its SceneName. The tap form inherits its press and blocking checks and supplies just
 * the action, while the back key form polls for its key in its own Update.
 */
#include "presentation/input/components/scene_loaders.h"

#include "platform/engine/registry.h"
#include "platform/input.h"
#include "platform/log.h"
#include "shell/scene_flow/scene_flow.h"

namespace Keelwork::Input::Components {

ZS_REGISTER_COMPONENT(OnMouseClickOrTapLoadScene);
ZS_REGISTER_COMPONENT(OnMouseClickOrTapLoadLevel);
ZS_REGISTER_COMPONENT(OnEscapeLoadScene);
ZS_REGISTER_COMPONENT(OnEscapeLoadLevel);

void OnMouseClickOrTapLoadScene::Fields(Engine::FieldVisitor& v) {
    OnMouseClickOrTap::Fields(v);
    ZS_FIELD(v, SceneName);
}

void OnMouseClickOrTapLoadScene::RunMethod() { SceneFlow::LoadSceneWithTransitions(*this, SceneName); }

// Adds just the warning; the fields, the press handling and the load are all inherited.
void OnMouseClickOrTapLoadLevel::Awake() {
    Engine::Log::Warning(
        "OnMouseClickOrTapLoadLevel is deprecated and will be removed. Replace it with OnMouseClickOrTapLoadScene");
}

void OnEscapeLoadScene::Fields(Engine::FieldVisitor& v) { ZS_FIELD(v, SceneName); }

void OnEscapeLoadScene::Update() {
    if (Engine::Input::GetKeyDown(Engine::BackKey)) SceneFlow::LoadSceneWithTransitions(*this, SceneName);
}

// OnEscapeLoadScene defines no Awake of its own; one added there would have to be called from here
// to keep running.
void OnEscapeLoadLevel::Awake() {
    Engine::Log::Warning("OnEscapeLoadLevel is deprecated and will be removed. Replace it with OnEscapeLoadScene");
}

}  // namespace Keelwork::Input::Components
