#pragma once
// ZombieBody: one of a zombie's two body models (the "enemy1" or "enemy2"
// child of its root). When the model is chosen it builds the body from
// primitives as children of the root (head, torso, upper and lower arms and
// legs), each a collider tagged "Flesh" on the NPC layer with its own
// kinematic body and LocationDamage, skinned and clothed from the texture
// recipes in a per-zombie variant. Every frame it poses the parts from AI's
// animation flags and the agent's speed; once the zombie is a ragdoll it
// joins the parts with the engine's joints and lets physics have them.

#include "platform/audio/audio_clip.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"

#include <array>
#include <string>

namespace Engine {
class GameObject;
}
class AI;
class CharacterDamage;

class ZombieBody final : public Engine::Behaviour {
    ZS_COMPONENT(ZombieBody)
public:
    enum PartType {
        Torso, Head, UpperArmL, LowerArmL, UpperArmR, LowerArmR, UpperLegL, LowerLegL, UpperLegR, LowerLegR, PartCount
    };
    static constexpr std::uint32_t SkinVariants = 8;  // textures shared between zombies of one look

    float height = 1.8f;  // metres, head to foot
    float bulk = 1;       // width of the shoulders, hips and limbs
    float hunch = 10;     // degrees the torso leans forward at rest
    float strideLength = 1.3f;  // metres travelled per step cycle
    float reachPitch = 75;      // degrees the arms reach forward on the move (a living walker: little)
    std::string skinTexture = "Textures/Skin_Zombie";
    std::string shirtTexture = "Textures/Cloth_Shirt";
    std::string trousersTexture = "Textures/Cloth_Trousers";
    Engine::Color skinColor{0.62f, 0.72f, 0.55f, 1};
    Engine::Color shirtColor{0.45f, 0.42f, 0.38f, 1};
    Engine::Color trousersColor{0.28f, 0.3f, 0.36f, 1};
    float headMultiplier = 4;
    float torsoMultiplier = 1;
    float limbMultiplier = 0.6f;
    Engine::AudioClipRef headShotSound;

    void Fields(Engine::FieldVisitor& v) override;
    void Awake() override;
    void LateUpdate() override;

    Engine::GameObject* Part(PartType type) const { return _parts[type]; }

private:
    struct Pose {
        float torsoPitch = 0, torsoRoll = 0, headPitch = 0, armPitch = 0, armSpread = 0, elbow = 0;
        float legSwing = 0, knee = 0, lunge = 0, bob = 0;
    };
    void Build(Engine::GameObject& root);
    void MakePart(Engine::GameObject& root, PartType type, std::uint32_t variant);
    Pose WantedPose(float speed);
    void Apply(const Pose& pose);
    void Place(PartType type, const Engine::Vec3& pivot, const Engine::Quat& rotation, float length);
    void MakeJoints();

    AI* _ai = nullptr;
    CharacterDamage* _damage = nullptr;
    std::array<Engine::GameObject*, PartCount> _parts{};
    Pose _pose;
    float _phase = 0;
    float _clock = 0;
    bool _jointed = false;
};
