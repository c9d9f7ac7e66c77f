/*
 * Puts DistanceWeight in the engine's component registry; the class itself lives in its header.
 */
#include "presentation/weighting/components/distance_weight.h"

#include "platform/engine/registry.h"

namespace Keelwork::Weighting::Components {

ZS_REGISTER_COMPONENT(DistanceWeight);

}  // namespace Keelwork::Weighting::Components
