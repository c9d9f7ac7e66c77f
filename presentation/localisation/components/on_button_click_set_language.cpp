/*
 * Switches the language on a click; a name the table does not know, or the current one, changes
 * nothing.
 */
#include "presentation/localisation/components/on_button_click_set_language.h"

#include "platform/engine/registry.h"
#include "presentation/localisation/localise_text.h"

namespace Keelwork::Localisation::Components {

ZS_REGISTER_COMPONENT(OnButtonClickSetLanguage);

void OnButtonClickSetLanguage::OnClick() { Localisation::LocaliseText::SetLanguage(Language); }

}  // namespace Keelwork::Localisation::Components
