#pragma once
// KitPlayer: the player's hit points, death, bullet time, restart, zoom and
// weapon holder. It sits on the player body beside KitWalker.
//
// The kit reaches the running level through a KitLevelLink that the game
// places in the scene (the level manager's side): the player's health
// mirrored as 0..1, the pause key and the loss on death. Without a link the
// player still takes damage and dies; nothing is reported.

#include "platform/audio/audio_clip.h"
#include "platform/engine/component.h"
#include "platform/engine/fields.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Kit {

class KitWeapons;
class KitWalker;
class KitInput;

// What the player tells the level. The game derives a component from it.
class KitLevelLink : public Engine::Behaviour {
public:
    // Player.Health, 0..1.
    virtual void SetPlayerHealth(float health) = 0;
    virtual float PlayerHealth() const = 0;
    // The pause key (LevelManager.PauseLevel).
    virtual void PauseLevel() = 0;
    // The player died (LevelManager.GameOver(false, 0)).
    virtual void PlayerDied() = 0;
};

class KitPlayer final : public Engine::Behaviour {
    ZS_COMPONENT(KitPlayer)
public:
    float maxHitPoints = 100;
    float hitPoints = 100;
    // Time scale while bullet time runs.
    float bulletTimeScale = 0.35f;
    // Seconds of the fade to black before a restart reloads the level.
    float restartFadeSeconds = 2;
    // Seconds the red flash lasts after a hit.
    float damageFlashSeconds = 0.4f;
    // How far the player can use an NPC.
    float useRange = 2.5f;
    // Keep the player body at the top of the hierarchy (camera smoothing reads it).
    bool removePrefabRoot = true;
    // Holds the weapons (KitWeapons on it or its children).
    Engine::Ref<Engine::GameObject> weaponObj;
    // Played on the player's AudioSource when a hit lands.
    Engine::AudioClipRef hurtSound;

    void Fields(Engine::FieldVisitor& v) override;
    void Operations(Engine::OperationList& list) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    // Takes `damage` hit points; `fromDirection` points from the attacker to
    // the player and tints the damage flash. The death at 0 is reported once.
    void ApplyDamage(float damage, Engine::Vec3 fromDirection);
    // Gives hit points back, up to the maximum.
    void HealPlayer(float amount);
    bool IsDead() const { return _dead; }
    // Reads Player.Health back (after a health volume changed it).
    void SyncHealthFromLevel();

    // Slow motion for `seconds` of real time, then the time scale it found
    // comes back. A paused game is left alone; a pause or anybody else
    // setting the scale meanwhile ends it without restoring.
    void ActivateBulletTime(float seconds);
    bool BulletTimeActive() const { return _bulletTimeLeft > 0; }

    // Time scale 1, fade to black, reload the running scene.
    void RestartMap();
    bool Restarting() const { return _restartElapsed >= 0; }
    // 0..1 black over the view during a restart.
    float FadeAmount() const;

    // Using what is in front: calls "CommandNPC" on the NPC in view.
    void UseObject();

    bool Zoomed() const { return _zoomed; }
    void SetZoomed(bool zoomed) { _zoomed = zoomed; }
    bool RemovePrefabRoot() const { return removePrefabRoot; }
    Engine::GameObject* WeaponObject() const;
    KitWeapons* Weapons() const;

    // For the HUD: seconds since the last hit (large before any), and the
    // direction it came from.
    float SecondsSinceDamage() const;
    Engine::Vec3 LastDamageDirection() const { return _lastDamageDirection; }

    // The player of the scene, or none.
    static KitPlayer* Current();

private:
    void StepBulletTime();
    void StepRestart();
    void StepPause();
    void StepCursor();
    void ReportHealth();

    KitInput* _input = nullptr;
    KitLevelLink* _link = nullptr;
    bool _dead = false;
    // The pause key's own pause, in a scene without a level (the range).
    float _pausedFromScale = -1;
    bool _zoomed = false;
    float _bulletTimeLeft = 0;
    float _bulletTimeFoundScale = 1;
    float _bulletTimeSetScale = 1;
    float _restartElapsed = -1;
    double _lastDamageTime = -1e9;
    Engine::Vec3 _lastDamageDirection{0, 0, 1};
};

}  // namespace Kit
