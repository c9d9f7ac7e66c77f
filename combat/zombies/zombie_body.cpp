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
constexpr float kCrawlDrop = 0.75f;  // metres the pelvis sinks to lie on the ground (at 1.8 m)
constexpr float kKneel = 45;         // degrees the knees bend halfway up
constexpr Color kWoundColor{0.42f, 0.04f, 0.04f, 1};

// What a crawler holds while it bites (lunging forward), cries out (reared
// up on its arms) or flinches (flattened): torso, head and arm angles in
// degrees, the lunge in metres.
struct LyingHold {
    float torsoPitch, headPitch, armPitch, armSpread, lunge;
};
constexpr LyingHold kLyingBite{68, -60, 165, 14, 0.15f};
constexpr LyingHold kLyingCry{62, -70, 105, 22, -0.15f};
constexpr LyingHold kLyingFlinch{86, -10, 135, 32, -0.3f};
// A zombie further than this from the player and outside the player's view
// (wider than a screen) is posed only every few frames.
constexpr float kDetailRange = 30;
constexpr float kViewCosine = 0.34f;  // 70 degrees either side of the player's facing
constexpr int kSeldomPoseFrames = 4;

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
    ZS_FIELD(v, headShotEffect);
    ZS_FIELD(v, crawlStride);
    ZS_FIELD(v, standUpSeconds);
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

// The living body is one kinematic compound on the root (one broadphase
// entry, not ten); a part made dynamic at death leaves it for its own body.
void ZombieBody::Build(GameObject& root) {
    if (!root.GetComponent<KinematicCompound>()) root.AddComponent<KinematicCompound>();
    const auto variant = static_cast<std::uint32_t>(Random::Range(0, static_cast<int>(SkinVariants)));
    for (int type = 0; type < PartCount; ++type) MakePart(root, static_cast<PartType>(type), variant);
    SetHeadShotEffect();
    // A crawler is made lying down: it goes into play crawling.
    _crawl = _ai->useMecanim && _ai->isCrawling ? 1.0f : 0.0f;
    _pose = WantedPose(0);
    Apply(_pose);
}

void ZombieBody::MakePart(GameObject& root, PartType type, std::uint32_t variant) {
    const PartPlan& plan = kParts[type];
    const float s = height / 1.8f;
    GameObject* part = GameObject::Create(plan.name);
    part->SetActive(false);  // joins the physics once, fully made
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

    // Limbs collide as the capsules they are drawn as: a square box standing
    // in for one balances on an edge, tips, and is lifted back by its joint,
    // so a dead body would never lie still.
    if (plan.shape == PrimitiveShape::Sphere)
        part->AddComponent<SphereCollider>();
    else if (capsule)
        part->AddComponent<CapsuleCollider>();
    else
        part->AddComponent<BoxCollider>();
    auto* body = part->AddComponent<Rigidbody>();
    body->SetMass(plan.mass);
    body->SetIsKinematic(true);
    body->SetDrag(0.1f);
    body->SetAngularDrag(0.6f);
    // Settled limbs still turn a little on their joints (a thin limb turns
    // fast for the little it moves): a dead body lying in place may sleep.
    body->SetSleepThresholds(0.5f, 2.5f);

    auto* location = part->AddComponent<LocationDamage>();
    location->AIComponent = _ai;
    location->damageMultiplier = plan.kind == Kind::Head    ? headMultiplier
                                 : plan.kind == Kind::Torso ? torsoMultiplier
                                                            : limbMultiplier;
    if (plan.kind == Kind::Head) location->headShot = headShotSound;
    part->SetActive(true);
    _parts[type] = part;
}

void ZombieBody::MakeSkins(GameObject& zombieTemplate) {
    for (const ZombieBody* model : zombieTemplate.GetComponentsInChildren<ZombieBody>(true))
        for (const std::string* recipe : {&model->skinTexture, &model->shirtTexture, &model->trousersTexture})
            for (std::uint32_t variant = 0; variant < SkinVariants; ++variant) SkinTexture(*recipe, variant);
}

void ZombieBody::SetHeadShotEffect() {
    if (auto* location = _parts[Head]->GetComponent<LocationDamage>()) location->HeadShoteffect = headShotEffect.Get();
}

// ---- posing ----

void ZombieBody::LateUpdate() {
    if (!_ai || !_parts[Torso]) return;
    if (_damage && _damage->RagdollActive()) {
        if (!_jointed) {
            MakeJoints();
            ShowFatalHeadShot();
        }
        return;
    }
    _unposedTime += Time::DeltaTime();
    if (!PoseDue()) return;
    const float dt = _unposedTime;  // the frames it skipped included
    _unposedTime = 0;
    const NavMeshAgent* agent = _ai->Agent();
    Vec3 velocity = agent && agent->Enabled() ? agent->Velocity() : Vec3(0);
    const float speed = glm::length(Vec3(velocity.x, 0, velocity.z));
    _clock += dt;
    EaseCrawl(dt);
    _phase += speed / std::max(0.1f, Stride()) * glm::two_pi<float>() * dt;
    Blend(WantedPose(speed), dt);
    Apply(_pose);
}

bool ZombieBody::PoseDue() {
    if (++_framesUnposed < kSeldomPoseFrames && FarAndUnseen()) return false;
    _framesUnposed = 0;
    return true;
}

bool ZombieBody::FarAndUnseen() const {
    const GameObject* player = _ai->PlayerBody();
    if (!player) return false;
    const Transform& view = player->GetTransform();
    const Vec3 away = _ai->GetTransform().Position() - view.Position();
    const float distance = glm::length(away);
    if (distance < kDetailRange) return false;
    return glm::dot(away / distance, view.Forward()) < kViewCosine;
}

// The crawl eases in and out, so getting up is seen, not a jump.
void ZombieBody::EaseCrawl(float dt) {
    const float wanted = _ai->anim.isCrawling > 0 ? 1.0f : 0.0f;
    const float step = dt / std::max(0.05f, standUpSeconds);
    _crawl += std::clamp(wanted - _crawl, -step, step);
}

float ZombieBody::Stride() const { return strideLength + (crawlStride - strideLength) * _crawl; }

// The pose's settings, for blending them one by one: the first follow the
// wanted pose at the pose rate, the rest (on the step phase or the eased
// crawl already) are taken as they are.
const ZombieBody::PoseField ZombieBody::kPoseFields[] = {
    &Pose::torsoPitch, &Pose::torsoRoll, &Pose::headPitch, &Pose::armPitch, &Pose::armSpread, &Pose::armSwing,
    &Pose::elbow,      &Pose::lunge,     &Pose::legSwing,  &Pose::knee,     &Pose::bob,       &Pose::drop,
    &Pose::legBase,    &Pose::kneeBase};
constexpr int kEasedFields = 8;
constexpr int kLungeField = 7;  // the lunge moves twice as fast

void ZombieBody::Blend(const Pose& wanted, float dt) {
    const float rate = kPoseRate * dt;
    for (int i = 0; i < static_cast<int>(std::size(kPoseFields)); ++i) {
        const PoseField field = kPoseFields[i];
        _pose.*field = i >= kEasedFields ? wanted.*field
                                         : Towards(_pose.*field, wanted.*field, i == kLungeField ? rate * 2 : rate);
    }
}

// What the animator's flags and the speed ask of the body: upright, lying,
// or on the way between the two. Halfway up the knees bend under the body,
// so the zombie rises through a kneel rather than through the floor.
ZombieBody::Pose ZombieBody::WantedPose(float speed) {
    const Pose standing = StandingPose(speed);
    if (_crawl <= 0) return standing;
    const float t = _crawl * _crawl * (3 - 2 * _crawl);
    const Pose lying = CrawlingPose(speed);
    Pose pose;
    for (PoseField field : kPoseFields) pose.*field = standing.*field + (lying.*field - standing.*field) * t;
    pose.knee += kKneel * std::sin(glm::pi<float>() * t);
    return pose;
}

ZombieBody::Pose ZombieBody::StandingPose(float speed) {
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

// On the ground: the chest just off it, the head raised to look ahead, the
// arms reaching and pulling in turn while the legs drag behind.
ZombieBody::Pose ZombieBody::CrawlingPose(float speed) {
    const AI::AnimParams& anim = _ai->anim;
    const float pace = std::clamp(speed / 0.3f, 0.0f, 1.0f);
    const float pull = std::sin(_phase);
    Pose pose;
    pose.drop = kCrawlDrop;
    pose.bob = 0.025f * pace * std::abs(std::cos(_phase));
    pose.torsoPitch = 78 + 2 * std::sin(_clock * 1.1f);
    pose.torsoRoll = 7 * pace * pull + 2 * std::sin(_clock * 0.7f);
    pose.headPitch = -45 + 6 * std::sin(_clock * 0.9f);
    pose.armPitch = 135;
    pose.armSwing = pace * 28 * pull + (1 - pace) * 8 * std::sin(_clock * 0.8f);  // pulling, or pawing the ground
    pose.armSpread = 14;
    pose.elbow = 22;
    pose.legBase = -82;
    pose.legSwing = -5 * pace * pull;  // the other leg shoves with each arm
    pose.kneeBase = 15;
    pose.knee = 8 * pace * std::max(0.0f, -pull);
    pose.lunge = -0.15f;
    const LyingHold* hold = anim.HitReaction ? &kLyingFlinch
                            : anim.Screaming ? &kLyingCry
                            : anim.Attacking ? &kLyingBite
                                             : nullptr;
    if (hold) {
        pose.torsoPitch = hold->torsoPitch;
        pose.headPitch = hold->headPitch;
        pose.armPitch = hold->armPitch;
        pose.armSpread = hold->armSpread;
        pose.armSwing = 0;
        pose.lunge = hold->lunge;
    }
    return pose;
}

void ZombieBody::Apply(const Pose& pose) {
    const float s = height / 1.8f;
    const float w = s * bulk;
    const Vec3 pelvis{0, (kHipHeight - pose.drop) * s - pose.bob, pose.lunge};
    const Quat torso = Math::FromEuler({pose.torsoPitch, 0, pose.torsoRoll});
    Place(Torso, pelvis, torso * Pitch(180), kParts[Torso].size.y * s);
    const Vec3 neck = pelvis + torso * Vec3(0, 0.64f * s, 0);
    Place(Head, neck, torso * Pitch(pose.headPitch) * Pitch(180), kParts[Head].size.y * s);
    for (int side = 0; side < 2; ++side) {
        const float sign = side == 0 ? -1.0f : 1.0f;
        const Vec3 shoulder = pelvis + torso * Vec3(sign * 0.27f * w, 0.56f * s, 0);
        const Quat upper = torso * Math::FromEuler({-(pose.armPitch + sign * pose.armSwing), 0, sign * pose.armSpread});
        const PartType upperArm = side == 0 ? UpperArmL : UpperArmR;
        const float upperLength = kParts[upperArm].size.y * s;
        Place(upperArm, shoulder, upper, upperLength);
        Place(side == 0 ? LowerArmL : LowerArmR, shoulder + upper * Vec3(0, -upperLength, 0), upper * Pitch(-pose.elbow),
              kParts[upperArm + 1].size.y * s);

        const float swing = sign * pose.legSwing;
        const Vec3 hip = pelvis + Vec3(sign * 0.1f * w, 0, 0);
        const Quat thigh = Pitch(-(pose.legBase + swing));
        const PartType upperLeg = side == 0 ? UpperLegL : UpperLegR;
        const float thighLength = kParts[upperLeg].size.y * s;
        Place(upperLeg, hip, thigh, thighLength);
        const float knee = pose.kneeBase + (swing > 0 ? pose.knee * 0.3f : pose.knee);
        Place(side == 0 ? LowerLegL : LowerLegR, hip + thigh * Vec3(0, -thighLength, 0), thigh * Pitch(knee),
              kParts[upperLeg + 1].size.y * s);
    }
}

// The killing head shot burst the head: a stump is left at the neck.
void ZombieBody::ShowFatalHeadShot() {
    GameObject* head = _parts[Head];
    const auto* location = head->GetComponent<LocationDamage>();
    if (!location || !location->HeadShotState()) return;
    if (auto* renderer = head->GetComponent<MeshRenderer>()) renderer->SetEnabled(false);
    GameObject* stump = GameObject::Create("Stump");
    stump->SetParent(head, false);
    stump->GetTransform().SetLocalPosition({0, 0.4f, 0});  // the neck end of the head
    stump->GetTransform().SetLocalScale({0.8f, 0.3f, 0.8f});
    auto* wound = stump->AddComponent<MeshRenderer>();
    wound->Shape = PrimitiveShape::Sphere;
    wound->Color = kWoundColor;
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
    IgnoreOwnParts();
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
        // Shoulders, hips and the neck twist about the bone and swing from
        // there: with the twist across it, a limb could pitch only the twist's
        // few degrees from the pose it died in, and lying flat would force it
        // against that limit for as long as the body lay there.
        if (auto* cone = dynamic_cast<ConeTwistJoint*>(joint)) {
            cone->Axis = {0, 1, 0};
            cone->SwingAxis = {1, 0, 0};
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

// A ragdoll's parts never touch each other: a forearm across the chest or
// a thigh against the other would push against the joints holding them and
// keep the body trembling. (The joints' own option covers only the pairs
// they join.)
void ZombieBody::IgnoreOwnParts() {
    for (int a = 0; a < PartCount; ++a)
        for (int b = a + 1; b < PartCount; ++b)
            Physics::IgnoreCollision(*_parts[a]->GetComponent<Collider>(), *_parts[b]->GetComponent<Collider>());
}
