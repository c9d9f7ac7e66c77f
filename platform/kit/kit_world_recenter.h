#pragma once
// KitWorldRecenter (optional), on the player: when the player has wandered
// farther than `recenterDistance` from the origin, every top-level object
// is moved back by the player's offset, so far-out coordinates keep their
// precision. The camera code reads when that last happened.

#include "platform/engine/component.h"

namespace Kit {

class KitWorldRecenter final : public Engine::Behaviour {
    ZS_COMPONENT(KitWorldRecenter)
public:
    float recenterDistance = 1000;
    // Scaled seconds of the last recentring; large negative before any.
    double lastRecenterTime = -1e9;

    void Fields(Engine::FieldVisitor& v) override;
    void LateUpdate() override;
};

}  // namespace Kit
