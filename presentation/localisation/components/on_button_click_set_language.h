#pragma once
// A language button: a click switches the game to Language.

#include "presentation/ui/buttons/components/abstract_classes/on_button_click.h"

#include <string>

namespace Keelwork::Localisation::Components {

class OnButtonClickSetLanguage : public UI::Buttons::Components::AbstractClasses::OnButtonClick {
    ZS_COMPONENT(OnButtonClickSetLanguage)
public:
    std::string Language;

    void Fields(Engine::FieldVisitor& v) override { ZS_FIELD(v, Language); }
    void OnClick() override;
};

}  // namespace Keelwork::Localisation::Components
