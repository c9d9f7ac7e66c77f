/*
 * Quits the application from OnClick(), which the base class runs at once or after the press
 * tween.
 */
#include "presentation/ui/buttons/components/on_button_click_exit.h"

#include "platform/engine/application.h"
#include "platform/engine/registry.h"

namespace Keelwork::UI::Buttons::Components {

ZS_REGISTER_COMPONENT(OnButtonClickExit);

void OnButtonClickExit::OnClick() { Engine::Application::Quit(); }

}  // namespace Keelwork::UI::Buttons::Components
