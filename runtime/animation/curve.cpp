/*
 * Evaluates a curve of keys, x being time and y the value, by straight lines between neighbours.
 * Keys must be sorted by x; none gives 0.
 */
#include "platform/animation/curve.h"

#include <algorithm>

namespace Engine {

float EvaluateCurve(const std::vector<Vec2>& keys, float time) {
    if (keys.empty()) return 0;
    if (time <= keys.front().x) return keys.front().y;
    if (time >= keys.back().x) return keys.back().y;
    auto after = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Vec2& key) { return t < key.x; });
    // Strictly inside the key range there is a key on both sides. Keys (0, 0) and (2, 10) at time
    // 0.5 give 0 + 10 * 0.5 / 2 = 2.5.
    const Vec2& a = *(after - 1);
    const Vec2& b = *after;
    float span = b.x - a.x;
    return span > 0 ? a.y + (b.y - a.y) * (time - a.x) / span : b.y;
}

}  // namespace Engine
