#pragma once
// ZombieBody: one of a zombie's two body models (the "enemy1" or "enemy2"
// child of its root). When the model is chosen it builds the body from
// primitives as children of the root (head, torso, upper and lower arms and
// legs), each a collider tagged "Flesh" on the NPC layer with its own
// kinematic body and LocationDamage (the bodies of the living zombie are
// one compound in the physics world: a KinematicCompound on the root),
// skinned and clothed from the texture recipes in a per-zombie variant.
// Every frame it poses the parts from AI's animation flags and the agent's
// speed (a zombie far off and out of the player's view every few frames):
// upright, or on the ground pulling itself along while AI's "isCrawling" is
// above 0, getting up over standUpSeconds when it drops to 0. Once the
// zombie is a ragdoll it joins the parts with the engine's joints and lets
// physics have them; a head shot that killed it leaves a stump where the
// head was.

#include "platform/audio/audio_clip.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "presentation/localisation/object_model/prefab_ref.h"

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
    float crawlStride = 0.7f;   // metres a crawler pulls itself per cycle of both arms
    float standUpSeconds = 0.9f;  // from lying to standing, and back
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
    // Made where a killing head shot lands (the head's HeadShoteffect).
    Keelwork::Localisation::ObjectModel::PrefabRef headShotEffect;

    void Fields(Engine::FieldVisitor& v) override;
    void Awake() override;
    void LateUpdate() override;

    Engine::GameObject* Part(PartType type) const { return _parts[type]; }
    // Makes the skins and clothes of every body model under a zombie
    // template in all their variants, so a level's first zombies do not
    // make them in the middle of play.
    static void MakeSkins(Engine::GameObject& zombieTemplate);

private:
    struct Pose {
        float torsoPitch = 0, torsoRoll = 0, headPitch = 0, armPitch = 0, armSpread = 0, elbow = 0;
        float legSwing = 0, knee = 0, lunge = 0, bob = 0;
        // Lying down: the pelvis lowered (metres at 1.8 m), the arms pulling
        // in turn, the thighs laid back and the knees bent from there.
        float drop = 0, armSwing = 0, legBase = 0, kneeBase = 0;
    };
    using PoseField = float Pose::*;
    static const PoseField kPoseFields[14];
    void Build(Engine::GameObject& root);
    void MakePart(Engine::GameObject& root, PartType type, std::uint32_t variant);
    void SetHeadShotEffect();
    void EaseCrawl(float dt);
    float Stride() const;
    Pose WantedPose(float speed);
    Pose StandingPose(float speed);
    Pose CrawlingPose(float speed);
    void Blend(const Pose& wanted, float dt);
    void Apply(const Pose& pose);
    void ShowFatalHeadShot();
    void Place(PartType type, const Engine::Vec3& pivot, const Engine::Quat& rotation, float length);
    void MakeJoints();
    void IgnoreOwnParts();
    // Whether this frame poses the body: always near the player or in view.
    bool PoseDue();
    bool FarAndUnseen() const;

    AI* _ai = nullptr;
    CharacterDamage* _damage = nullptr;
    std::array<Engine::GameObject*, PartCount> _parts{};
    Pose _pose;
    float _phase = 0;
    float _clock = 0;
    float _crawl = 0;  // 0 standing, 1 lying on the ground
    float _unposedTime = 0;  // seconds since the body was last posed
    int _framesUnposed = 0;
    bool _jointed = false;
};
