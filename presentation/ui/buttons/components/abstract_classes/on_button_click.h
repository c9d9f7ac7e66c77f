#pragma once
// The base of button actions: from its first update on, a click of the UI
// button on the same object runs OnClick().

#include "platform/engine/component.h"

namespace Keelwork::UI::Buttons::Components::AbstractClasses {

class OnButtonClick : public Engine::Behaviour {
public:
    void Start() override;
    void OnDestroy() override;

    // The action.
    virtual void OnClick() = 0;

private:
    int _listenerId = 0;  // 0: not listening
};

}  // namespace Keelwork::UI::Buttons::Components::AbstractClasses
