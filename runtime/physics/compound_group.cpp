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
Pose CompoundGroup::RelativePose(const Transform& transform, const Vec3& ownerScale) const {
    Vec3 position = transform.LocalPosition();
    Quat rotation = transform.LocalRotation();
    const Transform* owner = &_owner.GetTransform();
    const Transform* above = transform.Parent();
    for (; above && above != owner; above = above->Parent()) {
        position = above->LocalPosition() + above->LocalRotation() * (above->LocalScale() * position);
        rotation = above->LocalRotation() * rotation;
    }
    if (above) return {ownerScale * position, rotation};
    return ToPose(ToBt(_pose).inverse() * ToBt(PoseOf(transform)));
}

void CompoundGroup::Join(ObjectPhysics& member, Rigidbody& body, const std::vector<Collider*>& solid, const Vec3& scale) {
    _pose = OwnerPose();
    const Vec3 ownerScale = _owner.GetTransform().LossyScale();
    for (Collider* collider : solid) {
        BuiltShape built = BuildShape(collider->Shape(), scale);
        if (!built.shape) continue;
        const Transform& transform = collider->GetTransform();
        Child child{&member, &transform, btTransform(btQuaternion::getIdentity(), built.offset),
                    RelativePose(transform, ownerScale)};
        _object->AddChild(*collider, body, std::move(built), Local(child));
        _children.push_back(child);
    }
    _object->SetPose(_pose);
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
void CompoundGroup::Follow(float dt) {
    const Pose owner = OwnerPose();
    bool moved = owner != _pose;
    _pose = owner;
    if (!_children.empty()) {
        const Vec3 ownerScale = _owner.GetTransform().LossyScale();
        for (std::size_t i = 0; i < _children.size(); ++i) {
            Child& child = _children[i];
            const Pose now = RelativePose(*child.transform, ownerScale);
            if (now == child.pose) continue;
            child.pose = now;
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
