#pragma once
// Builds a level scene from its text map when the scene loads: the map's
// objects in the chosen theme, the navigation mesh, and the player at the
// start, facing the first checkpoint. A map that is broken or whose route
// cannot be walked is refused with an error naming the file, line and
// column, and the scene stays empty rather than half-built.

#include "platform/engine/component.h"
#include "presentation/localisation/object_model/prefab_ref.h"

#include <string>

class LevelMapLoader : public Engine::Behaviour {
    ZS_COMPONENT(LevelMapLoader)
public:
    std::string Map;                                          // "Levels/Level1"
    Keelwork::Localisation::ObjectModel::PrefabRef Theme;     // "Levels/Themes/Street"
    Keelwork::Localisation::ObjectModel::PrefabRef Player;    // "Kit/Player"
    float CellSize = 2;

    void Fields(Engine::FieldVisitor& v) override;
    void Awake() override;

private:
    void PlacePlayer(const class LevelMapBuilder& builder, const class LevelMap& map, const class LevelTheme& theme);
};
