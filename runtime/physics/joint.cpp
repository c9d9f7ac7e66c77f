#include "platform/physics/joint.h"

#include "platform/engine/game_object.h"
#include "platform/engine/objects.h"
#include "platform/engine/registry.h"
#include "platform/log.h"
#include "platform/physics/rigidbody.h"
#include "runtime/physics/bullet_convert.h"
#include "runtime/physics/joint_system.h"
#include "runtime/physics/physics_access.h"
#include "runtime/physics/physics_object.h"
#include "runtime/physics/physics_system.h"

#include <btBulletDynamicsCommon.h>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <limits>

namespace Engine {

// What a joint holds between its takes of hold: the frames are fixed at the
// first one, so later rebuilds of the bodies keep the rest pose.
struct Joint::Link {
    std::unique_ptr<btTypedConstraint> constraint;
    bool framesSet = false;
    Pose frameA, frameB;  // in this body's space and in the connected body's (or the world's)
    Ref<Rigidbody> connected;
    bool hadConnected = false;
    bool hadOwnBody = false;
    bool warned = false;
    bool gone = false;  // destroyed at the end of this frame
    // The world holding the constraint: a joint torn down with its world,
    // when no world is current any more, must still take it out of this one.
    btDiscreteDynamicsWorld* heldIn = nullptr;
};

namespace {

btRigidBody* NativeBody(const Rigidbody& body) {
    PhysicsObject* object = PhysicsAccess::Object(body);
    return object ? object->Body() : nullptr;
}

// A right-handed frame with X along `primary` and Y along `secondary` made square to it.
Quat Frame(Vec3 primary, Vec3 secondary) {
    primary = glm::length(primary) > 1e-6f ? glm::normalize(primary) : Vec3(1, 0, 0);
    secondary -= primary * glm::dot(primary, secondary);
    if (glm::length(secondary) < 1e-4f) {
        Vec3 helper = std::abs(primary.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
        secondary = helper - primary * glm::dot(primary, helper);
    }
    secondary = glm::normalize(secondary);
    return glm::quat_cast(glm::mat3(primary, secondary, glm::cross(primary, secondary)));
}

// The joint's frame in its own object's space, laid out as each Bullet constraint wants it.
Quat JointFrame(const Joint& joint) {
    if (auto* cone = dynamic_cast<const ConeTwistJoint*>(&joint)) return Frame(joint.Axis, cone->SwingAxis);
    Quat frame = Frame(joint.Axis, {0, 1, 0});
    // A hinge turns about its frame's Z: rotate X (the axis) onto Z.
    if (dynamic_cast<const HingeJoint*>(&joint)) frame = frame * glm::quat_cast(glm::mat3({0, 1, 0}, {0, 0, 1}, {1, 0, 0}));
    return frame;
}

std::unique_ptr<btTypedConstraint> MakeConstraint(const Joint& joint, btRigidBody& a, btRigidBody& b,
                                                  const btTransform& inA, const btTransform& inB) {
    if (auto* hinge = dynamic_cast<const HingeJoint*>(&joint)) {
        auto made = std::make_unique<btHingeConstraint>(a, b, inA, inB);
        if (hinge->UseLimits) made->setLimit(glm::radians(hinge->MinAngle), glm::radians(hinge->MaxAngle));
        return made;
    }
    if (auto* cone = dynamic_cast<const ConeTwistJoint*>(&joint)) {
        auto made = std::make_unique<btConeTwistConstraint>(a, b, inA, inB);
        // Bullet's first swing span is about the frame's Z, its second about Y.
        made->setLimit(glm::radians(cone->CrossSwingSpan), glm::radians(cone->SwingSpan), glm::radians(cone->TwistSpan));
        return made;
    }
    return std::make_unique<btFixedConstraint>(a, b, inA, inB);
}

}  // namespace

Joint::Joint() = default;
Joint::~Joint() { LetGo(); }

void Joint::Fields(FieldVisitor& v) {
    ZS_FIELD(v, ConnectedBody);
    ZS_FIELD(v, Anchor);
    ZS_FIELD(v, Axis);
    ZS_FIELD(v, BreakForce);
    ZS_FIELD(v, EnableCollision);
}

void HingeJoint::Fields(FieldVisitor& v) {
    Joint::Fields(v);
    ZS_FIELD(v, UseLimits);
    ZS_FIELD(v, MinAngle);
    ZS_FIELD(v, MaxAngle);
}

void ConeTwistJoint::Fields(FieldVisitor& v) {
    Joint::Fields(v);
    ZS_FIELD(v, SwingAxis);
    ZS_FIELD(v, SwingSpan);
    ZS_FIELD(v, CrossSwingSpan);
    ZS_FIELD(v, TwistSpan);
}

bool Joint::IsConnected() const { return _link && _link->constraint && ConstraintHeld(*_link->constraint); }

void Joint::OnEnable() {
    if (!_link) _link = std::make_unique<Link>();
    JointSystem::Current().Add(*this);
}

void Joint::OnDisable() {
    LetGo();
    if (JointSystem* system = JointSystem::Find()) system->Remove(*this);
}

void Joint::OnDestroy() { LetGo(); }

void Joint::LetGo() {
    if (!IsConnected() || !_link->heldIn) return;
    ReleaseConstraint(*_link->heldIn, *_link->constraint);
}

void Joint::TakeHold(float stepSeconds) {
    Link& link = *_link;
    if (_broken || link.gone) return;
    Rigidbody* own = GetComponent<Rigidbody>();
    // Its own body or the connected one went: so does the joint.
    if ((!own && link.hadOwnBody) || (link.hadConnected && !link.connected)) {
        LetGo();
        link.gone = true;
        Destroy(this);
        return;
    }
    if (!own) {
        if (!link.warned) Log::Warning("{} on '{}' needs a Rigidbody on its object; it holds nothing", TypeName(), Name());
        link.warned = true;
        return;
    }
    link.hadOwnBody = true;
    if (!IsConnected()) Connect(*own);
    if (IsConnected())
        link.constraint->setBreakingImpulseThreshold(BreakForce > 0 ? BreakForce * stepSeconds
                                                                     : std::numeric_limits<float>::infinity());
}

void Joint::Connect(Rigidbody& own) {
    Link& link = *_link;
    Rigidbody* other = link.framesSet ? link.connected.Get() : ConnectedBody.Get();
    if (other == &own) {
        if (!link.warned) Log::Warning("{} on '{}' is connected to its own body; it holds nothing", TypeName(), Name());
        link.warned = true;
        return;
    }
    btRigidBody* a = NativeBody(own);
    btRigidBody* b = other ? NativeBody(*other) : &btTypedConstraint::getFixedBody();
    if (!a || !b) return;  // a body is inactive: hold once it is back
    if (!link.framesSet) {
        Vec3 anchor = Anchor * own.GetTransform().LossyScale();
        link.frameA = {anchor, JointFrame(*this)};
        btTransform world = a->getCenterOfMassTransform() * ToBt(link.frameA);
        link.frameB = ToPose(other ? b->getCenterOfMassTransform().inverse() * world : world);
        link.connected = other;
        link.hadConnected = other != nullptr;
        link.framesSet = true;
    }
    link.constraint = MakeConstraint(*this, *a, *b, ToBt(link.frameA), ToBt(link.frameB));
    link.heldIn = &PhysicsSystem::Current().Dynamics();
    HoldConstraint(*link.heldIn, *link.constraint, EnableCollision);
}

void Joint::CheckBroken() {
    if (!IsConnected() || _link->constraint->isEnabled()) return;
    LetGo();
    _broken = true;
    Log::Info("{} on '{}' broke", TypeName(), Name());
    GetGameObject().SendMessage("OnJointBreak");
    Destroy(this);
}

ZS_REGISTER_COMPONENT(HingeJoint);
ZS_REGISTER_COMPONENT(ConeTwistJoint);
ZS_REGISTER_COMPONENT(FixedJoint);

}  // namespace Engine
