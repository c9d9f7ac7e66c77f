/*
 * Decides whether one star counts as won by testing its bit in a star mask. Start feeds the
 * level's present mask through the same RunMethod that takes messages, so both follow one rule.
 */
#include "structure/levels/components/enable_based_upon_number_of_stars_won.h"

#include "platform/engine/registry.h"
#include "structure/levels/level_manager.h"
#include "structure/levels/object_model/level.h"

namespace Keelwork::GameStructure::Levels::Components {

ZS_REGISTER_COMPONENT(EnableBasedUponNumberOfStarsWon);

void EnableBasedUponNumberOfStarsWon::Fields(Engine::FieldVisitor& v) {
    EnableDisableGameObjectMessaging::Fields(v);
    ZS_FIELD(v, Star);
}

void EnableBasedUponNumberOfStarsWon::Start() {
    EnableDisableGameObjectMessaging::Start();
    ObjectModel::Level* level = LevelManager::Level();
    // Without a current level the mask is 0, so no star counts as won.
    const int stars = level ? level->StarsWon() : 0;
    Messages::StarsWonMessage current(level, stars, stars);
    RunMethod(current);
}

bool EnableBasedUponNumberOfStarsWon::IsConditionMet(Messages::StarsWonMessage& message) {
    // Stars past the mask's bits are never won.
    if (Star < 1 || Star > 31) return false;
    // Star 3 tests bit 2, value 4: a mask of 5 (stars 1 and 3) meets the condition, a mask of 3
    // does not. The range check above also keeps the shift from being negative.
    return (message.NewStarsWon & (1 << (Star - 1))) != 0;
}

}  // namespace Keelwork::GameStructure::Levels::Components
