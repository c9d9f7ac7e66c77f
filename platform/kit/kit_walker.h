#pragma once
// KitWalker: the player body's movement on the engine's character capsule:
// walk, sprint with stamina, crouch (the capsule shrinks and will not stand
// up under a ceiling), jump, landing with the distance fallen, and leaning
// left and right (the lean object slides sideways, its collider keeps it out
// of walls). Reads KitInput on the same object.

#include "platform/audio/audio_clip.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace Engine {
class AudioSource;
class CharacterController;
class Collider;
class GameObject;
class Transform;
}  // namespace Engine

namespace Kit {

class KitInput;

class KitWalker final : public Engine::Behaviour {
    ZS_COMPONENT(KitWalker)
public:
    float walkSpeed = 4;
    float sprintSpeed = 7;
    float crouchSpeed = 2;
    float jumpSpeed = 5;
    float gravity = 20;
    float standHeight = 1.8f;
    float crouchHeight = 1.0f;
    // Stamina 0..1: sprinting spends it, resting brings it back.
    float staminaDrainPerSecond = 0.2f;
    float staminaRecoverPerSecond = 0.15f;
    // Sideways reach of a full lean (metres) and how fast it follows the key.
    float leanDistance = 0.45f;
    float leanSpeed = 6;
    // View bobbing while walking: degrees of pitch (and half as much roll) at
    // walking pace, and steps per second.
    float bobDegrees = 0.6f;
    float bobStepsPerSecond = 1.9f;
    // The object that slides sideways when leaning (the camera rig's parent).
    Engine::Ref<Engine::GameObject> leanObj;
    // Its collider (a small sphere on the LeanCollider layer); may be none.
    Engine::Ref<Engine::GameObject> leanCol;
    // Played on the body's AudioSource every `stepDistance` walked, and on landing.
    Engine::AudioClipRef footstepSound;
    float stepDistance = 2.2f;

    void Fields(Engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    // ---- read by the game ----
    Engine::CharacterController* Capsule() const { return _capsule; }
    float CapsuleHeight() const;
    Engine::Transform* LeanObject() const;
    Engine::Collider* LeanCollider() const;
    // Signed, -1 (left) .. 1 (right); |lean| > 0.1 means leaning.
    float LeanAmount() const { return _leanAmount; }
    // Metres to the side the view sits.
    float LeanPosition() const { return _leanAmount * leanDistance; }
    bool Sprinting() const { return _sprinting; }
    bool Moving() const { return _moving; }
    bool Crouching() const { return _crouching; }
    bool Grounded() const { return _grounded; }
    bool Jumping() const { return _jumping; }
    float Stamina() const { return _stamina; }
    // Sideways input, -1..1.
    float SidewaysInput() const { return _sideways; }
    // Metres fallen so far in the current fall (0 on the ground).
    float FallingDistance() const { return _grounded ? 0 : _fallTop - CurrentY(); }
    // The last landing: metres fallen and when (scaled seconds).
    float LastLandingDistance() const { return _lastLandingDistance; }
    double LastLandingTime() const { return _lastLandingTime; }
    int Landings() const { return _landings; }
    // When the player last dropped a held object (never, in this kit: large negative).
    double DropTime() const { return _dropTime; }
    void NoteDropped();
    // The object the body hangs under (none at the top of the hierarchy).
    Engine::GameObject* MainObject() const;
    // Moves the body at once (a recentring or a relocator): no fall is counted.
    void Teleport(const Engine::Vec3& position);
    // When the body was last moved at once (scaled seconds; the camera code
    // pauses its smoothing after it).
    double MovedTime() const { return _movedTime; }
    // This frame's view bob, degrees (x pitch, y yaw, z roll), for the camera.
    Engine::Vec3 BobAngles() const { return _bob; }

private:
    float CurrentY() const;
    void StepCrouch(bool wantCrouch);
    Engine::Vec3 StepHorizontal(Engine::Vec2 axes);
    void StepVertical(bool jump, Engine::Vec3& motion);
    void AfterMove(bool wasGrounded);
    void StepLean(float target);
    bool RoomToStand() const;
    void StepFootsteps(const Engine::Vec3& before);
    void StepBob();

    Engine::CharacterController* _capsule = nullptr;
    KitInput* _input = nullptr;
    Engine::AudioSource* _audio = nullptr;
    float _stepTravel = 0;
    Engine::Vec3 _leanRest{0, 0, 0};
    float _verticalSpeed = 0;
    float _stamina = 1;
    float _leanAmount = 0;
    float _eyeDrop = 0;
    float _sideways = 0;
    float _fallTop = 0;
    float _groundY = 0;
    float _lastLandingDistance = 0;
    double _lastLandingTime = -1;
    int _landings = 0;
    double _dropTime = -1e9;
    double _movedTime = -1e9;
    Engine::Vec3 _bob{0, 0, 0};
    float _bobPhase = 0;
    bool _sprinting = false;
    bool _moving = false;
    bool _crouching = false;
    bool _grounded = false;
    bool _jumping = false;
};

}  // namespace Kit
