#pragma once
// Gives the player a start health when the scene begins (a level starts at
// full health, whatever the last one ended with).

#include "platform/engine/component.h"

namespace Keelwork::GameStructure::Players::Components {

class SetHealth : public Engine::Behaviour {
    ZS_COMPONENT(SetHealth)
public:
    int Health = 1;

    void Fields(Engine::FieldVisitor& v) override { ZS_FIELD(v, Health); }
    void Start() override;
};

}  // namespace Keelwork::GameStructure::Players::Components
