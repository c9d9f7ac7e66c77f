#include "combat/zombies/zombie_body.h"

#include "combat/damage/character_damage.h"
#include "combat/damage/location_damage.h"
#include "combat/zombies/ai.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/registry.h"
#include "platform/engine/time.h"
#include "platform/log.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "platform/physics/joint.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture_recipe.h"

#include <cmath>
#include <map>
#include <memory>
#include <utility>

using namespace Engine;

ZS_REGISTER_COMPONENT(ZombieBody);

namespace {

enum class Cloth { Skin, Shirt, Trousers };
enum class Kind { Head, Torso, Limb };

// The body at 1.8 m: shape, size (x and z widen with bulk), length along the
// segment, what covers it, how it counts for damage and its mass.
struct PartPlan {
    const char* name;
    PrimitiveShape shape;
    Vec3 size;
    Cloth cloth;
    Kind kind;
    float mass;
};
constexpr PartPlan kParts[ZombieBody::PartCount] = {
    {"Torso", PrimitiveShape::Cube, {0.42f, 0.62f, 0.24f}, Cloth::Shirt, Kind::Torso, 30},
    {"Head", PrimitiveShape::Sphere, {0.25f, 0.27f, 0.26f}, Cloth::Skin, Kind::Head, 5},
    {"UpperArm_L", PrimitiveShape::Capsule, {0.11f, 0.32f, 0.11f}, Cloth::Shirt, Kind::Limb, 3},
    {"LowerArm_L", PrimitiveShape::Capsule, {0.09f, 0.3f, 0.09f}, Cloth::Skin, Kind::Limb, 2},
    {"UpperArm_R", PrimitiveShape::Capsule, {0.11f, 0.32f, 0.11f}, Cloth::Shirt, Kind::Limb, 3},
    {"LowerArm_R", PrimitiveShape::Capsule, {0.09f, 0.3f, 0.09f}, Cloth::Skin, Kind::Limb, 2},
    {"UpperLeg_L", PrimitiveShape::Capsule, {0.15f, 0.46f, 0.15f}, Cloth::Trousers, Kind::Limb, 8},
    {"LowerLeg_L", PrimitiveShape::Capsule, {0.12f, 0.46f, 0.12f}, Cloth::Trousers, Kind::Limb, 5},
    {"UpperLeg_R", PrimitiveShape::Capsule, {0.15f, 0.46f, 0.15f}, Cloth::Trousers, Kind::Limb, 8},
    {"LowerLeg_R", PrimitiveShape::Capsule, {0.12f, 0.46f, 0.12f}, Cloth::Trousers, Kind::Limb, 5},
};
constexpr float kHipHeight = 0.93f;
constexpr float kPoseRate = 8;  // how fast a pose blends into the next, per second

// Generated textures shared between zombies of one look: a handful of
// variants per recipe keeps a horde from holding a texture per zombie. They
// are kept for the run: a level's waves die and spawn all the time, and
// making the noise again for each wave cost more than the zombies' frames.
std::shared_ptr<Texture2D> SkinTexture(const std::string& path, std::uint32_t variant) {
    static std::map<std::pair<std::string, std::uint32_t>, std::shared_ptr<Texture2D>> made;
    auto& slot = made[{path, variant}];
    if (slot) return slot;
    auto recipe = TextureRecipes::LoadRecipe(path);
    if (!recipe) return nullptr;
    slot = TextureRecipes::MakeTexture(*recipe, variant);
    return slot;
}

Quat Pitch(float degrees) { return Math::FromEuler({degrees, 0, 0}); }

float Towards(float from, float to, float rate) { return from + (to - from) * std::min(1.0f, rate); }

}  // namespace

void ZombieBody::Fields(FieldVisitor& v) {
    ZS_FIELD(v, height);
    ZS_FIELD(v, bulk);
    ZS_FIELD(v, hunch);
    ZS_FIELD(v, strideLength);
    ZS_FIELD(v, reachPitch);
    ZS_FIELD(v, skinTexture);
    ZS_FIELD(v, shirtTexture);
    ZS_FIELD(v, trousersTexture);
    ZS_FIELD(v, skinColor);
    ZS_FIELD(v, shirtColor);
    ZS_FIELD(v, trousersColor);
    ZS_FIELD(v, headMultiplier);
    ZS_FIELD(v, torsoMultiplier);
    ZS_FIELD(v, limbMultiplier);
    ZS_FIELD(v, headShotSound);
}

void ZombieBody::Awake() {
    Transform* parent = GetTransform().Parent();
    GameObject& root = parent ? parent->GetGameObject() : GetGameObject();
    _ai = root.GetComponent<AI>();
    _damage = root.GetComponent<CharacterDamage>();
    if (!_ai) {
        Log::Error("ZombieBody '{}' has no AI on its root '{}'; it builds no body", Name(), root.Name());
        return;
    }
    Build(root);
    _phase = Random::Range(0.0f, 6.28f);
    _clock = Random::Range(0.0f, 10.0f);
}

void ZombieBody::Build(GameObject& root) {
    const auto variant = static_cast<std::uint32_t>(Random::Range(0, static_cast<int>(SkinVariants)));
    for (int type = 0; type < PartCount; ++type) MakePart(root, static_cast<PartType>(type), variant);
    Apply(WantedPose(0));
}

void ZombieBody::MakePart(GameObject& root, PartType type, std::uint32_t variant) {
    const PartPlan& plan = kParts[type];
    const float s = height / 1.8f;
    GameObject* part = GameObject::Create(plan.name);
    part->SetParent(&root, false);
    part->SetLayer(Layers::NPCs);
    part->SetTag("Flesh");
    const Vec3 size{plan.size.x * s * bulk, plan.size.y * s, plan.size.z * s * bulk};
    const bool capsule = plan.shape == PrimitiveShape::Capsule;
    part->GetTransform().SetLocalScale(capsule ? Vec3(size.x, size.y / 2, size.z) : size);

    auto* renderer = part->AddComponent<MeshRenderer>();
    renderer->Shape = plan.shape;
    const bool skin = plan.cloth == Cloth::Skin;
    renderer->Color = skin ? skinColor : plan.cloth == Cloth::Shirt ? shirtColor : trousersColor;
    const std::string& recipe = skin ? skinTexture : plan.cloth == Cloth::Shirt ? shirtTexture : trousersTexture;
    if (auto texture = SkinTexture(recipe, variant)) renderer->Texture = texture;

    if (plan.shape == PrimitiveShape::Sphere)
        part->AddComponent<SphereCollider>();
    else
        part->AddComponent<BoxCollider>()->Size = capsule ? Vec3(1, 2, 1) : Vec3(1, 1, 1);
    auto* body = part->AddComponent<Rigidbody>();
    body->SetMass(plan.mass);
    body->SetIsKinematic(true);
    body->SetDrag(0.1f);
    body->SetAngularDrag(0.6f);

    auto* location = part->AddComponent<LocationDamage>();
    location->AIComponent = _ai;
    location->damageMultiplier = plan.kind == Kind::Head    ? headMultiplier
                                 : plan.kind == Kind::Torso ? torsoMultiplier
                                                            : limbMultiplier;
    if (plan.kind == Kind::Head) location->headShot = headShotSound;
    _parts[type] = part;
}

// ---- posing ----

void ZombieBody::LateUpdate() {
    if (!_ai || !_parts[Torso]) return;
    if (_damage && _damage->RagdollActive()) {
        if (!_jointed) MakeJoints();
        return;
    }
    const float dt = Time::DeltaTime();
    const NavMeshAgent* agent = _ai->Agent();
    Vec3 velocity = agent && agent->Enabled() ? agent->Velocity() : Vec3(0);
    const float speed = glm::length(Vec3(velocity.x, 0, velocity.z));
    _clock += dt;
    _phase += speed / std::max(0.1f, strideLength) * glm::two_pi<float>() * dt;
    const Pose wanted = WantedPose(speed);
    const float rate = kPoseRate * dt;
    Pose& p = _pose;
    p.torsoPitch = Towards(p.torsoPitch, wanted.torsoPitch, rate);
    p.torsoRoll = Towards(p.torsoRoll, wanted.torsoRoll, rate);
    p.headPitch = Towards(p.headPitch, wanted.headPitch, rate);
    p.armPitch = Towards(p.armPitch, wanted.armPitch, rate);
    p.armSpread = Towards(p.armSpread, wanted.armSpread, rate);
    p.elbow = Towards(p.elbow, wanted.elbow, rate);
    p.lunge = Towards(p.lunge, wanted.lunge, rate * 2);
    p.legSwing = wanted.legSwing;  // these follow the step phase already
    p.knee = wanted.knee;
    p.bob = wanted.bob;
    Apply(p);
}

// What the animator's flags and the speed ask of the body.
ZombieBody::Pose ZombieBody::WantedPose(float speed) {
    const AI::AnimParams& anim = _ai->anim;
    Pose pose;
    const float sway = std::sin(_clock * 1.3f);
    pose.torsoPitch = hunch + 2 * sway;
    pose.torsoRoll = 3 * std::sin(_clock * 0.8f);
    pose.armPitch = 20 + 6 * sway;
    pose.armSpread = 6;
    pose.elbow = 15;
    if (speed > 0.05f) {
        const float pace = std::clamp(speed / std::max(0.1f, _ai->runSpeed), 0.0f, 1.0f);
        const float step = std::sin(_phase);
        pose.legSwing = (15 + 25 * pace) * step;
        pose.knee = (20 + 40 * pace) * std::max(0.0f, std::sin(_phase + 1.6f));
        pose.bob = 0.04f * pace * std::abs(std::cos(_phase));
        pose.torsoPitch = hunch + 6 + 14 * pace;
        pose.torsoRoll = 4 * step;
        pose.armPitch = reachPitch + 10 * pace + 6 * std::sin(_phase * 2);  // reaching for the player
        pose.elbow = 10;
    }
    if (anim.Attacking) {
        pose.torsoPitch = hunch + 28;
        pose.armPitch = 105;
        pose.elbow = 25;
        pose.lunge = 0.25f;
    }
    if (anim.Screaming) {
        pose.torsoPitch = -8;
        pose.headPitch = -30;
        pose.armSpread = 40;
        pose.armPitch = 40;
    }
    if (anim.HitReaction) {
        pose.torsoPitch = -18;
        pose.headPitch = -25;
        pose.armPitch = 35;
        pose.armSpread = 25;
        pose.lunge = -0.15f;
    }
    return pose;
}

void ZombieBody::Apply(const Pose& pose) {
    const float s = height / 1.8f;
    const float w = s * bulk;
    const Vec3 pelvis{0, kHipHeight * s - pose.bob, pose.lunge};
    const Quat torso = Math::FromEuler({pose.torsoPitch, 0, pose.torsoRoll});
    Place(Torso, pelvis, torso * Pitch(180), kParts[Torso].size.y * s);
    const Vec3 neck = pelvis + torso * Vec3(0, 0.64f * s, 0);
    Place(Head, neck, torso * Pitch(pose.headPitch) * Pitch(180), kParts[Head].size.y * s);
    for (int side = 0; side < 2; ++side) {
        const float sign = side == 0 ? -1.0f : 1.0f;
        const Vec3 shoulder = pelvis + torso * Vec3(sign * 0.27f * w, 0.56f * s, 0);
        const Quat upper = torso * Math::FromEuler({-pose.armPitch, 0, sign * pose.armSpread});
        const PartType upperArm = side == 0 ? UpperArmL : UpperArmR;
        const float upperLength = kParts[upperArm].size.y * s;
        Place(upperArm, shoulder, upper, upperLength);
        Place(side == 0 ? LowerArmL : LowerArmR, shoulder + upper * Vec3(0, -upperLength, 0), upper * Pitch(-pose.elbow),
              kParts[upperArm + 1].size.y * s);

        const float swing = sign * pose.legSwing;
        const Vec3 hip = pelvis + Vec3(sign * 0.1f * w, 0, 0);
        const Quat thigh = Pitch(-swing);
        const PartType upperLeg = side == 0 ? UpperLegL : UpperLegR;
        const float thighLength = kParts[upperLeg].size.y * s;
        Place(upperLeg, hip, thigh, thighLength);
        const float knee = swing > 0 ? pose.knee * 0.3f : pose.knee;
        Place(side == 0 ? LowerLegL : LowerLegR, hip + thigh * Vec3(0, -thighLength, 0), thigh * Pitch(knee),
              kParts[upperLeg + 1].size.y * s);
    }
}

// A segment hanging from `pivot` along its rotation's down axis.
void ZombieBody::Place(PartType type, const Vec3& pivot, const Quat& rotation, float length) {
    Transform& t = _parts[type]->GetTransform();
    t.SetLocalPosition(pivot + rotation * Vec3(0, -length / 2, 0));
    t.SetLocalRotation(rotation);
}

// The ragdoll: limbs held at the shoulders, hips, elbows and knees in the
// pose the zombie died in.
void ZombieBody::MakeJoints() {
    _jointed = true;
    auto join = [this](PartType child, PartType parent, bool hinge) {
        GameObject* part = _parts[child];
        Joint* joint = hinge ? static_cast<Joint*>(part->AddComponent<HingeJoint>())
                             : static_cast<Joint*>(part->AddComponent<ConeTwistJoint>());
        joint->ConnectedBody = _parts[parent]->GetComponent<Rigidbody>();
        // The top end of the part, where it hangs from its parent (local, before scale).
        const bool capsule = kParts[child].shape == PrimitiveShape::Capsule;
        joint->Anchor = {0, capsule ? 1.0f : 0.5f, 0};
        if (auto* hingeJoint = dynamic_cast<HingeJoint*>(joint)) {
            hingeJoint->UseLimits = true;
            hingeJoint->MinAngle = -100;
            hingeJoint->MaxAngle = 10;
        }
    };
    join(Head, Torso, false);
    join(UpperArmL, Torso, false);
    join(UpperArmR, Torso, false);
    join(UpperLegL, Torso, false);
    join(UpperLegR, Torso, false);
    join(LowerArmL, UpperArmL, true);
    join(LowerArmR, UpperArmR, true);
    join(LowerLegL, UpperLegL, true);
    join(LowerLegR, UpperLegR, true);
}
