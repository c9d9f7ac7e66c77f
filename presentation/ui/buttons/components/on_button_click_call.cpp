/*
 * Forwards a click as a message: the base class decides when OnClick() runs, and the target,
 * operation and text come from the component's fields.
 */
#include "presentation/ui/buttons/components/on_button_click_call.h"

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/log.h"

namespace Keelwork::UI::Buttons::Components {

ZS_REGISTER_COMPONENT(OnButtonClickCall);

void OnButtonClickCall::Fields(Engine::FieldVisitor& v) {
    OnButtonClick::Fields(v);
    ZS_FIELD(v, Target);
    ZS_FIELD(v, Operation);
    ZS_FIELD(v, Text);
}

void OnButtonClickCall::OnClick() {
    // An unset target and a message nobody accepts end in the same error.
    if (!Target || !Target->SendMessage(Operation, Text))
        Engine::Log::Error("OnButtonClickCall on '{}': nothing took '{}'", Name(), Operation);
}

}  // namespace Keelwork::UI::Buttons::Components
