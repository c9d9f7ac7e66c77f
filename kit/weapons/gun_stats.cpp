// The one table from a gun's typed variables to real units (kit_weapon.h).

#include "platform/kit/kit_weapon.h"

#include <algorithm>
#include <cmath>

namespace Kit {
namespace {

// A value 0..1, or the middle when not given.
float Unit(float value) { return value < 0 || !std::isfinite(value) ? 0.5f : std::min(value, 1.0f); }
float Lerp(float at0, float at1, float t) { return at0 + (at1 - at0) * t; }

}  // namespace

GunStats GunStats::FromVariables(float damage, float accuracy, float rateOfFire, float portability, float bullets) {
    GunStats stats;
    stats.damage = Lerp(12, 60, Unit(damage));
    stats.spreadDegrees = Lerp(8, 1, Unit(accuracy));
    stats.shotsPerSecond = Lerp(2, 12, Unit(rateOfFire));
    stats.reloadSeconds = Lerp(3, 1, Unit(portability));
    stats.drawSeconds = Lerp(0.9f, 0.3f, Unit(portability));
    stats.clipSize = static_cast<int>(std::lround(Lerp(6, 40, Unit(bullets))));
    return stats;
}

}  // namespace Kit
