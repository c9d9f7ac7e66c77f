/*
 * Deals area damage: blasts from mines and explosive objects, and zones that hurt whoever stands
 * in them. These hazards reach characters through HurtOnce, whose list of those already hurt keeps
 * someone with several colliders from being hurt twice by one blast or tick. Explode starts a
 * fresh list for each blast, while a damage zone clears its own before each tick.
 */
#include "platform/kit/kit_hazards.h"

#include "platform/engine/game_object.h"
#include "platform/engine/objects.h"
#include "platform/engine/registry.h"
#include "platform/engine/time.h"
#include "platform/kit/kit_player.h"
#include "platform/physics.h"

#include <algorithm>

namespace Kit {

using namespace Engine;

namespace {

// Hurts the character `collider` belongs to, unless it is in `done` already:
// the player through KitPlayer, anyone else through its receivers.
bool HurtOnce(Collider& collider, float damage, Vec3 centre, Transform* attacker, std::vector<const void*>& done) {
    GameObject& object = collider.GetGameObject();
    Vec3 away = object.GetTransform().Position() - centre;
    // An object right at the centre has no direction to normalize, so up is used.
    Vec3 direction = glm::length(away) > 1e-4f ? glm::normalize(away) : Vec3(0, 1, 0);
    // The pointer found here is the character's identity in done, so all colliders under one
    // player or one whole-body target count as one.
    const void* who = object.GetComponentInParent<KitPlayer>();
    if (!who) who = object.GetComponentInParent<KitCharacterTarget>();
    if (!who) who = object.GetComponent<KitBodyPartTarget>();
    if (!who || std::find(done.begin(), done.end(), who) != done.end()) return false;
    done.push_back(who);
    if (auto* player = object.GetComponentInParent<KitPlayer>()) {
        player->ApplyDamage(damage, direction);
        return true;
    }
    return DeliverDamage(object, damage, direction, centre, attacker, false, true);
}

// Looks for the same three receivers as HurtOnce; the two must stay in step.
bool IsCharacter(const Collider& collider) {
    GameObject& object = collider.GetGameObject();
    return object.GetComponentInParent<KitPlayer>() || object.GetComponentInParent<KitCharacterTarget>() ||
           object.GetComponent<KitBodyPartTarget>();
}

}  // namespace

int Explode(Vec3 centre, float radius, float damage, float force, Transform* attacker) {
    if (!(radius > 0)) return 0;
    std::vector<const void*> hurt;
    std::vector<Rigidbody*> pushed;
    int count = 0;
    for (Collider* collider : Physics::OverlapSphere(centre, radius, Layers::All, QueryTriggers::Ignore)) {
        float distance = glm::length(collider->GetTransform().Position() - centre);
        // Full damage at the centre falls to a quarter at the rim: 100 gives 62.5 at half the
        // radius. The clamp matters for large colliders whose origin lies outside the sphere.
        float share = 1 - 0.75f * std::clamp(distance / radius, 0.0f, 1.0f);
        if (HurtOnce(*collider, damage * share, centre, attacker, hurt)) ++count;
        Rigidbody* body = collider->AttachedRigidbody();
        // Several colliders can share one body; it gets the push once.
        if (body && !body->IsKinematic() && std::find(pushed.begin(), pushed.end(), body) == pushed.end()) {
            pushed.push_back(body);
            body->AddExplosionForce(force, centre, radius, 1, ForceMode::Impulse);
        }
    }
    return count;
}

void KitMine::Fields(FieldVisitor& v) {
    ZS_FIELD(v, radius);
    ZS_FIELD(v, damage);
    ZS_FIELD(v, force);
}

void KitMine::OnTriggerEnter(Collider& other) {
    if (_exploded || !IsCharacter(other)) return;
    _exploded = true;
    Explode(GetTransform().Position(), radius, damage, force, &GetTransform());
    Destroy(&GetGameObject());
}

void KitExplosiveObject::Fields(FieldVisitor& v) {
    ZS_FIELD(v, hitPoints);
    ZS_FIELD(v, radius);
    ZS_FIELD(v, damage);
    ZS_FIELD(v, force);
}

void KitExplosiveObject::ApplyDamage(float amount, Vec3, Vec3, Transform*, bool, bool, Rigidbody*, float) {
    if (_exploded) return;
    hitPoints -= amount;
    if (hitPoints > 0) return;
    // Set before the blast, so that damage coming back to this object during Explode stops at the
    // check above.
    _exploded = true;
    Explode(GetTransform().Position(), radius, damage, force, &GetTransform());
    Destroy(&GetGameObject());
}

void KitDamageZone::Fields(FieldVisitor& v) { ZS_FIELD(v, damagePerSecond); }

void KitDamageZone::OnTriggerEnter(Collider& other) {
    if (IsCharacter(other) && std::find(_inside.begin(), _inside.end(), &other) == _inside.end())
        _inside.push_back(&other);
}

void KitDamageZone::OnTriggerExit(Collider& other) {
    std::erase(_inside, &other);
    if (_inside.empty()) _sinceHurt = 0;
}

// A tick each second spent inside hurts everyone inside once.
void KitDamageZone::Update() {
    if (_inside.empty()) return;
    _sinceHurt += Time::DeltaTime();
    if (_sinceHurt < 1) return;
    // Keeping the remainder holds the average rate: frames of 0.4 seconds tick at 1.2 and carry
    // 0.2 on.
    _sinceHurt -= 1;
    _hurt.clear();
    // Hurting may kill and remove what is inside: walk a copy.
    _ticking = _inside;
    for (Collider* collider : _ticking) HurtOnce(*collider, damagePerSecond, GetTransform().Position(), &GetTransform(), _hurt);
}

ZS_REGISTER_COMPONENT(KitMine);
ZS_REGISTER_COMPONENT(KitExplosiveObject);
ZS_REGISTER_COMPONENT(KitDamageZone);

}  // namespace Kit
