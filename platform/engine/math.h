#pragma once
// Vector types and rotation helpers. The world is +Y up, +Z forward and
// +X right; Euler angles are degrees, applied roll (Z), pitch (X), yaw (Y).

#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// RGBA colour, components 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

namespace Math {

inline constexpr Vec3 Forward{0, 0, 1};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Right{1, 0, 0};

Quat FromEuler(const Vec3& degrees);
Vec3 ToEuler(const Quat& rotation);  // each angle in [0, 360)
Quat LookRotation(const Vec3& forward, const Vec3& up = Up);
// Floats are equal when their difference is below the larger of a millionth
// of the larger magnitude and eight times the smallest positive float.
bool Approximately(float a, float b);
// Distance over the ground: the heights are left out.
inline float FlatDistance(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace Math
}  // namespace Engine
