/*
 * Builds a row of star icons from a template at start. The wanted number comes from the current
 * level or from the fixed setting, is limited to what a star mask can hold, and is then passed
 * with the template to the shared icon maker. Without a template it warns and makes nothing.
 */
#include "structure/levels/components/create_star_icons.h"

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/log.h"
#include "structure/game_items/components/abstract_classes/numbered_icons.h"
#include "structure/levels/components/enable_based_upon_number_of_stars_won.h"
#include "structure/levels/level_manager.h"
#include "structure/levels/object_model/level.h"

#include <algorithm>

namespace Keelwork::GameStructure::Levels::Components {

ZS_REGISTER_COMPONENT(CreateStarIcons);

namespace {

// More icons than a star mask has bits would show stars nobody can win.
constexpr int kMostStars = 31;

}  // namespace

void CreateStarIcons::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, Prefab);
    ZS_FIELD(v, UseLevelStarCount);
    ZS_FIELD(v, Stars);
}

int CreateStarIcons::StarCount() const {
    const ObjectModel::Level* level = UseLevelStarCount ? LevelManager::Level() : nullptr;
    // With UseLevelStarCount set but no current level the count is 0; the Stars setting is not
    // used as a substitute.
    const int wanted = UseLevelStarCount ? (level ? level->StarTotalCount() : 0) : Stars;
    // A setting of 40 is cut to 31 and -2 is raised to 0, each with a warning. The limit matches
    // the highest star that EnableBasedUponNumberOfStarsWon accepts.
    const int count = std::clamp(wanted, 0, kMostStars);
    if (count != wanted)
        Engine::Log::Warning("CreateStarIcons on '{}': {} stars is out of range 0..{}; showing {}", Name(), wanted,
                             kMostStars, count);
    return count;
}

void CreateStarIcons::Start() {
    Engine::GameObject* prefab = Prefab.Get();
    if (!prefab) {
        Engine::Log::Warning("CreateStarIcons on '{}' has no star template", Name());
        return;
    }
    // The member pointer tells the shared helper which field of each copy receives its number.
    GameItems::Components::AbstractClasses::MakeNumberedIcons(*this, *prefab, StarCount(),
                                                              &EnableBasedUponNumberOfStarsWon::Star);
}

}  // namespace Keelwork::GameStructure::Levels::Components
