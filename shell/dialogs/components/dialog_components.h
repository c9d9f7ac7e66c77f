#pragma once
// Small dialog helpers for scenes: a dialog shown once, buttons and taps
// that swap one dialog for another, the button that shows the settings,
// the pause button and the mute toggle.

#include "platform/engine/object.h"
#include "platform/ui/assets.h"
#include "presentation/input/components/abstract_classes/on_mouse_click_or_tap.h"
#include "presentation/ui/buttons/components/abstract_classes/on_button_click.h"
#include "shell/dialogs/dialog_instance.h"

#include <string>

namespace Engine {
class Button;
}

namespace Keelwork::UI::Dialogs::Components {

using Buttons::Components::AbstractClasses::OnButtonClick;

// When first updated: the dialog of DialogKey, the first time ever only, with an Ok button.
class ShowDialogOnce : public Engine::Behaviour {
    ZS_COMPONENT(ShowDialogOnce)
public:
    std::string DialogKey;
    std::string PrefabName;
    std::string TitleKey;
    std::string TextKey;
    std::string Text2Key;
    Engine::SpriteRef Sprite;

    void Fields(Engine::FieldVisitor& v) override;
    void Start() override;
};

// Source swaps to Target, when Source is showing.
void SwapIfShowing(DialogInstance* source, DialogInstance* target);

class OnButtonClickSwapDialogInstance : public OnButtonClick {
    ZS_COMPONENT(OnButtonClickSwapDialogInstance)
public:
    Engine::Ref<DialogInstance> Source;
    Engine::Ref<DialogInstance> Target;
    void Fields(Engine::FieldVisitor& v) override;
    void OnClick() override { SwapIfShowing(Source.Get(), Target.Get()); }
};

class OnMouseClickOrTapSwapDialogInstance : public Input::Components::AbstractClasses::OnMouseClickOrTap {
    ZS_COMPONENT(OnMouseClickOrTapSwapDialogInstance)
public:
    Engine::Ref<DialogInstance> Source;
    Engine::Ref<DialogInstance> Target;
    void Fields(Engine::FieldVisitor& v) override;
    void RunMethod() override { SwapIfShowing(Source.Get(), Target.Get()); }
};

// ShowDialogButtons shows the "OkButton" of the nearest "Panel" above (a
// dialog's callback can call it by name).
class DialogCallbackShowButtons : public Engine::Behaviour {
    ZS_COMPONENT(DialogCallbackShowButtons)
public:
    DialogInstance::DialogButtonsType Buttons = DialogInstance::DialogButtonsType::Ok;  // kept, not read
    void Fields(Engine::FieldVisitor& v) override;
    void Operations(Engine::OperationList& operations) override;
    void ShowDialogButtons();
};

class OnButtonClickShowSettings : public OnButtonClick {
    ZS_COMPONENT(OnButtonClickShowSettings)
public:
    void OnClick() override;
};

// Pauses the level with its pause window, at TimeScale.
class OnButtonClickPauseLevel : public OnButtonClick {
    ZS_COMPONENT(OnButtonClickPauseLevel)
public:
    float TimeScale = 0;
    void Fields(Engine::FieldVisitor& v) override;
    void Start() override;
    void OnClick() override;
};

// Mutes or unmutes the music and each effect source, and shows which.
class OnButtonClickChangeVolume : public OnButtonClick {
    ZS_COMPONENT(OnButtonClickChangeVolume)
public:
    Engine::SpriteRef TexSoundOn;
    Engine::SpriteRef TexSoundOff;
    Engine::Ref<Engine::Button> BtnChangeVolume;
    void Fields(Engine::FieldVisitor& v) override;
    void OnClick() override;
};

}  // namespace Keelwork::UI::Dialogs::Components
