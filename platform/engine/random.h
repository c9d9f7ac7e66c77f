#pragma once
// One seedable random source for the whole game, so a simulated run repeats.

#include "platform/engine/math.h"

#include <cstdint>

namespace Engine::Random {

void Seed(std::uint64_t seed);
int Range(int min, int maxExclusive);          // min when the range is empty
float Range(float min, float maxInclusive);
float Value();                                 // 0..1 inclusive
Vec3 InsideUnitSphere();

}  // namespace Engine::Random
