/*
 * Turns a collider description into a Bullet shape sized for its object. BuildShape picks a
 * builder by kind: box, sphere and capsule take the absolute scale, since their sizes must not go
 * negative, while mesh vertices and the centre offset keep its signs, so a mirrored object mirrors
 * them too.
 */
#include "runtime/physics/shape_builder.h"

#include "platform/log.h"
#include "runtime/physics/bullet_convert.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace Engine {
namespace {

constexpr float kMinExtent = 1e-4f;
constexpr float kDefaultMargin = 0.04f;

std::unique_ptr<btCollisionShape> MakeBox(const ColliderShape& d, const Vec3& scale) {
    // Half extents have a floor, so a flat box keeps some thickness: size 0 on an axis gives
    // 0.0001 there, and a margin of 0.00005 below.
    Vec3 half = glm::max(glm::abs(d.size * scale) * 0.5f, Vec3(kMinExtent));
    auto box = std::make_unique<btBoxShape>(ToBt(half));
    // Bullet keeps the margin inside the box: thin boxes need a thinner one.
    box->setMargin(std::min(kDefaultMargin, 0.5f * std::min({half.x, half.y, half.z})));
    return box;
}

std::unique_ptr<btCollisionShape> MakeSphere(const ColliderShape& d, const Vec3& scale) {
    float largest = std::max({scale.x, scale.y, scale.z});
    return std::make_unique<btSphereShape>(std::max(kMinExtent, d.radius * largest));
}

std::unique_ptr<btCollisionShape> MakeCapsule(const ColliderShape& d, const Vec3& scale) {
    int axis = std::clamp(d.axis, 0, 2);
    float across = 0;
    for (int i = 0; i < 3; ++i)
        if (i != axis) across = std::max(across, scale[i]);
    float radius = std::max(kMinExtent, d.radius * across);
    // The description's height runs from tip to tip, but Bullet wants the part between the caps.
    // Height 2 and radius 0.5 at scale 1 leave 1; widened to twice that radius they leave 0, a
    // sphere.
    float cylinder = std::max(0.0f, d.height * scale[axis] - 2 * radius);
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    return std::make_unique<btCapsuleShape>(radius, cylinder);
}

void MakeMesh(const ColliderShape& d, const Vec3& scale, BuiltShape& built) {
    if (!d.mesh || d.mesh->indices.empty()) return;
    auto triangles = std::make_unique<btTriangleMesh>();
    const auto& v = d.mesh->vertices;
    const auto& idx = d.mesh->indices;
    // One or two leftover indices are ignored: 7 indices make 2 triangles.
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3)
        triangles->addTriangle(ToBt(v[idx[i]] * scale), ToBt(v[idx[i + 1]] * scale), ToBt(v[idx[i + 2]] * scale));
    // The shape keeps this raw pointer, so the triangles must outlive it; moving the unique_ptr
    // into the result leaves them at the same address.
    built.shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
    built.triangles = std::move(triangles);
}

}  // namespace

// Defined here because the header only forward-declares the Bullet types, and unique_ptr needs
// them complete to delete them.
BuiltShape::BuiltShape() = default;
BuiltShape::BuiltShape(BuiltShape&&) noexcept = default;
BuiltShape& BuiltShape::operator=(BuiltShape&&) noexcept = default;
BuiltShape::~BuiltShape() = default;

BuiltShape BuildShape(const ColliderShape& description, const Vec3& signedScale) {
    Vec3 scale = glm::abs(signedScale);
    BuiltShape built;
    built.offset = ToBt(description.center * signedScale);
    switch (description.kind) {
    case ShapeKind::Box: built.shape = MakeBox(description, scale); break;
    case ShapeKind::Sphere: built.shape = MakeSphere(description, scale); break;
    case ShapeKind::Capsule: built.shape = MakeCapsule(description, scale); break;
    case ShapeKind::Mesh: MakeMesh(description, signedScale, built); break;
    }
    return built;
}

}  // namespace Engine
