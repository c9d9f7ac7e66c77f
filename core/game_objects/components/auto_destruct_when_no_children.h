#pragma once
// Removes its object once the last child has gone: deactivated when
// OnlyDeactivate, else destroyed.

#include "platform/engine/component.h"

namespace Keelwork::GameObjects::Components {

class AutoDestructWhenNoChildren : public Engine::Behaviour {
    ZS_COMPONENT(AutoDestructWhenNoChildren)
public:
    bool OnlyDeactivate = false;

    void Fields(Engine::FieldVisitor& v) override { ZS_FIELD(v, OnlyDeactivate); }
    void Update() override;
};

}  // namespace Keelwork::GameObjects::Components
