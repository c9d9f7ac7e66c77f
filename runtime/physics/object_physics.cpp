/*
 * Builds, moves and reads back the Bullet objects that stand for one game object. Changes to the
 * colliders or the rigidbody are only recorded; Rebuild then drops what exists and makes it anew,
 * noting the settings it used so OutOfDate can compare them. Around a step, FollowTransform pushes
 * the transform into Bullet, and WriteBack followed by Settle brings a dynamic body's result out.
 */
#include "runtime/physics/object_physics.h"

#include "platform/engine/game_object.h"
#include "platform/physics/character_controller.h"
#include "runtime/physics/compound_group.h"
#include "runtime/physics/physics_access.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <iterator>

namespace Engine {

ObjectPhysics::ObjectPhysics(GameObject& object, btDiscreteDynamicsWorld& world, std::uint64_t order)
    : _object(object), _world(world), _order(order) {}

// Components may be gone by now: only the Bullet objects are let go.
ObjectPhysics::~ObjectPhysics() = default;

void ObjectPhysics::SetRigidbody(Rigidbody* body) {
    // Released while _rigidbody is still the old one, so that body's velocities are saved and its
    // link cleared.
    Release();
    _rigidbody = body;
}

void ObjectPhysics::Add(Collider& collider) {
    if (std::find(_colliders.begin(), _colliders.end(), &collider) == _colliders.end()) _colliders.push_back(&collider);
}

// _built still points at the collider, so Rebuild has to come before the next OutOfDate.
void ObjectPhysics::Remove(Collider& collider) { std::erase(_colliders, &collider); }

Pose ObjectPhysics::CurrentPose() const {
    const Transform& transform = _object.GetTransform();
    return {transform.Position(), transform.Rotation()};
}

bool ObjectPhysics::InBody(const Collider& collider) const {
    return _rigidbody && !collider.IsTrigger && !dynamic_cast<const CharacterController*>(&collider);
}

void ObjectPhysics::Release() {
    // Comes before the link is cleared and _body dropped, while there is a motion to read; ForBody
    // starts the next body with it.
    if (_body && _rigidbody) {
        // The body's motion survives the rebuild.
        PhysicsAccess::StoredVelocity(*_rigidbody) = _rigidbody->Velocity();
        PhysicsAccess::StoredAngularVelocity(*_rigidbody) = _rigidbody->AngularVelocity();
    }
    if (_rigidbody) PhysicsAccess::SetObject(*_rigidbody, nullptr);
    if (_group) _group->Leave(*this);
    _group = nullptr;
    _body.reset();
    _standalone.clear();
}

void ObjectPhysics::Rebuild(Rigidbody* bodyAbove, CompoundGroup* group) {
    Release();
    _bodyAbove = _rigidbody ? nullptr : bodyAbove;
    PhysicsObject::Setup setup;
    setup.attached = _rigidbody ? _rigidbody : bodyAbove;
    // This motion is for the standalone objects; ForBody picks its own from the rigidbody. So a
    // trigger on a dynamic body is a kinematic object, which Settle moves after it.
    setup.motion = setup.attached ? PhysicsObject::Motion::Kinematic : PhysicsObject::Motion::Static;
    setup.layer = _object.Layer();
    setup.scale = _object.GetTransform().LossyScale();
    setup.pose = CurrentPose();

    if (_rigidbody) {
        std::vector<Collider*> solid;
        std::copy_if(_colliders.begin(), _colliders.end(), std::back_inserter(solid),
                     [&](Collider* c) { return InBody(*c); });
        if (group) {
            group->Join(*this, *_rigidbody, solid, setup.scale);
            _group = group;
        } else {
            _body = PhysicsObject::ForBody(_world, *_rigidbody, solid, setup);
            PhysicsAccess::SetObject(*_rigidbody, _body.get());
        }
    }
    _built.clear();
    for (Collider* collider : _colliders) {
        // Noted even when no Bullet object comes of it, so a collider whose shape could not be
        // built is tried again once that shape changes.
        _built.push_back({collider, collider->Shape(), collider->IsTrigger});
        if (InBody(*collider)) continue;
        if (auto object = PhysicsObject::ForCollider(_world, *collider, setup)) _standalone.push_back(std::move(object));
    }
    _builtLayer = setup.layer;
    _builtScale = setup.scale;
    // Both start here, so the first step sees no jump: from 0 to x = 5 in 0.02 s would give a
    // speed of 250.
    _pose = _poseAtStep = setup.pose;
}

bool ObjectPhysics::OutOfDate() const {
    if (_object.Layer() != _builtLayer || _object.GetTransform().LossyScale() != _builtScale) return true;
    return std::any_of(_built.begin(), _built.end(), [](const Built& built) {
        return built.collider->IsTrigger != built.trigger || built.collider->Shape() != built.shape;
    });
}

void ObjectPhysics::FollowTransform(float dt) {
    if (!_body && _standalone.empty()) return;  // nothing of its own to move (in a shared compound)
    Pose now = CurrentPose();
    // SetPose wakes a dynamic body, so an unchanged pose must not reach it or the body could not
    // stay asleep.
    if (now != _pose) ForEachObject([&](PhysicsObject& object) { object.SetPose(now); });
    _pose = now;
    // A sync with dt 0 leaves _poseAtStep alone, so moves add up: x from 0 to 1 between steps,
    // then to 2 at the step, gives 2 / 0.02 = 100.
    if (dt > 0) MoveKinematicBody(dt);
}

void ObjectPhysics::MoveKinematicBody(float dt) {
    if (!_body) return;
    _body->SetKinematicVelocity(_poseAtStep, _pose, dt);
    _poseAtStep = _pose;
}

void ObjectPhysics::RecordVelocities() {
    if (btRigidBody* body = _body ? _body->Body() : nullptr) _body->velocityBeforeStep = ToVec3(body->getLinearVelocity());
}

bool ObjectPhysics::HasAwakeDynamicBody() const { return _body && _body->IsDynamic() && _body->Native().isActive(); }

void ObjectPhysics::WriteBack() {
    Pose pose = ToPose(_body->Native().getWorldTransform());
    Transform& transform = _object.GetTransform();
    transform.SetPosition(pose.position);
    transform.SetRotation(pose.rotation);
}

void ObjectPhysics::Settle() {
    // What the transform holds, so the next sync sees no teleport.
    _pose = CurrentPose();
    for (auto& object : _standalone) object->SetPose(_pose);
}

PhysicsObject* ObjectPhysics::ObjectOf(const Collider& collider) const {
    if (_group && InBody(collider)) return &_group->Object();
    if (_body && std::find(_body->Parts().begin(), _body->Parts().end(), &collider) != _body->Parts().end())
        return _body.get();
    // Each standalone object has exactly one part. A collider whose shape could not be built is in
    // none of them and gives null.
    for (const auto& object : _standalone)
        if (object->Parts().front() == &collider) return object.get();
    return nullptr;
}

}  // namespace Engine
