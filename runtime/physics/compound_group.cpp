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

btTransform CompoundGroup::Local(const Child& child, const btTransform& inverseOwner) const {
    return inverseOwner * ToBt(child.pose) * child.offset;
}

void CompoundGroup::Join(ObjectPhysics& member, Rigidbody& body, const std::vector<Collider*>& solid, const Vec3& scale) {
    const btTransform inverseOwner = ToBt(_pose).inverse();
    for (Collider* collider : solid) {
        BuiltShape built = BuildShape(collider->Shape(), scale);
        if (!built.shape) continue;
        const Transform& transform = collider->GetTransform();
        Child child{&member, &transform, btTransform(btQuaternion::getIdentity(), built.offset), PoseOf(transform)};
        _object->AddChild(*collider, body, std::move(built), Local(child, inverseOwner));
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

void CompoundGroup::Follow(float dt) {
    const Pose owner = OwnerPose();
    bool moved = owner != _pose;
    for (Child& child : _children) {
        const Pose now = PoseOf(*child.transform);
        if (now == child.pose) continue;
        child.pose = now;
        moved = true;
    }
    if (moved && !_children.empty()) {
        _pose = owner;
        const btTransform inverseOwner = ToBt(owner).inverse();
        for (std::size_t i = 0; i < _children.size(); ++i)
            _object->SetChildTransform(static_cast<int>(i), Local(_children[i], inverseOwner));
        _object->SetPose(owner);
    }
    _pose = owner;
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
