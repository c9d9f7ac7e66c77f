#include "structure/players/components/create_lives_icons.h"

#include "platform/engine/objects.h"
#include "platform/engine/registry.h"
#include "platform/log.h"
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
    if (!Prefab.Get()) {
        Engine::Log::Warning("{}: CreateLivesIcons has no Prefab; no life icons are made", GetGameObject().Name());
        return;
    }
    const int count = StartLives(UseGlobalLifeCount, Lives, GetGameObject());
    for (int lives = 1; lives <= count; ++lives) {
        Engine::GameObject* icon = Engine::Instantiate(*Prefab, &GetGameObject(), false);
        // Numbered before its first update, so its first look is already right.
        auto* shown = icon->GetComponentInChildren<EnableBasedUponNumberOfLives>(true);
        if (shown)
            shown->Lives = lives;
        else if (lives == 1)
            Engine::Log::Warning("{}: the life icon {} has no EnableBasedUponNumberOfLives; its copies always show",
                                 GetGameObject().Name(), Prefab->Name());
        icon->SetActive(true);
    }
}

}  // namespace Keelwork::GameStructure::Players::Components
