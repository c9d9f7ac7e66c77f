#pragma once
// A critically damped spring towards a moving target: the value reaches the
// target in about `smoothTime` seconds without overshooting, and `velocity`
// carries the motion from one frame to the next. A smoothing time of 0 (or
// less) lands on the target at once.

#include "platform/engine/math.h"

namespace CameraMath {

namespace Detail {
// Whether `result` went past `target` coming from `current`.
inline bool Overshot(float current, float target, float result) { return (target - current) * (result - target) > 0; }
inline bool Overshot(const Engine::Vec3& current, const Engine::Vec3& target, const Engine::Vec3& result) {
    return glm::dot(target - current, result - target) > 0;
}
}  // namespace Detail

template <class T>
T SmoothDamp(const T& current, const T& target, T& velocity, float smoothTime, float dt) {
    if (smoothTime <= 0) {
        velocity = T(0);
        return target;
    }
    if (dt <= 0) return current;
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const T change = current - target;
    const T temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    const T result = target + (change + temp) * decay;
    // Stop at the target rather than swing past it.
    if (Detail::Overshot(current, target, result)) {
        velocity = T(0);
        return target;
    }
    return result;
}

}  // namespace CameraMath
