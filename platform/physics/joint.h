#pragma once
// Joints hold two rigid bodies together (or one body to its place in the
// world): a hinge, a cone with twist (shoulders, hips, necks) or a fixed weld.
// A joint sits on an object with a Rigidbody; ConnectedBody is the other one.
//
//   - The joint takes hold at the first physics step after it is enabled:
//     the anchor and axes are read then, in this object's space, and the
//     connected body's side is fixed where the anchor lies at that moment.
//     Later rebuilds of either body (a mass or kinematic change) keep that
//     rest pose. Settings changed after that take effect when the joint is
//     enabled again.
//   - The joined bodies ignore each other's contacts unless EnableCollision.
//   - A joint whose impulse in one step exceeds BreakForce × step breaks: it
//     lets go, "OnJointBreak" is sent to its object, and the component is
//     destroyed.
//   - A joint goes with its own body or object, and when its connected body
//     (or that body's object) is destroyed. While either object is inactive
//     the joint holds nothing and takes hold again when both are back.

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/physics/rigidbody.h"

#include <memory>

namespace Engine {

class Joint : public Component {
public:
    Joint();
    ~Joint() override;

    Ref<Rigidbody> ConnectedBody;  // none: held to the world
    Vec3 Anchor{0, 0, 0};          // the pivot, in this object's space
    Vec3 Axis{1, 0, 0};            // the hinge or twist axis, in this object's space
    float BreakForce = 0;          // newtons; 0 or less never breaks
    bool EnableCollision = false;  // the joined bodies touch each other

    // Holding its bodies in the physics world now.
    bool IsConnected() const;
    bool IsBroken() const { return _broken; }

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class JointSystem;
    struct Link;
    // Called by the joint system: before each physics step, and after it.
    void TakeHold(float stepSeconds);
    void CheckBroken();
    void Connect(Rigidbody& own);
    void LetGo();

    std::unique_ptr<Link> _link;
    bool _broken = false;
};

// Turns about Axis; with UseLimits between MinAngle and MaxAngle degrees
// from the pose it took hold in.
class HingeJoint : public Joint {
    ZS_COMPONENT(HingeJoint)
public:
    bool UseLimits = false;
    float MinAngle = -45;
    float MaxAngle = 45;
    void Fields(FieldVisitor& v) override;
};

// Swings like a ball joint inside a cone round Axis and twists about it
// (degrees, each a half-angle): SwingSpan about SwingAxis, CrossSwingSpan
// about the axis square to both, TwistSpan about Axis.
class ConeTwistJoint : public Joint {
    ZS_COMPONENT(ConeTwistJoint)
public:
    Vec3 SwingAxis{0, 1, 0};
    float SwingSpan = 45;
    float CrossSwingSpan = 45;
    float TwistSpan = 20;
    void Fields(FieldVisitor& v) override;
};

// Welds the two bodies in the pose they took hold in.
class FixedJoint : public Joint {
    ZS_COMPONENT(FixedJoint)
};

}  // namespace Engine
