/*
 * Adds up the stars won over a world's levels; a world that has no levels yet gives 0.
 */
#include "structure/worlds/object_model/world.h"

namespace Keelwork::GameStructure::Worlds::ObjectModel {

int World::LevelStarCountTotal() const {
    int total = 0;
    if (_levels)
        for (const auto& level : _levels->Items()) total += level->StarsWonCount();
    return total;
}

}  // namespace Keelwork::GameStructure::Worlds::ObjectModel
