#include "runtime/physics/compound_group.h"

#include "platform/engine/game_object.h"
#include "platform/physics/collider.h"

#include <btBulletDynamicsCommon.h>

namespace Engine {
namespace {

Pose PoseOf(const Transform& transform) { return {transform.Position(), transform.Rotation()}; }

}  // namespace

CompoundGroup::CompoundGroup(btDiscreteDynamicsWorld& world, GameObject& owner, std::uint64_t order)
    : _owner(owner), _order(order), _pose(OwnerPose()), _poseAtStep(_pose) {
    _object = PhysicsObject::ForCompound(world, owner.Layer(), _pose);
}

bool CompoundGroup::Accepts(const GameObject& object) const { return object.Layer() == _object->Layer(); }

Pose CompoundGroup::OwnerPose() const { return PoseOf(_owner.GetTransform()); }

// Walked up the local poses, which is cheaper than two world poses; an
// object no longer below the owner is placed from its world pose.
CompoundGroup::Placement CompoundGroup::RelativePose(const Transform& transform, const Vec3& ownerScale) const {
    Vec3 position = transform.LocalPosition();
    Quat rotation = transform.LocalRotation();
    Vec3 scaleBelow = transform.LocalScale();
    const Transform* owner = &_owner.GetTransform();
    const Transform* above = transform.Parent();
    for (; above && above != owner; above = above->Parent()) {
        position = above->LocalPosition() + above->LocalRotation() * (above->LocalScale() * position);
        rotation = above->LocalRotation() * rotation;
        scaleBelow = above->LocalScale() * scaleBelow;
    }
    if (above) return {{ownerScale * position, rotation}, scaleBelow};
    return {ToPose(ToBt(_pose).inverse() * ToBt(PoseOf(transform))), transform.LossyScale()};
}

CompoundGroup::Settings CompoundGroup::SettingsOf(const Collider& collider, const Vec3& scaleBelow) {
    return {collider.GetGameObject().Layer(), scaleBelow, collider.IsTrigger, collider.Shape()};
}

std::size_t CompoundGroup::Join(ObjectPhysics& member, Rigidbody& body, const std::vector<Collider*>& solid,
                                const Vec3& scale) {
    _pose = OwnerPose();
    _ownerScale = _owner.GetTransform().LossyScale();
    std::size_t joined = 0;
    for (Collider* collider : solid) {
        BuiltShape built = BuildShape(collider->Shape(), scale);
        if (!built.shape) continue;
        const Transform& transform = collider->GetTransform();
        const Placement placement = RelativePose(transform, _ownerScale);
        Child child{&member, collider, &transform, btTransform(btQuaternion::getIdentity(), built.offset),
                    placement.pose, SettingsOf(*collider, placement.scaleBelow)};
        _object->AddChild(*collider, body, std::move(built), Local(child));
        _children.push_back(std::move(child));
        ++joined;
    }
    _object->SetPose(_pose);
    return joined;
}

// Children go from the back, so the one Bullet moves into a freed index is
// never one of this member's still to go.
void CompoundGroup::Leave(const ObjectPhysics& member) {
    bool left = false;
    for (int i = static_cast<int>(_children.size()) - 1; i >= 0; --i) {
        const auto index = static_cast<std::size_t>(i);
        if (_children[index].member != &member) continue;
        _object->RemoveChild(i);
        std::swap(_children[index], _children.back());
        _children.pop_back();
        left = true;
    }
    if (left && !_children.empty()) _object->SetPose(_pose);
}

// Children that moved in the owner's space are placed anew; the compound's
// bounds are worked out once, when it or any child moved.
void CompoundGroup::Follow(float dt, std::vector<const ObjectPhysics*>& stale) {
    const Pose owner = OwnerPose();
    bool moved = owner != _pose;
    _pose = owner;
    if (!_children.empty()) {
        const Vec3 ownerScale = _owner.GetTransform().LossyScale();
        const bool rescaled = ownerScale != _ownerScale;
        for (std::size_t i = 0; i < _children.size(); ++i) {
            Child& child = _children[i];
            const Placement now = RelativePose(*child.transform, ownerScale);
            if (rescaled || SettingsOf(*child.collider, now.scaleBelow) != child.settings) stale.push_back(child.member);
            if (now.pose == child.pose) continue;
            child.pose = now.pose;
            _object->SetChildTransform(static_cast<int>(i), Local(child));
            moved = true;
        }
    }
    if (moved && !_children.empty()) _object->SetPose(owner);
    if (dt > 0) MoveKinematicBody(dt);
}

void CompoundGroup::MoveKinematicBody(float dt) {
    _object->SetKinematicVelocity(_poseAtStep, _pose, dt);
    _poseAtStep = _pose;
}

void CompoundGroup::RecordVelocities() {
    if (btRigidBody* body = _object->Body()) _object->velocityBeforeStep = ToVec3(body->getLinearVelocity());
}

}  // namespace Engine
