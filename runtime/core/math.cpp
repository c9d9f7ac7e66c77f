/*
 * Converts between Euler degrees and quaternions, builds facing rotations and compares floats.
 * FromEuler and ToEuler have to agree on one order: roll turns first, then pitch, then yaw.
 * Directions that are zero or parallel take a fallback, since normalizing them would divide by
 * zero.
 */
#include "platform/engine/math.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::Math {
namespace {

// -30 becomes 330, and anything from 359.9995 up becomes 0, so rounding noise just below zero does
// not read as a full turn.
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    return wrapped >= 359.9995f ? 0.0f : wrapped;
}

}  // namespace

Quat FromEuler(const Vec3& degrees) {
    Vec3 r = glm::radians(degrees);
    Quat yaw = glm::angleAxis(r.y, Up);
    Quat pitch = glm::angleAxis(r.x, Right);
    Quat roll = glm::angleAxis(r.z, Forward);
    return yaw * pitch * roll;
}

Vec3 ToEuler(const Quat& q) {
    // Inverse of yaw * pitch * roll (Y, X, Z order).
    Mat4 m = glm::mat4_cast(glm::normalize(q));
    float sinPitch = std::clamp(-m[2][1], -1.0f, 1.0f);
    float pitch = std::asin(sinPitch);
    float yaw, roll;
    // Beyond about 89.2 degrees of pitch, yaw and roll turn about nearly the same axis, so roll is
    // fixed at 0 and yaw takes the whole turn.
    if (std::abs(sinPitch) < 0.9999f) {
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {
        yaw = std::atan2(-m[0][2], m[0][0]);
        roll = 0;
    }
    Vec3 degrees = glm::degrees(Vec3{pitch, yaw, roll});
    return {Wrap360(degrees.x), Wrap360(degrees.y), Wrap360(degrees.z)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    if (glm::dot(forward, forward) < 1e-12f) return Quat{1, 0, 0, 0};
    Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    // A zero up, or one parallel to forward, gives no right vector, so another axis stands in.
    if (glm::dot(r, r) < 1e-12f) r = glm::cross(std::abs(f.y) < 0.999f ? Up : Forward, f);
    r = glm::normalize(r);
    Vec3 u = glm::cross(f, r);
    glm::mat3 basis(r, u, f);
    return glm::normalize(glm::quat_cast(basis));
}

bool Approximately(float a, float b) {
    // The tolerance is relative, about 0.001 near 1000; its tiny floor lets two zeros pass the
    // strict comparison.
    float tolerance = std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min() * 8);
    return std::abs(b - a) < tolerance;
}

}  // namespace Engine::Math
