#pragma once
// One item's weight table in a scene, for a chooser that draws among the
// objects carrying it.

#include "platform/engine/component.h"
#include "presentation/weighting/distance_weighted_items.h"

#include <vector>

namespace Keelwork::Weighting::Components {

class DistanceWeight : public Engine::Behaviour {
    ZS_COMPONENT(DistanceWeight)
public:
    std::vector<DistanceWeightValue> Weights;

    void Fields(Engine::FieldVisitor& v) override { ZS_FIELD(v, Weights); }
};

}  // namespace Keelwork::Weighting::Components
