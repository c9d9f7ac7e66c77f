#pragma once
// Bullet shapes from the engine's collider descriptions, with the object's
// scale baked in (so no shape ever carries a local scaling).

#include "platform/physics/collider.h"

#include <LinearMath/btVector3.h>

#include <memory>

class btCollisionShape;
class btTriangleMesh;

namespace Engine {

struct BuiltShape {
    std::unique_ptr<btTriangleMesh> triangles;  // what a mesh shape points into
    std::unique_ptr<btCollisionShape> shape;    // null: nothing to collide with
    btVector3 offset{0, 0, 0};                  // the shape's centre from its object's origin

    BuiltShape();
    BuiltShape(BuiltShape&&) noexcept;
    BuiltShape& operator=(BuiltShape&&) noexcept;
    ~BuiltShape();
};

BuiltShape BuildShape(const ColliderShape& description, const Vec3& scale);

}  // namespace Engine
