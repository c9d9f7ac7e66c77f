#include "core/game_objects/min_max.h"

#include "platform/engine/random.h"

#include <limits>

namespace Keelwork::GameObjects {

float MinMax::RandomValue() const {
    // A reversed range has no value inside it; its Min stands in.
    constexpr int kLargest = std::numeric_limits<int>::max();
    if (Max < Min) return static_cast<float>(Min);
    if (Max < kLargest) return static_cast<float>(Engine::Random::Range(Min, Max + 1));
    // Max + 1 would overflow: draw from the range shifted down by one.
    if (Min > std::numeric_limits<int>::min()) return static_cast<float>(Engine::Random::Range(Min - 1, Max) + 1);
    return static_cast<float>(Engine::Random::Range(Min, Max));
}

float MinMaxf::RandomValue() const { return Engine::Random::Range(Min, Max); }

}  // namespace Keelwork::GameObjects
