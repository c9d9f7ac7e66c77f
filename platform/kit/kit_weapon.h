#pragma once
// KitWeapon: one gun (or a melee weapon) under KitWeapons. Hitscan: a shot
// is a ray from the camera along the view, spread by the gun's current
// spread, into the shot layers; what it strikes gets the damage through its
// body part, else its whole-body receiver (kit_damage.h).
//
// The gun's typed variables, each 0..1, map to real units through one table
// (GunStats::FromVariables), linear between the ends:
//
//   variable      0 gives            1 gives            middle (0.5)
//   "Damage"      12 hit points      60 hit points      36 per shot
//   "Accuracy"    8° spread          1° spread          4.5° (the cone's half-angle at full bloom)
//   "RateOfFire"  2 shots/s          12 shots/s         7 shots/s
//   "Portability" 3.0 s reload       1.0 s reload       2.0 s (draw time 0.9 .. 0.3 s, 0.6 s)
//   "Bullets"     6 per clip         40 per clip        23 per clip
//
// A variable that is missing (negative here) takes the middle value; a gun
// with none of them fires with the middle values and a warning naming it.
// The first shot from a rested gun goes where the view points; each further
// shot blooms the spread towards its maximum, which settles back over
// a little under a second. Zoomed, the spread is 40 %; moving adds half.

#include "platform/audio/audio_clip.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/kit/kit_gun_shape.h"

#include <string>

namespace Engine {
class AudioSource;
class Transform;
}  // namespace Engine

namespace Kit {

class KitWeapons;
class KitWalker;
class KitMouseLook;

struct GunStats {
    float damage = 36;
    float spreadDegrees = 4.5f;
    float shotsPerSecond = 7;
    float reloadSeconds = 2;
    float drawSeconds = 0.6f;
    int clipSize = 23;

    // Each value may be negative for "not given".
    static GunStats FromVariables(float damage, float accuracy, float rateOfFire, float portability, float bullets);
};

// What the last shot struck.
struct ShotHit {
    bool hit = false;
    Engine::Ref<Engine::GameObject> object;
    Engine::Vec3 point{0, 0, 0};
    bool damaged = false;  // a damage receiver took it
};

class KitWeapon final : public Engine::Behaviour {
    ZS_COMPONENT(KitWeapon)
public:
    // ---- settings ----
    int weaponNumber = 1;
    std::string gunName = "Gun";
    // The typed variables, 0..1 (negative: not given).
    float Damage = -1;
    float Accuracy = -1;
    float RateOfFire = -1;
    float Portability = -1;
    float Bullets = -1;
    // Reserve rounds outside the clip, and their maximum.
    int ammo = 96;
    int maxAmmo = 192;
    bool haveWeapon = true;     // owned
    bool noReload = false;      // fires from the reserve directly, never reloads
    bool silentShots = false;
    bool melee = false;
    float meleeSwingDelay = 0.25f;  // seconds from the swing to the blow
    float meleeRange = 2;
    float range = 250;
    // Degrees the view kicks up per shot.
    float recoilKick = 1.2f;
    // Played on the weapon's AudioSource.
    Engine::AudioClipRef shotSound;
    Engine::AudioClipRef reloadSound;
    Engine::AudioClipRef emptySound;
    Engine::Ref<Engine::GameObject> muzzleFlash;
    // The gun model that slides back on a shot.
    Engine::Ref<Engine::GameObject> model;
    // The game's gun whose shape the model wears and whose shot it plays
    // (kit_gun_shape.h; 0: the model and shot as built). Worn when set, at
    // start and when the weapon is drawn.
    int gunShape = 0;

    // ---- state ----
    int bulletsLeft = -1;  // in the clip; negative: a full clip at start
    bool reloading = false;
    bool meleeActive = false;
    // Scaled seconds when the last shot (or swing) started; large negative before any.
    double shootStartTime = -1e9;

    void Fields(Engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    // Called by KitWeapons every frame: `held` while the fire action holds,
    // `pressed` in the frame it went down (an empty gun clicks once per press,
    // a melee weapon swings once per press).
    void Trigger(bool held, bool pressed);
    void StartReload();
    // The selected gun's typed variables, from the game (negative: not
    // given); the clip keeps what it holds, up to the new clip size.
    void ApplyGunVariables(std::string name, float damage, float accuracy, float rateOfFire, float portability,
                           float bullets);
    // Puts the weapon away or out; a drawn weapon cannot fire for its draw time.
    void SetDrawn(bool drawn);
    // The model takes the shape of gun `number` (0: as built), the muzzle
    // flash moves to its muzzle and the shots sound as that gun's.
    void SetGunShape(int number);
    // The shape the model wears, or nullptr when it is as built.
    const GunShape* WornGunShape() const { return GunShapes::Of(_shapeWorn); }

    const GunStats& Stats() const { return _stats; }
    int BulletsPerClip() const { return _stats.clipSize; }
    bool Ready() const;
    // Waiting out the fire rate (or a swing) between two shots.
    bool CoolingDown() const { return _cooldown > 0 || meleeActive; }
    // Current spread, degrees (what the crosshair shows).
    float CurrentSpread() const;
    const ShotHit& LastHit() const { return _lastHit; }
    // Real seconds since a shot last hurt something (for the hit marker).
    double LastDamageDealtTime() const { return _lastDamageDealt; }
    int ShotsFired() const { return _shotsFired; }

private:
    void ReadVariables();
    void Shoot();
    void Strike(const Engine::Vec3& direction, float distance);
    Engine::Vec3 SpreadDirection(const Engine::Vec3& forward) const;
    void FinishReload();
    void ShowEffects();
    void Play(const Engine::AudioClipRef& clip);
    void WearGunShape();

    Engine::Transform& View() const;

    KitWeapons* _weapons = nullptr;
    KitWalker* _walker = nullptr;
    KitMouseLook* _look = nullptr;
    Engine::AudioSource* _audio = nullptr;
    GunStats _stats;
    KitGunModel _gunModel;
    int _shapeWorn = 0;
    Engine::AudioClipRef _builtShotSound;
    bool _builtShotKept = false;
    ShotHit _lastHit;
    Engine::Vec3 _modelRest{0, 0, 0};
    float _bloom = 0;
    float _reloadLeft = 0;
    float _drawLeft = 0;
    float _cooldown = 0;
    float _swingLeft = 0;
    float _flashLeft = 0;
    float _kick = 0;
    double _lastDamageDealt = -1e9;
    int _shotsFired = 0;
    bool _clicked = false;
};

}  // namespace Kit
