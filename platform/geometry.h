#pragma once
// Small geometric value types shared by the camera, physics queries, the UI
// and immediate-mode drawing: rays, planes and axis-aligned rectangles.

#include "platform/engine/fields.h"
#include "platform/engine/math.h"

#include <array>

namespace Engine {

// A half line from `origin` along `direction` (kept normalised).
struct Ray {
    Ray() = default;
    Ray(const Vec3& origin, const Vec3& direction);
    Vec3 origin{0, 0, 0};
    Vec3 direction{0, 0, 1};
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// The points p with dot(normal, p) + distance == 0.
struct Plane {
    Plane() = default;
    Plane(const Vec3& normal, const Vec3& point);
    Plane(const Vec3& normal, float distance);
    Vec3 normal{0, 1, 0};
    float distance = 0;

    float GetDistanceToPoint(const Vec3& point) const { return glm::dot(normal, point) + distance; }
    bool GetSide(const Vec3& point) const { return GetDistanceToPoint(point) > 0; }
    // Where the ray meets the plane: true with `enter` the distance along the
    // ray when it hits in front of its origin; a parallel ray gives false
    // with 0, a plane behind the origin false with the negative distance.
    bool Raycast(const Ray& ray, float& enter) const;
};

// An axis-aligned rectangle: a corner (the minimum one) and a size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect MinMax(float xMin, float yMin, float xMax, float yMax) { return {xMin, yMin, xMax - xMin, yMax - yMin}; }
    // The smallest rectangle holding the four corners (of a turned quad).
    static Rect Bounding(const std::array<Vec2, 4>& corners) {
        Vec2 low = corners[0], high = corners[0];
        for (const Vec2& corner : corners) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
        return MinMax(low.x, low.y, high.x, high.y);
    }
    float XMin() const { return x; }
    float YMin() const { return y; }
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vec2 Position() const { return {x, y}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Minimum edges inclusive, maximum edges exclusive, so touching rects
    // never both claim a point.
    bool Contains(const Vec2& point) const { return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax(); }
    bool operator==(const Rect&) const = default;

    void Fields(FieldVisitor& v) {
        ZS_FIELD(v, x);
        ZS_FIELD(v, y);
        ZS_FIELD(v, width);
        ZS_FIELD(v, height);
    }
};

}  // namespace Engine
