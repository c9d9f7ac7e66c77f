#include "platform/engine/random.h"

#include "runtime/core/world_state.h"

#include <cmath>

namespace Engine::Random {
namespace {

// Uniform in [0, 1) from the top 24 bits, identical on every platform.
double Unit() { return static_cast<double>(CurrentState().random() >> 40) / static_cast<double>(1ull << 24); }

}  // namespace

void Seed(std::uint64_t seed) { CurrentState().random.seed(seed); }

int Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(CurrentState().random() % span));
}

float Range(float min, float maxInclusive) {
    // Unit() never reaches 1, so map [0, 2^24) onto [min, max] with both ends reachable.
    double t = std::floor(Unit() * 16777216.0) / 16777215.0;
    return static_cast<float>(min + (maxInclusive - min) * t);
}

float Value() { return Range(0.0f, 1.0f); }

Vec3 InsideUnitSphere() {
    for (;;) {
        Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1.0f) return point;
    }
}

}  // namespace Engine::Random
