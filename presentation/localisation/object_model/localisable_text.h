#pragma once
// A text held in a setting: either a localisation key or the text itself.

#include "platform/engine/fields.h"
#include "presentation/localisation/text/composite_format.h"

#include <optional>
#include <string>
#include <string_view>

namespace Keelwork::Localisation::ObjectModel {

class LocalisableText {
public:
    LocalisableText() = default;
    LocalisableText(bool isLocalised, std::string data) : _isLocalised(isLocalised), _data(std::move(data)) {}
    static LocalisableText CreateLocalised(std::string key) { return {true, std::move(key)}; }
    static LocalisableText CreateNonLocalised(std::string text) { return {false, std::move(text)}; }

    bool IsLocalised() const { return _isLocalised; }
    void SetIsLocalised(bool value) { _isLocalised = value; }
    const std::string& Data() const { return _data; }
    void SetData(std::string value) { _data = std::move(value); }

    // The text in `language` (none: the current one); a missing key shows
    // the key itself, a language without a text for it shows nothing.
    std::string GetValue(std::optional<std::string_view> language = std::nullopt) const;
    std::string FormatValue(std::initializer_list<FormatArg> parameters) const;
    std::string FormatValue(std::span<const FormatArg> parameters) const;
    // Localised but without a key: game items then make a key of their own.
    bool IsLocalisedWithNoKey() const { return _isLocalised && _data.empty(); }

    void Fields(Engine::FieldVisitor& v) {
        Engine::VisitField(v, "IsLocalised", _isLocalised);
        Engine::VisitField(v, "Data", _data);
    }
    bool operator==(const LocalisableText&) const = default;

private:
    bool _isLocalised = false;
    std::string _data;
};

}  // namespace Keelwork::Localisation::ObjectModel
