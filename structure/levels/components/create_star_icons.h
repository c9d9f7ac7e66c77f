#pragma once
// Makes one star icon per star of the current level (or `Stars` of them)
// under its own object when first updated, numbering each copy's
// EnableBasedUponNumberOfStarsWon 1, 2, 3…

#include "platform/engine/component.h"
#include "presentation/localisation/object_model/prefab_ref.h"

namespace Keelwork::GameStructure::Levels::Components {

class CreateStarIcons : public Engine::Behaviour {
    ZS_COMPONENT(CreateStarIcons)
public:
    // Settings.
    Localisation::ObjectModel::PrefabRef Prefab;
    bool UseLevelStarCount = true;
    int Stars = 0;

    void Fields(Engine::FieldVisitor& v) override;
    void Start() override;

    // How many icons: the level's star count, or Stars.
    int StarCount() const;
};

}  // namespace Keelwork::GameStructure::Levels::Components
