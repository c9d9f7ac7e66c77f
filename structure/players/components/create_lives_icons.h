#pragma once
// Makes one life icon per life under its object when created: copies of
// Prefab, numbered 1 to N on the EnableBasedUponNumberOfLives each carries
// (on itself or a child), so icon i shows while the player has i lives or
// more. N is the game manager's DefaultLives, or Lives when
// UseGlobalLifeCount is off; later changes of N make no new icons.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"

namespace Keelwork::GameStructure::Players::Components {

class CreateLivesIcons : public Engine::Behaviour {
    ZS_COMPONENT(CreateLivesIcons)
public:
    Engine::Ref<Engine::GameObject> Prefab;  // usually an inactive child
    bool UseGlobalLifeCount = true;
    int Lives = 0;

    void Fields(Engine::FieldVisitor& v) override;
    void Awake() override;
};

}  // namespace Keelwork::GameStructure::Players::Components
