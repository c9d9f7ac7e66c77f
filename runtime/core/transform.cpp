/*
 * Places an object in space relative to its parent. Only local position, rotation and scale are
 * stored; world values are worked out on each call by walking up the parents, and world setters
 * convert back to local ones. The hierarchy itself belongs to the owning GameObject, so parent and
 * child queries go through it.
 */
#include "platform/engine/transform.h"

#include "platform/engine/game_object.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <limits>

namespace Engine {

// Scale applies to a point first, then rotation, then translation.
Mat4 Transform::LocalMatrix() const {
    Mat4 m = glm::translate(Mat4(1), _localPosition) * glm::mat4_cast(_localRotation);
    return glm::scale(m, _localScale);
}

Mat4 Transform::LocalToWorldMatrix() const {
    Transform* parent = Parent();
    // Recurses to the root each time, so the cost grows with depth.
    return parent ? parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

// Needs a nonzero scale on every axis all the way up, as a flattened matrix has no inverse.
Mat4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

Vec3 Transform::Position() const {
    Transform* parent = Parent();
    // The parent's scale and rotation count too: with an unrotated parent at x = 10 scaled by 2, a
    // local x of 1 lies at 12.
    return parent ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(const Vec3& value) {
    Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

Quat Transform::Rotation() const {
    Transform* parent = Parent();
    return parent ? parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(const Quat& value) {
    Transform* parent = Parent();
    // Removes the parent's world rotation from the left, undoing the product in Rotation().
    // Normalizing keeps rounding errors from building up over repeated calls.
    SetLocalRotation(glm::normalize(parent ? glm::inverse(parent->Rotation()) * value : value));
}

Vec3 Transform::LossyScale() const {
    Transform* parent = Parent();
    // Multiplies axis by axis and ignores rotation, so it is approximate when a rotated child sits
    // under an unevenly scaled parent.
    return parent ? parent->LossyScale() * _localScale : _localScale;
}

void Transform::Translate(const Vec3& offset, Space space) {
    SetPosition(Position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(const Vec3& eulerDegrees, Space space) {
    Quat delta = Math::FromEuler(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; on the left, as below, about
        // the world's.
        SetLocalRotation(glm::normalize(_localRotation * delta));
    } else {
        SetRotation(glm::normalize(delta * Rotation()));
    }
}

void Transform::LookAt(const Vec3& worldPoint, const Vec3& worldUp) {
    Vec3 direction = worldPoint - Position();
    // A target at the object's own position gives no direction, so the rotation is kept;
    // LookRotation would reset it to identity.
    if (glm::dot(direction, direction) < 1e-12f) return;
    SetRotation(Math::LookRotation(direction, worldUp));
}

Vec3 Transform::TransformPoint(const Vec3& local) const { return Vec3(LocalToWorldMatrix() * Vec4(local, 1)); }
Vec3 Transform::InverseTransformPoint(const Vec3& world) const { return Vec3(WorldToLocalMatrix() * Vec4(world, 1)); }
Vec3 Transform::InverseTransformDirection(const Vec3& world) const { return glm::inverse(Rotation()) * world; }

Transform* Transform::Parent() const {
    GameObject* parent = _owner.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    _owner.SetParent(parent ? &parent->GetGameObject() : nullptr, worldPositionStays);
}

Transform& Transform::Root() { return _owner.Root().GetTransform(); }
int Transform::ChildCount() const { return _owner.ChildCount(); }

Transform* Transform::GetChild(int index) const {
    const auto& children = _owner.Children();
    // Checked before the cast to size_t, where a negative index would become a huge one.
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return &children[static_cast<std::size_t>(index)]->GetTransform();
}

// Walks down one name per segment: "Arm/Hand" looks for "Arm" among the children, then "Hand"
// among its children. An empty path gives this transform, and a missing name ends the walk with
// null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (current && !path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (GameObject* child : current->_owner.Children())
            if (child->Name() == name) {
                // The first child with the name is taken for good. If it lacks the next segment, a
                // later sibling of the same name is not tried.
                next = &child->GetTransform();
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform& ancestor) const { return _owner.IsDescendantOf(ancestor._owner); }

int Transform::SiblingIndex() const {
    GameObject* parent = _owner.Parent();
    // A root has no sibling list to search here and reports 0.
    if (!parent) return 0;
    const auto& siblings = parent->Children();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), &_owner) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) { _owner.SetSiblingIndex(index); }

void Transform::SetAsLastSibling() { _owner.SetSiblingIndex(std::numeric_limits<int>::max()); }

}  // namespace Engine
