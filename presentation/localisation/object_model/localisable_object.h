#pragma once
// An asset setting with per-language variants: the first variant whose
// language matches wins, else (when asked) the default.
//
// TRef is the asset's settings handle (a sprite or template reference).

#include "platform/engine/fields.h"
#include "presentation/localisation/localise_text.h"

#include <string>
#include <string_view>
#include <vector>

namespace Keelwork::Localisation::ObjectModel::AbstractClasses {

template <class TRef>
class LocalisableObject {
public:
    struct LocalisedObject {
        std::string Language;  // a system-language name such as "ChineseSimplified"
        TRef Object;

        void Fields(Engine::FieldVisitor& v) {
            ZS_FIELD(v, Language);
            ZS_FIELD(v, Object);
        }
    };

    TRef& Default() { return _default; }
    const TRef& Default() const { return _default; }
    std::vector<LocalisedObject>& LocalisedObjects() { return _localisedObjects; }
    const std::vector<LocalisedObject>& LocalisedObjects() const { return _localisedObjects; }

    // The variant of the current language.
    const TRef* GetObject(bool fallbackToDefault) const {
        return GetObject(LocaliseText::Language(), fallbackToDefault);
    }
    // The variant of `language`; none when it has none and no fallback is asked for.
    const TRef* GetObject(std::string_view language, bool fallbackToDefault) const {
        for (const LocalisedObject& entry : _localisedObjects)
            if (entry.Language == language) return &entry.Object;
        return fallbackToDefault ? &_default : nullptr;
    }

    void Fields(Engine::FieldVisitor& v) {
        Engine::VisitField(v, "Default", _default);
        Engine::VisitField(v, "LocalisedObjects", _localisedObjects);
    }

private:
    TRef _default;
    std::vector<LocalisedObject> _localisedObjects;
};

}  // namespace Keelwork::Localisation::ObjectModel::AbstractClasses
