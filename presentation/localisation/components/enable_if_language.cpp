#include "presentation/localisation/components/enable_if_language.h"

#include "platform/engine/registry.h"
#include "presentation/localisation/localise_text.h"

namespace Keelwork::Localisation::Components {

ZS_REGISTER_COMPONENT(EnableIfLanguage);
ZS_REGISTER_COMPONENT(EnableIfMultipleLanguages);

bool EnableIfLanguage::IsConditionMet() {
    // Created before any text was asked for, it would otherwise see no language at all.
    Localisation::LocaliseText::LoadDictionary();
    return Localisation::LocaliseText::Language() == Language;
}

bool EnableIfMultipleLanguages::IsConditionMet() { return Localisation::LocaliseText::AllowedLanguages().size() > 1; }

}  // namespace Keelwork::Localisation::Components
