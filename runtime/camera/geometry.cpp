/*
 * Builds rays and planes whose direction and normal have unit length, with a fixed fallback for
 * near-zero input, so that Raycast can return plain distances.
 */
#include "platform/geometry.h"

#include "platform/log.h"

#include <cmath>

namespace Engine {
namespace {

Vec3 UnitNormal(const Vec3& normal) {
    float length = glm::length(normal);
    if (length > 1e-12f) return normal / length;
    Log::Warning("Plane: zero normal; using up");
    return Math::Up;
}

}  // namespace

Ray::Ray(const Vec3& from, const Vec3& along) : origin(from) {
    float length = glm::length(along);
    direction = length > 1e-12f ? along / length : Math::Forward;
}

// distance is computed from normal, so normal has to be declared first in the class.
Plane::Plane(const Vec3& n, const Vec3& point) : normal(UnitNormal(n)), distance(-glm::dot(normal, point)) {}

Plane::Plane(const Vec3& n, float d) : normal(UnitNormal(n)), distance(d) {}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    float along = glm::dot(ray.direction, normal);
    if (std::abs(along) < 1e-7f) {
        enter = 0;
        return false;
    }
    // From 10 above a ground plane, looking straight down, along is -1 and enter is 10; a plane
    // behind the origin gives a negative enter and false.
    enter = -GetDistanceToPoint(ray.origin) / along;
    return enter > 0;
}

}  // namespace Engine
