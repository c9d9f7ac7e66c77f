#pragma once
// Colliders: the shapes the physics world sees. A collider takes part while
// it is enabled and its object is active in the hierarchy.
//
// How colliders become physics objects:
//   - a collider on an object with a Rigidbody is part of that body (the
//     body's shape is the union of its object's solid colliders);
//   - every other collider is its own object that follows its transform
//     (position, rotation and scale); it is static unless an ancestor has a
//     Rigidbody, in which case it is attached to that body (AttachedRigidbody,
//     hits and notifications name the body) and moves with its transform but
//     never collides with its own body;
//   - trigger colliders are always their own objects, attached likewise.
//   - a kinematic body below a KinematicCompound puts its solid colliders
//     into that compound instead of a body of its own (kinematic_compound.h).
// Changes to settings (IsTrigger, Center, sizes, the object's layer or scale)
// and moved transforms are picked up at the start of each frame, before each
// physics step and on Physics::SyncTransforms().

#include "platform/engine/component.h"
#include "platform/engine/math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Rigidbody;

// A static triangle mesh in its object's space: three indices per triangle.
struct TriangleMesh {
    std::vector<Vec3> vertices;
    std::vector<int> indices;
};

enum class ShapeKind { Box, Sphere, Capsule, Mesh };

// The geometry a collider describes, in its object's space before scaling.
struct ColliderShape {
    ShapeKind kind = ShapeKind::Box;
    Vec3 center{0, 0, 0};
    Vec3 size{1, 1, 1};  // box
    float radius = 0.5f;  // sphere, capsule
    float height = 2;     // capsule, end to end
    int axis = 1;         // capsule: 0 X, 1 Y, 2 Z
    std::shared_ptr<const TriangleMesh> mesh;
    bool operator==(const ColliderShape&) const = default;
};

class Collider : public Behaviour {
public:
    Collider();

    bool IsTrigger = false;
    Vec3 Center{0, 0, 0};  // in the object's space

    // The Rigidbody on this object, else the nearest one above it; none when static.
    Rigidbody* AttachedRigidbody() const;
    virtual ColliderShape Shape() const = 0;

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend struct PhysicsAccess;
    std::uint64_t _serial;  // stable order for notifications and ignore pairs
    bool _attached = false;
};

// Size is the full edge lengths.
class BoxCollider : public Collider {
    ZS_COMPONENT(BoxCollider)
public:
    Vec3 Size{1, 1, 1};
    ColliderShape Shape() const override;
    void Fields(FieldVisitor& v) override;
};

// The radius is scaled by the object's largest scale axis.
class SphereCollider : public Collider {
    ZS_COMPONENT(SphereCollider)
public:
    float Radius = 0.5f;
    ColliderShape Shape() const override;
    void Fields(FieldVisitor& v) override;
};

// Height is end to end along Direction (0 X, 1 Y, 2 Z); it is never less than 2 × Radius.
class CapsuleCollider : public Collider {
    ZS_COMPONENT(CapsuleCollider)
public:
    float Radius = 0.5f;
    float Height = 2;
    int Direction = 1;
    ColliderShape Shape() const override;
    void Fields(FieldVisitor& v) override;
};

// A static triangle mesh, set in code. On a moving rigid body it only
// collides with primitive shapes (mesh against mesh never touches).
class MeshCollider : public Collider {
    ZS_COMPONENT(MeshCollider)
public:
    // Bad input (an index count not a multiple of three, an index out of
    // range) is logged and leaves the collider without a mesh.
    void SetTriangles(std::vector<Vec3> vertices, std::vector<int> indices);
    void SetMesh(std::shared_ptr<const TriangleMesh> mesh);
    const std::shared_ptr<const TriangleMesh>& Mesh() const { return _mesh; }
    ColliderShape Shape() const override;

private:
    std::shared_ptr<const TriangleMesh> _mesh;
};

}  // namespace Engine
