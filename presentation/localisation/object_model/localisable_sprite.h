/*
 * Picks the sprite for a language through the base class's variant search and hands it out as a
 * shared pointer.
 */
#pragma once
// A sprite setting with per-language variants.

#include "platform/ui/assets.h"
#include "presentation/localisation/object_model/localisable_object.h"

#include <memory>

namespace Keelwork::Localisation::ObjectModel {

class LocalisableSprite : public AbstractClasses::LocalisableObject<Engine::SpriteRef> {
public:
    std::shared_ptr<Engine::Sprite> GetSprite(bool fallbackToDefault) const {
        return Unwrap(GetObject(fallbackToDefault));
    }
    std::shared_ptr<Engine::Sprite> GetSprite(std::string_view language, bool fallbackToDefault) const {
        return Unwrap(GetObject(language, fallbackToDefault));
    }

private:
    // Null when no variant was found. A variant that matches is used even if its own reference is
    // empty; the default is not tried then.
    static std::shared_ptr<Engine::Sprite> Unwrap(const Engine::SpriteRef* ref) { return ref ? ref->Shared() : nullptr; }
};

}  // namespace Keelwork::Localisation::ObjectModel
