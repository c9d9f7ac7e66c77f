/*
 * Connects a button's click to the OnClick() of a subclass, directly or by way of a tween. Start()
 * picks the route; the animated one may pass through GetAnimandAddListener() several times, one
 * frame apart, until the press tween exists. `_listenerId` records the click listener, both to
 * prevent a second one and to let OnDestroy() remove it.
 */
#include "presentation/ui/buttons/components/abstract_classes/on_button_click.h"

#include "platform/engine/game_object.h"
#include "platform/log.h"
#include "platform/tween.h"
#include "platform/ui/selectable.h"
#include "shell/scene_flow/play_button_audio.h"

namespace Keelwork::UI::Buttons::Components::AbstractClasses {

void OnButtonClick::Fields(Engine::FieldVisitor& v) { ZS_FIELD(v, isAnimated); }

void OnButtonClick::Start() {
    auto* button = GetComponent<Engine::Button>();
    if (!button) {
        Engine::Log::Warning("{} on '{}' needs a Button on the same object", TypeName(), Name());
        return;
    }
    if (!isAnimated)
        _listenerId = button->OnClick.AddListener([this] { OnClick(); });
    else if (!Anim)
        GetAnimandAddListener();
    else
        AddAnimatedListeners();
}

// The button may outlive this component: its listener must not.
void OnButtonClick::OnDestroy() {
    if (_listenerId == 0) return;
    if (auto* button = GetComponent<Engine::Button>()) button->OnClick.RemoveListener(_listenerId);
    _listenerId = 0;
}

void OnButtonClick::GetAnimandAddListener() {
    // Each retry gathers the tweens afresh, so entries from the previous attempt must go.
    Anims.clear();
    for (Engine::TweenAnimation* tween : GetGameObject().GetComponents<Engine::TweenAnimation>()) {
        Anims.emplace_back(tween);
        // There is no break, so with several matching tweens the last one is used.
        if (tween->Id == "ButtonPress") Anim = tween;
    }
    if (!Anim) {
        StartRoutine("GetAnimandAddListener", LookAgainNextFrame());
        return;
    }
    AddAnimatedListeners();
}

Engine::Routine OnButtonClick::LookAgainNextFrame() {
    co_await Engine::Wait::NextFrame();
    GetAnimandAddListener();
}

void OnButtonClick::AddAnimatedListeners() {
    auto* button = GetComponent<Engine::Button>();
    // Leaving when already listening keeps one click from starting the tween twice and the action
    // from being attached twice.
    if (!button || _listenerId != 0) return;
    _listenerId = button->OnClick.AddListener([this] {
        Engine::TweenAnimation::RestartById(GetGameObject(), "ButtonPress");
        if (PlayButtonAudio::instance) PlayButtonAudio::instance->PlayFx();
    });
    // The tween keeps its listeners for ever, so the action checks that this component is still there.
    Engine::Ref<OnButtonClick> self(this);
    // `Anim` is set on both paths that lead here. The action hangs on the tween's completion, not
    // on the click itself.
    Anim->AddOnComplete([self] {
        if (self) self->OnClick();
    });
}

}  // namespace Keelwork::UI::Buttons::Components::AbstractClasses
