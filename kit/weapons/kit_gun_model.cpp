// A weapon's model wearing a gun's shape.

#include "platform/engine/game_object.h"
#include "platform/kit/kit_gun_shape.h"
#include "platform/render/mesh_renderer.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <limits>

namespace Kit {
namespace {

using namespace Engine;

// Falls back to a cube for a part without a renderer, so the callers still have vertices to
// measure.
PrimitiveShape ShapeOf(GameObject& part) {
    auto* renderer = part.GetComponent<MeshRenderer>();
    return renderer ? renderer->Shape : PrimitiveShape::Cube;
}

// Translation, rotation and scale nearest to `m`: exact unless the change
// scaled a tilted part unevenly, whose slight shear is spread over its axes
// (the rotation nearest to the axes' directions, by polar iteration, and
// each axis's length along it).
void SetLocal(Transform& transform, const Mat4& m) {
    const glm::mat3 axes(m);
    // Each axis must be longer than zero, or this division and the inverse below break down. Wear
    // hides parts whose change has length 0 or less and never sends them here.
    glm::mat3 rotation{glm::normalize(axes[0]), glm::normalize(axes[1]), glm::normalize(axes[2])};
    // A pure rotation equals its own inverse transpose, so an unsheared part passes through these
    // rounds unchanged.
    for (int i = 0; i < 8; ++i) rotation = 0.5f * (rotation + glm::transpose(glm::inverse(rotation)));
    transform.SetLocalPosition(Vec3(m[3]));
    transform.SetLocalRotation(glm::normalize(glm::quat_cast(rotation)));
    transform.SetLocalScale(
        {glm::dot(axes[0], rotation[0]), glm::dot(axes[1], rotation[1]), glm::dot(axes[2], rotation[2])});
}

}  // namespace

// Every part goes back to its remembered rest before its change is applied, so changing shapes
// never adds up and a null shape restores the model as built. The first call must find the model
// at rest, because Remember records what it sees then.
void KitGunModel::Wear(GameObject& model, GameObject* muzzle, const GunShape* shape) {
    if (!_remembered) Remember(model, muzzle);
    for (const Rest& rest : _parts) {
        GameObject* part = rest.part.Get();
        if (!part) continue;
        Transform& transform = part->GetTransform();
        transform.SetLocalPosition(rest.position);
        transform.SetLocalRotation(rest.rotation);
        transform.SetLocalScale(rest.scale);
        const GunPartChange* change = shape ? shape->ChangeOf(part->Name()) : nullptr;
        // A change can hide a part but never shows one that was inactive when remembered.
        part->SetActive(rest.active && !(change && change->length <= 0));
        if (change && change->length > 0) Reshape(rest, *change);
    }
    Transform& frame = model.GetTransform();
    const Vec3 hold = shape ? Vec3(shape->hold.x, shape->hold.y, shape->hold.z) : Vec3(0);
    frame.SetLocalPosition(_modelRest + hold);
    if (!muzzle || _muzzlePart < 0) return;
    // The flash sits where it sat in front of the muzzle, in the weapon's space.
    const Vec3 moved = frame.LocalRotation() * (frame.LocalScale() * (MuzzleFront() - _frontRest));
    muzzle->GetTransform().SetLocalPosition(_muzzleRest + hold + moved);
}

void KitGunModel::Remember(GameObject& model, GameObject* muzzle) {
    _remembered = true;
    _modelRest = model.GetTransform().LocalPosition();
    for (GameObject* part : model.Children()) {
        const Transform& t = part->GetTransform();
        // The index is taken before the push, so it names the entry added on the next line.
        if (part->Name() == GunShapes::kMuzzlePart) _muzzlePart = static_cast<int>(_parts.size());
        _parts.push_back({part, t.LocalPosition(), t.LocalRotation(), t.LocalScale(), part->ActiveSelf()});
    }
    if (muzzle) _muzzleRest = muzzle->GetTransform().LocalPosition();
    // Must follow the loop, since MuzzleFront reads the muzzle part from _parts.
    if (_muzzlePart >= 0) _frontRest = MuzzleFront();
}

void KitGunModel::Reshape(const Rest& rest, const GunPartChange& change) const {
    GameObject& part = *rest.part.Get();
    // Built from the rest pose and not from the current transform. Wear has already checked that
    // the part still exists.
    const Mat4 built = GunShapes::LocalMatrix(rest.position, rest.rotation, rest.scale);
    SetLocal(part.GetTransform(), GunShapes::Reshape(built, ShapeOf(part), change));
}

Vec3 KitGunModel::MuzzleFront() const {
    GameObject* part = _parts[static_cast<std::size_t>(_muzzlePart)].part.Get();
    // With the part gone, the resting front makes the shift in Wear zero.
    if (!part) return _frontRest;
    const Transform& t = part->GetTransform();
    const Mat4 local = GunShapes::LocalMatrix(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
    // The search starts at lowest(), because min() is a tiny positive number and would beat any
    // front with a negative z.
    Vec3 front(0, 0, std::numeric_limits<float>::lowest());
    Vec3 centre(0);
    const auto& vertices = Mesh::SharedPrimitive(ShapeOf(*part)).Vertices();
    for (const Vec3& v : vertices) {
        const Vec3 p(local * Vec4(v, 1));
        front.z = std::max(front.z, p.z);
        centre += p;
    }
    centre /= static_cast<float>(std::max<std::size_t>(1, vertices.size()));
    return {centre.x, centre.y, front.z};
}

}  // namespace Kit
