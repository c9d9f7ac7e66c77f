/*
 * Turns a setting into the text to show, either by looking its data up as a key or by using it as
 * it stands.
 */
#include "presentation/localisation/object_model/localisable_text.h"

#include "presentation/localisation/localise_text.h"

namespace Keelwork::Localisation::ObjectModel {

std::string LocalisableText::GetValue(std::optional<std::string_view> language) const {
    if (!_isLocalised) return _data;
    return LocaliseText::Get(_data, language).value_or("");
}

std::string LocalisableText::FormatValue(std::initializer_list<FormatArg> parameters) const {
    return FormatValue(std::span<const FormatArg>(parameters.begin(), parameters.size()));
}

std::string LocalisableText::FormatValue(std::span<const FormatArg> parameters) const {
    if (_isLocalised) return LocaliseText::Format(_data, parameters);
    // Plain text has its items filled too, so a literal brace must be doubled here, though
    // GetValue returns it as written.
    return CompositeFormat::Format(_data, parameters);
}

}  // namespace Keelwork::Localisation::ObjectModel
