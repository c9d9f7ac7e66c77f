#include "runtime/tween/easing.h"

// The library uses fixed-width integers without including their header.
#include <cstdint>
#include <tweeny/tweeny.h>

#include <algorithm>
#include <array>

namespace Engine {
namespace {

// A fine time base, since the library counts a curve's time in whole units.
constexpr std::uint32_t CurveSteps = 1'000'000;

template <class Easing>
tweeny::tween<float> Curve(Easing easing) {
    return tweeny::from(0.0f).to(1.0f).during(CurveSteps).via(easing);
}

constexpr std::size_t EaseCount = static_cast<std::size_t>(Ease::BounceInOut) + 1;

// One curve per Ease, in the enumeration's order.
const std::array<tweeny::tween<float>, EaseCount>& Curves() {
    using e = tweeny::easing;
    static const std::array<tweeny::tween<float>, EaseCount> curves{
        Curve(e::linear),
        Curve(e::quadraticIn), Curve(e::quadraticOut), Curve(e::quadraticInOut),
        Curve(e::cubicIn), Curve(e::cubicOut), Curve(e::cubicInOut),
        Curve(e::sinusoidalIn), Curve(e::sinusoidalOut), Curve(e::sinusoidalInOut),
        Curve(e::exponentialIn), Curve(e::exponentialOut), Curve(e::exponentialInOut),
        Curve(e::circularIn), Curve(e::circularOut), Curve(e::circularInOut),
        Curve(e::backIn), Curve(e::backOut), Curve(e::backInOut),
        Curve(e::elasticIn), Curve(e::elasticOut), Curve(e::elasticInOut),
        Curve(e::bounceIn), Curve(e::bounceOut), Curve(e::bounceInOut),
    };
    return curves;
}

}  // namespace

bool IsKnownEase(Ease ease) { return static_cast<std::size_t>(ease) < EaseCount; }

float Eased(Ease ease, float progress) {
    progress = std::clamp(progress, 0.0f, 1.0f);
    // The curves are exact at their ends; the library's last unit is not.
    if (progress <= 0 || progress >= 1) return progress;
    const auto& curve = Curves()[IsKnownEase(ease) ? static_cast<std::size_t>(ease) : 0];
    return curve.peek(progress);
}

}  // namespace Engine
