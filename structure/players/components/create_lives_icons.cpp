/*
 * Works out how many life icons to make and hands the copying and numbering to the shared
 * MakeNumberedIcons, all within Awake.
 */
#include "structure/players/components/create_lives_icons.h"

#include "platform/engine/registry.h"
#include "platform/log.h"
#include "structure/game_items/components/abstract_classes/numbered_icons.h"
#include "structure/players/components/enable_based_upon_number_of_lives.h"
#include "structure/players/components/set_lives.h"

namespace Keelwork::GameStructure::Players::Components {

ZS_REGISTER_COMPONENT(CreateLivesIcons);

void CreateLivesIcons::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, Prefab);
    ZS_FIELD(v, UseGlobalLifeCount);
    ZS_FIELD(v, Lives);
}

void CreateLivesIcons::Awake() {
    // Tested first because the prefab is dereferenced below.
    if (!Prefab.Get()) {
        Engine::Log::Warning("{}: CreateLivesIcons has no Prefab; no life icons are made", GetGameObject().Name());
        return;
    }
    const int count = StartLives(UseGlobalLifeCount, Lives, GetGameObject());
    // The member pointer tells the helper which field takes the number, so with a count of 3 the
    // copies get Lives 1, 2 and 3.
    GameItems::Components::AbstractClasses::MakeNumberedIcons(*this, *Prefab, count,
                                                              &EnableBasedUponNumberOfLives::Lives);
}

}  // namespace Keelwork::GameStructure::Players::Components
