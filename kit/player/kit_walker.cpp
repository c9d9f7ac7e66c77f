// The player body's movement, one step per frame in the order: crouch, lean,
// horizontal motion, vertical motion, the capsule's move, landing.

#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/kit/kit_input.h"
#include "platform/kit/kit_walker.h"
#include "platform/log.h"
#include "platform/physics.h"

#include <algorithm>
#include <cmath>

namespace Kit {
namespace {

using namespace Engine;

// Pressed into the floor while grounded, so slopes and steps down keep contact.
constexpr float kGroundStick = 2;
// What blocks standing up or leaning: everything but the player's own parts.
constexpr LayerMask kBlocking = Layers::DefaultRaycast & ~Layers::MaskOf(Layers::Player) &
                                ~Layers::MaskOf(Layers::LeanCollider);
// Landings shorter than this are steps, not worth a log line.
constexpr float kReportedFall = 0.25f;

// Steps towards the goal without overshooting: from 0.9 to 1 with a step of 0.3 gives 1, not 1.2.
float MoveTowards(float from, float to, float maxStep) {
    return from < to ? std::min(to, from + maxStep) : std::max(to, from - maxStep);
}

}  // namespace

void KitWalker::Fields(FieldVisitor& v) {
    ZS_FIELD(v, walkSpeed);
    ZS_FIELD(v, sprintSpeed);
    ZS_FIELD(v, crouchSpeed);
    ZS_FIELD(v, jumpSpeed);
    ZS_FIELD(v, gravity);
    ZS_FIELD(v, standHeight);
    ZS_FIELD(v, crouchHeight);
    ZS_FIELD(v, staminaDrainPerSecond);
    ZS_FIELD(v, staminaRecoverPerSecond);
    ZS_FIELD(v, leanDistance);
    ZS_FIELD(v, leanSpeed);
    ZS_FIELD(v, bobDegrees);
    ZS_FIELD(v, bobStepsPerSecond);
    ZS_FIELD(v, leanObj);
    ZS_FIELD(v, leanCol);
    ZS_FIELD(v, footstepSound);
    ZS_FIELD(v, stepDistance);
}

void KitWalker::Start() {
    _capsule = GetComponent<CharacterController>();
    _input = GetComponent<KitInput>();
    _audio = GetComponent<AudioSource>();
    // The steps below use the capsule unchecked, so without one the component switches itself off.
    if (!_capsule) {
        Log::Error("KitWalker on '{}' needs a CharacterController", Name());
        SetEnabled(false);
        return;
    }
    _capsule->Height = standHeight;
    // A centre at half the height puts the capsule's foot at the object's origin; StepCrouch keeps
    // the same rule, so the feet stay put when the height changes.
    _capsule->Center = {0, standHeight * 0.5f, 0};
    if (leanObj) _leanRest = leanObj->GetTransform().LocalPosition();
    _fallTop = _groundY = CurrentY();
}

void KitWalker::Update() {
    float dt = Time::DeltaTime();
    // Nothing moves while time stands still, and key presses in such a frame are not acted on.
    if (!_capsule || dt <= 0) return;
    Vec2 axes = _input ? _input->MoveAxes() : Vec2(0);
    bool wantCrouch = _input && _input->Held(KitAction::Crouch);
    bool jump = _input && _input->Pressed(KitAction::Jump);
    float lean = _input ? (_input->Held(KitAction::LeanRight) ? 1.0f : 0.0f) - (_input->Held(KitAction::LeanLeft) ? 1.0f : 0.0f) : 0;
    // Sprinting needs forward input and some stamina. It is decided before StepCrouch, so
    // _crouching here is still the last frame's.
    _sprinting = _input && _input->Held(KitAction::Sprint) && axes.y > 0 && !_crouching && _stamina > 0;

    StepCrouch(wantCrouch);
    StepLean(_sprinting ? 0 : lean);
    Vec3 motion = StepHorizontal(axes);
    StepVertical(jump, motion);
    bool wasGrounded = _grounded;
    // Taken before the move so that StepFootsteps measures the way really covered; pushing against
    // a wall makes no steps.
    Vec3 before = GetTransform().Position();
    _capsule->Move(motion);
    AfterMove(wasGrounded);
    StepFootsteps(before);
    StepBob();
}

// A step bobs the view down and rolls it towards the foot; standing, it settles.
void KitWalker::StepBob() {
    float dt = Time::DeltaTime();
    bool walking = _grounded && _moving;
    float pace = _crouching ? 0.6f : _sprinting ? 1.4f : 1.0f;
    // Half a turn of the phase is one step: at 2 steps a second and normal pace it takes 0.5 s.
    // The absolute sine dips the view on each step, while the signed sine rolls it to alternate
    // sides.
    if (walking) _bobPhase = std::fmod(_bobPhase + 3.14159265f * bobStepsPerSecond * pace * dt, 6.2831853f);
    Vec3 target = walking ? Vec3(std::abs(std::sin(_bobPhase)) * bobDegrees * pace, 0,
                                 std::sin(_bobPhase) * bobDegrees * 0.5f * pace)
                          : Vec3(0);
    // Closes a share of the gap each frame, 20% at 60 frames a second. The cap at 1 keeps a long
    // frame from overshooting.
    _bob += (target - _bob) * std::min(1.0f, dt * 12);
}

void KitWalker::StepCrouch(bool wantCrouch) {
    // Releasing the key under a beam keeps the player down until there is room.
    bool crouch = wantCrouch || (_crouching && !RoomToStand());
    if (crouch == _crouching) return;
    _crouching = crouch;
    float height = crouch ? crouchHeight : standHeight;
    _capsule->Height = height;
    _capsule->Center = {0, height * 0.5f, 0};
}

// Sweeps a sphere from the crouched capsule's top cap up to where the standing cap would be. With
// heights 1 and 1.8 and radius 0.3, the centre goes from 0.7 to 1.5, plus the skin width. The
// slightly smaller radius keeps walls beside the player from counting as a ceiling.
bool KitWalker::RoomToStand() const {
    float radius = _capsule->Radius * 0.95f;
    Vec3 from = GetTransform().Position() + Vec3(0, crouchHeight - _capsule->Radius, 0);
    RaycastHit hit;
    return !Physics::SphereCast(from, radius, Math::Up, hit, standHeight - crouchHeight + _capsule->SkinWidth, kBlocking,
                                QueryTriggers::Ignore);
}

void KitWalker::StepLean(float target) {
    _leanAmount = MoveTowards(_leanAmount, target, leanSpeed * Time::DeltaTime());
    if (!leanObj) return;
    Transform& lean = leanObj->GetTransform();
    // The view may not lean into a wall: stop short of what is beside it.
    float reach = LeanPosition();
    if (std::abs(reach) > 0.01f) {
        Vec3 pivot = GetTransform().TransformPoint(_leanRest);
        Vec3 side = GetTransform().Right() * (reach > 0 ? 1.0f : -1.0f);
        RaycastHit hit;
        if (Physics::SphereCast(pivot, 0.2f, side, hit, std::abs(reach), kBlocking, QueryTriggers::Ignore)) {
            reach = (reach > 0 ? 1.0f : -1.0f) * hit.distance;
            // The lean amount is cut back to match the shortened reach, so the roll agrees and the
            // next frame goes on from there. With leanDistance 0.5 and a hit after 0.2, the amount
            // becomes 0.4 and the roll 4.8 degrees.
            _leanAmount = leanDistance > 0 ? reach / leanDistance : 0;
        }
    }
    // The eyes sink with a crouch as fast as the body does.
    float drop = _crouching ? standHeight - crouchHeight : 0;
    // A drop of 0.8 takes 0.2 s here, whereas StepCrouch resizes the capsule at once.
    _eyeDrop = MoveTowards(_eyeDrop, drop, 4 * Time::DeltaTime());
    lean.SetLocalPosition(_leanRest + Vec3(reach, -_eyeDrop, 0));
    lean.SetLocalEulerAngles({0, 0, -_leanAmount * 12});
}

Vec3 KitWalker::StepHorizontal(Vec2 axes) {
    float dt = Time::DeltaTime();
    _sideways = axes.x;
    _moving = axes.x != 0 || axes.y != 0;
    float length = std::hypot(axes.x, axes.y);
    // Keeps diagonals from being faster: (1, 1) becomes about (0.71, 0.71). Shorter input is left
    // alone, so a half-pushed stick walks at half speed.
    if (length > 1) axes /= length;
    float speed = _crouching ? crouchSpeed : _sprinting ? sprintSpeed : walkSpeed;
    _stamina = std::clamp(_stamina + (_sprinting ? -staminaDrainPerSecond : staminaRecoverPerSecond) * dt, 0.0f, 1.0f);
    Transform& body = GetTransform();
    Vec3 forward = body.Forward(), right = body.Right();
    // Flattened so that the result has no height; StepVertical fills in motion.y afterwards.
    forward.y = right.y = 0;
    return (forward * axes.y + right * axes.x) * speed * dt;
}

// Uses _grounded as the last frame's AfterMove left it. A jump needs ground contact and a standing
// player; a crouched one stays pressed to the floor. In the air, gravity is a positive number
// taken off the speed.
void KitWalker::StepVertical(bool jump, Vec3& motion) {
    float dt = Time::DeltaTime();
    if (_grounded && jump && !_crouching) {
        _verticalSpeed = jumpSpeed;
        _jumping = true;
    } else if (_grounded) {
        _verticalSpeed = -kGroundStick;
    } else {
        _verticalSpeed -= gravity * dt;
    }
    motion.y = _verticalSpeed * dt;
}

void KitWalker::AfterMove(bool wasGrounded) {
    bool hitHead = Any(_capsule->Flags(), CollisionFlags::Above);
    // Ends the rise at a ceiling, so the player falls at once instead of hanging there until
    // gravity has used up the jump speed.
    if (hitHead && _verticalSpeed > 0) _verticalSpeed = 0;
    // While still rising the player is not grounded, even if the capsule touches the floor, so the
    // first frame of a jump is not taken for a landing.
    _grounded = _capsule->IsGrounded() && _verticalSpeed <= 0;
    float y = CurrentY();
    if (!_grounded) {
        // The move that left the ground may already have dropped a little.
        if (wasGrounded) _fallTop = std::max(_groundY, y);
        // Tracks the highest point of the flight, and the fall is measured from there. Leaving a
        // ledge at 3, with the first move ending at 2.95, keeps the top at 3; landing at 1 then
        // counts as 2.
        _fallTop = std::max(_fallTop, y);
        return;
    }
    _groundY = y;
    // Past this point is the landing frame only, so each landing is counted once.
    if (wasGrounded) return;
    _jumping = false;
    _lastLandingDistance = std::max(0.0f, _fallTop - y);
    _lastLandingTime = Time::Now();
    ++_landings;
    _stepTravel = stepDistance;  // a landing sounds like a step
    if (_lastLandingDistance >= kReportedFall) Log::Info("KitWalker: landed after falling {:.2f} m", _lastLandingDistance);
}

void KitWalker::StepFootsteps(const Vec3& before) {
    if (!_grounded) return;
    Vec3 moved = GetTransform().Position() - before;
    // Only horizontal travel counts, so being lifted or lowered on the spot makes no footsteps.
    _stepTravel += std::hypot(moved.x, moved.z);
    if (_stepTravel < stepDistance) return;
    _stepTravel = 0;
    if (_audio && footstepSound) _audio->PlayOneShot(footstepSound.Shared(), _crouching ? 0.4f : 1.0f);
}

float KitWalker::CurrentY() const { return GetTransform().Position().y; }

float KitWalker::CapsuleHeight() const { return _capsule ? _capsule->Height : standHeight; }

Transform* KitWalker::LeanObject() const { return leanObj ? &leanObj->GetTransform() : nullptr; }

Collider* KitWalker::LeanCollider() const { return leanCol ? leanCol->GetComponent<Collider>() : nullptr; }

void KitWalker::NoteDropped() { _dropTime = Time::Now(); }

GameObject* KitWalker::MainObject() const {
    Transform* parent = GetTransform().Parent();
    return parent ? &parent->GetGameObject() : nullptr;
}

// Moves the body without a fall being counted: both the flight's top and the last ground height
// are set to the new place, as AfterMove may start a fall from either. The physics sync lets later
// queries see the body there.
void KitWalker::Teleport(const Vec3& position) {
    GetTransform().SetPosition(position);
    Physics::SyncTransforms();
    _movedTime = Time::Now();
    _fallTop = _groundY = position.y;
    _verticalSpeed = 0;
}

ZS_REGISTER_COMPONENT(KitWalker);

}  // namespace Kit
