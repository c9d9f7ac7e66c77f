// One weapon: trigger, hitscan shot, spread, recoil, reload, melee.

#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/kit/kit_damage.h"
#include "platform/kit/kit_mouse_look.h"
#include "platform/kit/kit_player.h"
#include "platform/kit/kit_walker.h"
#include "platform/kit/kit_weapon.h"
#include "platform/kit/kit_weapons.h"
#include "platform/log.h"
#include "platform/physics.h"

#include <algorithm>
#include <cmath>

namespace Kit {
namespace {

using namespace Engine;

// Shots pass through the player's own capsule and lean collider, and through triggers.
constexpr LayerMask kShotLayers = Layers::DefaultRaycast & ~Layers::MaskOf(Layers::Player) &
                                  ~Layers::MaskOf(Layers::LeanCollider);
// Bloom stays within 0 to 1. Without settling, three quick shots take it to 0.35, 0.7 and then the
// cap of 1; from there it settles in about 0.83 seconds.
constexpr float kBloomPerShot = 0.35f;
constexpr float kBloomSettlePerSecond = 1.2f;
constexpr float kZoomedSpread = 0.4f;
constexpr float kMovingSpread = 0.5f;
constexpr float kFlashSeconds = 0.05f;
constexpr float kKickMetres = 0.05f;
constexpr float kKickSettlePerSecond = 0.5f;
constexpr float kTwoPi = 6.2831853f;

}  // namespace

void KitWeapon::Fields(FieldVisitor& v) {
    ZS_FIELD(v, weaponNumber);
    ZS_FIELD(v, gunName);
    ZS_FIELD(v, Damage);
    ZS_FIELD(v, Accuracy);
    ZS_FIELD(v, RateOfFire);
    ZS_FIELD(v, Portability);
    ZS_FIELD(v, Bullets);
    ZS_FIELD(v, ammo);
    ZS_FIELD(v, maxAmmo);
    ZS_FIELD(v, haveWeapon);
    ZS_FIELD(v, noReload);
    ZS_FIELD(v, silentShots);
    ZS_FIELD(v, melee);
    ZS_FIELD(v, meleeSwingDelay);
    ZS_FIELD(v, meleeRange);
    ZS_FIELD(v, range);
    ZS_FIELD(v, recoilKick);
    ZS_FIELD(v, shotSound);
    ZS_FIELD(v, reloadSound);
    ZS_FIELD(v, emptySound);
    ZS_FIELD(v, muzzleFlash);
    ZS_FIELD(v, model);
    ZS_FIELD(v, gunShape);
    ZS_FIELD(v, bulletsLeft);
    ZS_FIELD(v, reloading);
    ZS_FIELD(v, meleeActive);
    ZS_FIELD(v, shootStartTime);
}

void KitWeapon::Awake() {
    ReadVariables();
    // A count already within 0 to the clip size is kept; anything else becomes a full clip, or 0
    // for melee. ReadVariables must run first to set the clip size.
    if (bulletsLeft < 0 || bulletsLeft > _stats.clipSize) bulletsLeft = melee ? 0 : _stats.clipSize;
    ammo = std::clamp(ammo, 0, std::max(0, maxAmmo));
}

void KitWeapon::ReadVariables() {
    // A negative variable counts as not given and takes the middle of its range, such as 36
    // damage. The warning comes only when all five are missing.
    if (Damage < 0 && Accuracy < 0 && RateOfFire < 0 && Portability < 0 && Bullets < 0 && !melee)
        Log::Warning("KitWeapon: gun '{}' has no typed variables; it fires with the middle values", gunName);
    _stats = GunStats::FromVariables(Damage, Accuracy, RateOfFire, Portability, Bullets);
}

void KitWeapon::ApplyGunVariables(std::string name, float damage, float accuracy, float rateOfFire,
                                  float portability, float bullets) {
    gunName = std::move(name);
    Damage = damage;
    Accuracy = accuracy;
    RateOfFire = rateOfFire;
    Portability = portability;
    Bullets = bullets;
    ReadVariables();
    // Only trims: a larger new clip is not filled for free.
    bulletsLeft = std::min(bulletsLeft, _stats.clipSize);
}

void KitWeapon::Start() {
    _weapons = GetComponentInParent<KitWeapons>();
    KitPlayer* player = _weapons ? _weapons->Player() : nullptr;
    _walker = player ? player->GetComponent<KitWalker>() : nullptr;
    _look = player ? player->GetComponentInChildren<KitMouseLook>() : nullptr;
    _audio = GetComponent<AudioSource>();
    if (model) _modelRest = model->GetTransform().LocalPosition();
    if (muzzleFlash) muzzleFlash->SetActive(false);
    WearGunShape();
}

void KitWeapon::Update() {
    float dt = Time::DeltaTime();
    // While time stands still, no cooldown, reload or swing moves on.
    if (dt <= 0) return;
    _cooldown = std::max(0.0f, _cooldown - dt);
    _drawLeft = std::max(0.0f, _drawLeft - dt);
    _bloom = std::max(0.0f, _bloom - kBloomSettlePerSecond * dt);
    // The countdown sits behind the flag, so it runs only during a reload. The swing and flash
    // timers below work the same way.
    if (reloading && (_reloadLeft -= dt) <= 0) FinishReload();
    if (meleeActive && (_swingLeft -= dt) <= 0) {
        meleeActive = false;
        // The blow goes where the view points when the swing lands, not where it pointed at the
        // trigger.
        Strike(View().Forward(), meleeRange);
    }
    if (_flashLeft > 0 && (_flashLeft -= dt) <= 0 && muzzleFlash) muzzleFlash->SetActive(false);
    if (_kick > 0) {
        _kick = std::max(0.0f, _kick - kKickSettlePerSecond * dt);
        if (model) model->GetTransform().SetLocalPosition(_modelRest - Vec3(0, 0, _kick));
    }
}

Transform& KitWeapon::View() const {
    Camera* camera = Camera::Main();
    return camera ? camera->GetTransform() : GetTransform();
}

bool KitWeapon::Ready() const { return haveWeapon && _drawLeft <= 0 && !reloading && _cooldown <= 0 && !meleeActive; }

// Called by KitWeapons each frame it handles input. Guns keep firing while held, as fast as the
// cooldown allows; melee needs a fresh press for each swing.
void KitWeapon::Trigger(bool held, bool pressed) {
    if (!held) _clicked = false;
    if (!held || !Ready()) return;
    if (melee) {
        if (!pressed) return;
        meleeActive = true;
        _swingLeft = meleeSwingDelay;
        // Covers the swing and then one firing interval: a delay of 0.3 at 7 shots per second
        // gives about 0.44 seconds.
        _cooldown = meleeSwingDelay + 1 / _stats.shotsPerSecond;
        shootStartTime = Time::Now();
        Play(shotSound);
        return;
    }
    // A gun without reloads fires straight from ammo and ignores the clip.
    bool empty = noReload ? ammo <= 0 : bulletsLeft <= 0;
    if (empty) {
        // The click needs a fresh press, so holding the trigger until the clip runs dry stays
        // silent.
        if (pressed && !_clicked) Play(emptySound);
        _clicked = true;
        return;
    }
    Shoot();
}

void KitWeapon::Shoot() {
    if (noReload)
        --ammo;
    else
        --bulletsLeft;
    ++_shotsFired;
    shootStartTime = Time::Now();
    _cooldown = 1 / _stats.shotsPerSecond;
    // Taken before this shot's bloom is added, so a settled gun fires its first shot dead straight
    // when the player stands still.
    Vec3 direction = SpreadDirection(View().Forward());
    _bloom = std::min(1.0f, _bloom + kBloomPerShot);
    Strike(direction, range);
    if (_look) _look->AddRecoil(recoilKick, Random::Range(-0.3f, 0.3f) * recoilKick);
    ShowEffects();
    Play(shotSound);
}

float KitWeapon::CurrentSpread() const {
    KitPlayer* player = _weapons ? _weapons->Player() : nullptr;
    // At 4.5 degrees and bloom 0.35 this starts at 1.575; moving adds 2.25 to make 3.825, and
    // zooming cuts the sum to 1.53.
    float spread = _stats.spreadDegrees * _bloom;
    if (_walker && _walker->Moving()) spread += _stats.spreadDegrees * kMovingSpread;
    if (player && player->Zoomed()) spread *= kZoomedSpread;
    return spread;
}

// A direction inside the cone of the current spread, evenly over its disc.
Vec3 KitWeapon::SpreadDirection(const Vec3& forward) const {
    float spread = CurrentSpread();
    if (spread <= 0) return forward;
    // Without the square root the shots would crowd the centre; with it, a random 0.25 lands at
    // half the full angle.
    float angle = glm::radians(spread) * std::sqrt(Random::Value());
    float around = Random::Range(0.0f, kTwoPi);
    // Looking almost straight up or down, the cross product shrinks towards zero and cannot be
    // normalised, so a fixed side is used.
    Vec3 side = std::abs(forward.y) < 0.99f ? glm::normalize(glm::cross(Math::Up, forward)) : Math::Right;
    Vec3 up = glm::cross(forward, side);
    Vec3 offset = (side * std::cos(around) + up * std::sin(around)) * std::tan(angle);
    return glm::normalize(forward + offset);
}

void KitWeapon::Strike(const Vec3& direction, float distance) {
    Transform& view = View();
    KitPlayer* player = _weapons ? _weapons->Player() : nullptr;
    Transform* attacker = player ? &player->GetTransform() : nullptr;
    // The ray starts at the view, but the damage is reported as coming from the player's position
    // when there is a player.
    Vec3 from = attacker ? attacker->Position() : view.Position();
    RaycastHit hit;
    // Cleared before the cast so that a miss does not leave the previous hit behind.
    _lastHit = {};
    if (!Physics::Raycast(view.Position(), direction, hit, distance, kShotLayers, QueryTriggers::Ignore)) return;
    _lastHit.hit = true;
    // The collider's own object comes first, because DeliverDamage looks for a body part on
    // exactly the object it is given.
    _lastHit.object = hit.collider ? &hit.collider->GetGameObject() : hit.gameObject;
    _lastHit.point = hit.point;
    _lastHit.damaged = DeliverDamage(*_lastHit.object, _stats.damage, direction, from, attacker, true, false);
    if (_lastHit.damaged)
        _lastDamageDealt = Time::UnscaledNow();
    else if (_weapons)
        _weapons->MarkImpact(hit.point, hit.normal);
}

void KitWeapon::ShowEffects() {
    if (muzzleFlash) {
        muzzleFlash->SetActive(true);
        muzzleFlash->GetTransform().SetLocalEulerAngles({0, 0, Random::Range(0.0f, 360.0f)});
        _flashLeft = kFlashSeconds;
    }
    // Set rather than added to, so rapid fire never pushes the model back further than one kick.
    _kick = kKickMetres;
    if (model) model->GetTransform().SetLocalPosition(_modelRest - Vec3(0, 0, _kick));
}

void KitWeapon::StartReload() {
    // The cooldown is not checked, so a reload may begin right after a shot, but not while the
    // weapon is being drawn.
    if (melee || noReload || reloading || bulletsLeft >= _stats.clipSize || ammo <= 0 || _drawLeft > 0) return;
    reloading = true;
    _reloadLeft = _stats.reloadSeconds;
    Play(reloadSound);
}

void KitWeapon::FinishReload() {
    // With a clip of 23, 3 rounds left and 10 in ammo, all 10 are taken: 13 in the clip and none
    // in reserve.
    int taken = std::min(_stats.clipSize - bulletsLeft, ammo);
    bulletsLeft += taken;
    ammo -= taken;
    reloading = false;
}

void KitWeapon::Play(const AudioClipRef& clip) {
    if (_audio && clip) _audio->PlayOneShot(clip.Shared());
}

void KitWeapon::SetDrawn(bool drawn) {
    // Rounds move only in FinishReload, so a reload dropped here costs no ammo.
    reloading = false;
    meleeActive = false;
    _drawLeft = drawn ? _stats.drawSeconds : 0;
    WearGunShape();
}

void KitWeapon::SetGunShape(int number) {
    gunShape = number;
    WearGunShape();
}

// Only on a change: wearing a shape walks the model's parts.
void KitWeapon::WearGunShape() {
    // Without a model _shapeWorn stays as it was, so a later call can still put the shape on.
    if (gunShape == _shapeWorn || !model) return;
    const GunShape* shape = GunShapes::Of(gunShape);
    if (!shape && gunShape != 0) {
        Log::Warning("KitWeapon: gun '{}' has no gun shape {}; its model stays as built", gunName, gunShape);
        // Falling back to 0, the model as built, also keeps the warning from repeating on the next
        // call.
        gunShape = 0;
    }
    // The model is worn from where it rests, not from where a shot kicked it.
    if (_kick > 0) model->GetTransform().SetLocalPosition(_modelRest);
    _kick = 0;
    _gunModel.Wear(*model, muzzleFlash.Get(), shape);
    // Wear may have moved the model by the shape's hold, and later kicks are measured from this
    // new rest.
    _modelRest = model->GetTransform().LocalPosition();
    _shapeWorn = gunShape;
    // The gun's own sound is saved once, before a shape first replaces it, so returning to shape 0
    // can bring it back.
    if (!_builtShotKept) {
        _builtShotSound = shotSound;
        _builtShotKept = true;
    }
    if (shape)
        shotSound.SetPath(std::string(shape->shotSound));
    else
        shotSound = _builtShotSound;
}

ZS_REGISTER_COMPONENT(KitWeapon);

}  // namespace Kit
