#include "combat/damage/head_shot_burst.h"

#include "platform/engine/game_object.h"
#include "platform/engine/objects.h"
#include "platform/engine/registry.h"
#include "platform/engine/time.h"
#include "platform/physics.h"
#include "platform/render/mesh_renderer.h"

#include <algorithm>

using namespace Engine;

ZS_REGISTER_COMPONENT(HeadShotBurst);

namespace {

constexpr float kGravity = 9.81f;
constexpr float kBounce = 0.3f;       // of the downward speed kept by a bounce
constexpr float kGroundGrip = 0.55f;  // of the sideways speed kept by a bounce
constexpr float kShrinkFrom = 0.7f;   // of the lifetime, when the chips start to shrink
constexpr float kGroundSearch = 4;    // metres below the head the ground is looked for

// Every burst throws its own chips, and none takes numbers from the game's
// random source, so an effect never changes what happens next.
std::uint32_t NextSeed() {
    static std::uint32_t bursts = 0;
    return 0x9e3779b9u * ++bursts;
}

}  // namespace

void HeadShotBurst::Fields(FieldVisitor& v) {
    ZS_FIELD(v, chips);
    ZS_FIELD(v, chipSize);
    ZS_FIELD(v, chipColor);
    ZS_FIELD(v, chipSpeed);
    ZS_FIELD(v, spread);
    ZS_FIELD(v, lifetime);
}

void HeadShotBurst::Awake() {
    _random.seed(NextSeed());
    _ground = FindGround();
    MakeChips();
    Destroy(&GetGameObject(), std::max(0.0f, lifetime));
}

float HeadShotBurst::FindGround() const {
    const Vec3 from = GetTransform().Position();
    RaycastHit hit;
    const LayerMask ground = Layers::MaskOf(Layers::Default) | Layers::MaskOf(Layers::WorldCollision);
    if (Physics::Raycast(from, {0, -1, 0}, hit, kGroundSearch, ground)) return hit.point.y;
    return from.y - kGroundSearch;
}

// The chips fly from the head away from the shooter: the effect faces the
// shooter, so out of the back is along its backward axis, lifted a little.
void HeadShotBurst::MakeChips() {
    std::uniform_real_distribution<float> unit(0, 1);
    const Transform& at = GetTransform();
    const Quat facing = at.Rotation();
    _chips.reserve(static_cast<std::size_t>(std::max(chips, 0)));
    for (int i = 0; i < chips; ++i) {
        // Fanned from a little below level to well above it, so some always fly high.
        const float pitch = spread * ((static_cast<float>(i) + unit(_random)) / static_cast<float>(chips) - 0.2f);
        const float yaw = (unit(_random) * 2 - 1) * spread;
        const Vec3 direction = facing * (Math::FromEuler({pitch, yaw, 0}) * Vec3(0, 0, -1));
        Chip chip;
        chip.velocity = direction * chipSpeed * (0.6f + 0.8f * unit(_random));
        chip.spin = Vec3(unit(_random), unit(_random), unit(_random)) * 720.0f;
        chip.size = chipSize * Vec3(0.5f + 0.5f * unit(_random), 0.3f + 0.3f * unit(_random), 1);
        chip.object = GameObject::Create("BoneChip");
        chip.object->SetParent(&GetGameObject(), false);
        chip.object->GetTransform().SetLocalScale(chip.size);
        auto* renderer = chip.object->AddComponent<MeshRenderer>();
        renderer->Shape = PrimitiveShape::Cube;
        renderer->Color = chipColor;
        _chips.push_back(chip);
    }
}

void HeadShotBurst::Update() {
    const float dt = Time::DeltaTime();
    _age += dt;
    const float fade = std::max(lifetime * (1 - kShrinkFrom), 1e-3f);
    const float shrink = std::clamp(1 - (_age - lifetime * kShrinkFrom) / fade, 0.0f, 1.0f);
    for (Chip& chip : _chips) MoveChip(chip, dt, shrink);
}

void HeadShotBurst::MoveChip(Chip& chip, float dt, float shrink) {
    Transform& t = chip.object->GetTransform();
    chip.velocity.y -= kGravity * dt;
    Vec3 position = t.Position() + chip.velocity * dt;
    const float rest = _ground + chip.size.y * shrink * 0.5f;
    if (position.y < rest) {
        position.y = rest;
        chip.velocity = {chip.velocity.x * kGroundGrip, -chip.velocity.y * kBounce, chip.velocity.z * kGroundGrip};
        chip.spin *= kGroundGrip;
    }
    t.SetPosition(position);
    t.SetLocalRotation(t.LocalRotation() * Math::FromEuler(chip.spin * dt));
    t.SetLocalScale(chip.size * shrink);
}
