/*
 * Picks the template object for a language through the base class's variant search and hands it
 * out as a plain pointer.
 */
#pragma once
// A template object setting with per-language variants.

#include "presentation/localisation/object_model/localisable_object.h"
#include "presentation/localisation/object_model/prefab_ref.h"

namespace Keelwork::Localisation::ObjectModel {

class LocalisablePrefab : public AbstractClasses::LocalisableObject<PrefabRef> {
public:
    Engine::GameObject* GetPrefab(bool fallbackToDefault) const { return Unwrap(GetObject(fallbackToDefault)); }
    Engine::GameObject* GetPrefab(std::string_view language, bool fallbackToDefault) const {
        return Unwrap(GetObject(language, fallbackToDefault));
    }

private:
    // Null when no variant was found, and also when the one found holds no template; the default
    // is not tried then.
    static Engine::GameObject* Unwrap(const PrefabRef* ref) { return ref ? ref->Get() : nullptr; }
};

}  // namespace Keelwork::Localisation::ObjectModel
