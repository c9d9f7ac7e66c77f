#pragma once
// The base of tap actions: a press of the primary pointer anywhere runs
// RunMethod(), unless a dialog is showing or the press lands on one of the
// blocking UI objects.

#include "platform/engine/component.h"

#include <vector>

namespace Keelwork::Input::Components::AbstractClasses {

class OnMouseClickOrTap : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::GameObject>> BlockingGameObjects;

    void Fields(Engine::FieldVisitor& v) override;
    void Update() override;
    virtual void RunMethod() = 0;

private:
    bool IsBlocked() const;
};

}  // namespace Keelwork::Input::Components::AbstractClasses
