#pragma once
// A button that quits the application.

#include "presentation/ui/buttons/components/abstract_classes/on_button_click.h"

namespace Keelwork::UI::Buttons::Components {

class OnButtonClickExit : public AbstractClasses::OnButtonClick {
    ZS_COMPONENT(OnButtonClickExit)
public:
    void OnClick() override;
};

}  // namespace Keelwork::UI::Buttons::Components
