#pragma once
// A button that calls a named operation on an object (SendMessage), so a
// screen's buttons reach its component with the press animation and click.

#include "presentation/ui/buttons/components/abstract_classes/on_button_click.h"

#include <string>

namespace Keelwork::UI::Buttons::Components {

class OnButtonClickCall : public AbstractClasses::OnButtonClick {
    ZS_COMPONENT(OnButtonClickCall)
public:
    Engine::Ref<Engine::GameObject> Target;
    std::string Operation;
    std::string Text;  // handed to the operation

    void Fields(Engine::FieldVisitor& v) override;
    void OnClick() override;
};

}  // namespace Keelwork::UI::Buttons::Components
