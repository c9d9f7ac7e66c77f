#pragma once
// LocationDamage: one body part of a zombie (head, torso, limb) on its own
// collider. It scales the player's damage for the part and, on a head, pays
// the head-shot reward for the killing shot.

#include "platform/audio/audio_clip.h"
#include "platform/engine/object.h"
#include "platform/kit/kit_damage.h"
#include "platform/physics/collision.h"

class AI;

class LocationDamage final : public Kit::KitBodyPartTarget {
    ZS_COMPONENT(LocationDamage)
public:
    static constexpr int HeadShotCoins = 30;
    static constexpr float HeadShotRange = 15;  // metres from the shooter to the head

    Engine::Ref<AI> AIComponent;
    float damageMultiplier = 1;
    float damageForce = 2.75f;
    Engine::AudioClipRef headShot;  // set only on heads: it makes the part a head
    Engine::Ref<Engine::GameObject> HeadShoteffect;
    float sloMoKillChance = 0;
    float sloMoTime = 0.9f;

    void Fields(Engine::FieldVisitor& v) override;
    void OnEnable() override;
    // The living step through the dead rather than trip on them.
    void OnCollisionEnter(const Engine::Collision& collision) override;

    void ApplyDamage(float damage, Engine::Vec3 attackDir, Engine::Vec3 attackerPos, Engine::Transform* attacker,
                     bool isPlayer, bool isExplosion) override;
    bool HeadShotState() const { return headShotState; }

private:
    void RewardHeadShot(Engine::Vec3 attackerPos);

    bool headShotState = false;
};
