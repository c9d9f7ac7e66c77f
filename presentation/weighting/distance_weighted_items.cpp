/*
 * Turns a target number into an item index by walking a running sum: weights {2, 0, 3} give index
 * 0 for targets 1 and 2, and index 2 for 3 to 5.
 */
#include "presentation/weighting/distance_weighted_items.h"

namespace Keelwork::Weighting {

int GetIndexFromWeights(const std::vector<int>& itemWeights, int targetWeight) {
    int sum = 0;
    for (std::size_t i = 0; i < itemWeights.size(); ++i) {
        // Without this skip, target 0 would stop at a leading zero weight: {0, 4} must give index
        // 1.
        if (itemWeights[i] == 0) continue;
        sum += itemWeights[i];
        if (sum >= targetWeight) return static_cast<int>(i);
    }
    return 0;
}

}  // namespace Keelwork::Weighting
