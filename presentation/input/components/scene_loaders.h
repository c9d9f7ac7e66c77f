#pragma once
// Scene changes by a tap anywhere or by the back key (Esc on the desktop).
// The *LoadLevel forms are the old names, kept working with a warning.

#include "platform/engine/component.h"
#include "presentation/input/components/abstract_classes/on_mouse_click_or_tap.h"

#include <string>

namespace Keelwork::Input::Components {

class OnMouseClickOrTapLoadScene : public AbstractClasses::OnMouseClickOrTap {
    ZS_COMPONENT(OnMouseClickOrTapLoadScene)
public:
    std::string SceneName;

    void Fields(Engine::FieldVisitor& v) override;
    void RunMethod() override;
};

class OnMouseClickOrTapLoadLevel : public OnMouseClickOrTapLoadScene {
    ZS_COMPONENT(OnMouseClickOrTapLoadLevel)
public:
    void Awake() override;
};

class OnEscapeLoadScene : public Engine::Behaviour {
    ZS_COMPONENT(OnEscapeLoadScene)
public:
    std::string SceneName;

    void Fields(Engine::FieldVisitor& v) override;
    void Update() override;
};

class OnEscapeLoadLevel : public OnEscapeLoadScene {
    ZS_COMPONENT(OnEscapeLoadLevel)
public:
    void Awake() override;
};

}  // namespace Keelwork::Input::Components
