#pragma once
// Shows one of two objects by the current language: Language, or more than
// one language the player may switch between.

#include "core/game_objects/components/abstract_classes/enable_disable_game_object.h"

#include <string>

namespace Keelwork::Localisation::Components {

class EnableIfLanguage : public GameObjects::Components::AbstractClasses::EnableDisableGameObject {
    ZS_COMPONENT(EnableIfLanguage)
public:
    std::string Language;

    void Fields(Engine::FieldVisitor& v) override {
        EnableDisableGameObject::Fields(v);
        ZS_FIELD(v, Language);
    }
    bool IsConditionMet() override;
};

class EnableIfMultipleLanguages : public GameObjects::Components::AbstractClasses::EnableDisableGameObject {
    ZS_COMPONENT(EnableIfMultipleLanguages)
public:
    bool IsConditionMet() override;
};

}  // namespace Keelwork::Localisation::Components
