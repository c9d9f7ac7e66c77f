#pragma once
// The base of button actions. From its first update on, a click of the UI
// button on the same object runs OnClick(): at once for a plain button; for
// an animated one (isAnimated) the click plays the button's "ButtonPress"
// tween and the click sound, and the action runs when the tween completes.
// An animated button whose tween is not there yet looks again every frame.

#include "platform/engine/component.h"
#include "platform/engine/routine.h"
#include "platform/tween.h"

#include <vector>

namespace Engine {
class Button;
}

namespace Keelwork::UI::Buttons::Components::AbstractClasses {

class OnButtonClick : public Engine::Behaviour {
public:
    bool isAnimated = false;

    // Run-time: the object's tweens and the press tween among them.
    std::vector<Engine::Ref<Engine::TweenAnimation>> Anims;
    Engine::Ref<Engine::TweenAnimation> Anim;

    void Fields(Engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    // The action.
    virtual void OnClick() = 0;

private:
    void GetAnimandAddListener();
    Engine::Routine LookAgainNextFrame();
    void AddAnimatedListeners();

    int _listenerId = 0;  // 0: not listening
};

}  // namespace Keelwork::UI::Buttons::Components::AbstractClasses
