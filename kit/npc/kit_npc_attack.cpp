/*
 * Lets an NPC strike the target chosen by the KitNpc on the same object. Awake makes sure there is
 * a sound and an audio source, and Fire then tests cooldown, target and distance before it hands
 * the damage to a player or another character. A strike that lands plays the sound and starts the
 * Flash routine, which shows the muzzle flash for a short time.
 */
#include "platform/kit/kit_npc_attack.h"

#include "platform/audio/audio_source.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/time.h"
#include "platform/kit/kit_damage.h"
#include "platform/kit/kit_npc.h"
#include "platform/kit/kit_player.h"
#include "platform/render/mesh_renderer.h"

namespace Kit {

using namespace Engine;

namespace {

constexpr const char* kBiteSound = "Sounds/Zombie_Bite";

}  // namespace

void KitNpcAttack::Fields(FieldVisitor& v) {
    ZS_FIELD(v, range);
    ZS_FIELD(v, damage);
    ZS_FIELD(v, cooldown);
    ZS_FIELD(v, flashSeconds);
    ZS_FIELD(v, muzzleFlash);
    ZS_FIELD(v, attackSound);
    ZS_FIELD(v, voice);
}

void KitNpcAttack::Operations(OperationList& list) { list.Add("Fire", OperationList::Plain([this] { Fire(); })); }

void KitNpcAttack::Awake() {
    // The default goes in when there is neither a clip nor a path, so a sound named in the scene
    // is kept.
    if (!attackSound && attackSound.Path().empty()) attackSound.SetPath(kBiteSound);
    // A source made once (and kept by copies, as the setting points at it), so an attack makes no objects.
    if (voice) return;
    voice = GetGameObject().AddComponent<AudioSource>();
    voice->PlayOnAwake = false;
    voice->SpatialBlend = 1;
    voice->MaxDistance = 30;
}

// Once set up (from a scene file or by code), the flash waits for the first attack.
void KitNpcAttack::Start() {
    if (muzzleFlash) muzzleFlash->SetEnabled(false);
}

Routine KitNpcAttack::Flash() {
    muzzleFlash->SetEnabled(true);
    co_await Wait::Seconds(flashSeconds);
    // Tested again because the renderer may have been destroyed during the wait.
    if (muzzleFlash) muzzleFlash->SetEnabled(false);
}

// Returns true when damage was handed over. Callers may try as often as they like: with a cooldown
// of 1.5, a strike at second 10 blocks further ones until 11.5.
bool KitNpcAttack::Fire() {
    if (!IsActiveAndEnabled() || Time::Now() - _lastAttack < cooldown) return false;
    auto* npc = GetComponent<KitNpc>();
    GameObject* target = npc ? npc->target.Get() : nullptr;
    if (!target || !target->ActiveInHierarchy()) return false;
    Vec3 from = GetTransform().Position(), to = target->GetTransform().Position();
    if (glm::length(to - from) > range) return false;
    _lastAttack = Time::Now();
    // Normalizing a zero-length vector gives NaN, so when both stand on the same spot the blow
    // goes along the attacker's forward direction.
    Vec3 direction = glm::length(to - from) > 1e-4f ? glm::normalize(to - from) : GetTransform().Forward();
    // Searched upwards through the parents, so the target may be a child object of the character
    // that takes the damage.
    if (auto* player = target->GetComponentInParent<KitPlayer>()) {
        player->ApplyDamage(damage, direction);
    } else if (auto* body = target->GetComponentInParent<KitCharacterTarget>()) {
        body->ApplyDamage(damage, direction, from, &GetTransform(), false, false, nullptr, 0);
    } else {
        return false;
    }
    ++_attacks;
    if (voice && attackSound) voice->PlayOneShot(attackSound.Shared());
    if (muzzleFlash && flashSeconds > 0) StartRoutine("Flash", Flash());
    return true;
}

ZS_REGISTER_COMPONENT(KitNpcAttack);

}  // namespace Kit
