// The player's hit points, death, bullet time, restart, pause and cursor.

#include "platform/audio.h"
#include "platform/cursor.h"
#include "platform/engine.h"
#include "platform/kit/kit_input.h"
#include "platform/kit/kit_player.h"
#include "platform/kit/kit_weapons.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/physics.h"

#include <algorithm>
#include <cmath>

namespace Kit {
namespace {

using namespace Engine;

// Set by OnEnable and cleared by OnDisable, so it is null while no player is enabled. With two
// players, the one enabled last wins.
KitPlayer* g_current = nullptr;
// The time scale bullet time set is its own while the scale still reads so.
constexpr float kScaleTolerance = 1e-4f;
// Health read back from the level when it differs by more than this.
constexpr float kHealthTolerance = 1e-4f;

}  // namespace

void KitPlayer::Fields(FieldVisitor& v) {
    ZS_FIELD(v, maxHitPoints);
    ZS_FIELD(v, hitPoints);
    ZS_FIELD(v, bulletTimeScale);
    ZS_FIELD(v, restartFadeSeconds);
    ZS_FIELD(v, damageFlashSeconds);
    ZS_FIELD(v, useRange);
    ZS_FIELD(v, removePrefabRoot);
    ZS_FIELD(v, weaponObj);
    ZS_FIELD(v, hurtSound);
}

void KitPlayer::Operations(OperationList& list) {
    list.Add("RestartMap", OperationList::Plain([this] { RestartMap(); }));
    // Empty text heals by maxHitPoints, which fills up from any level. Text that does not begin
    // with a number parses as 0, which HealPlayer ignores.
    list.Add("HealPlayer", OperationList::WithText([this](const std::string& text) {
        HealPlayer(text.empty() ? maxHitPoints : std::strtof(text.c_str(), nullptr));
    }));
}

void KitPlayer::OnEnable() { g_current = this; }

void KitPlayer::OnDisable() {
    // Only the current player clears the pointer, so disabling an older one does not drop the
    // player that replaced it.
    if (g_current == this) g_current = nullptr;
    Cursor::SetLocked(false);
}

KitPlayer* KitPlayer::Current() { return g_current; }

void KitPlayer::Start() {
    _input = GetComponent<KitInput>();
    _link = FindObjectOfType<KitLevelLink>();
    // Written as a negation so that NaN is caught too. Every health fraction divides by
    // maxHitPoints, so it must be positive before ReportHealth runs.
    if (!(maxHitPoints > 0)) {
        Log::Warning("KitPlayer on '{}': maxHitPoints {} is not positive, using 100", Name(), maxHitPoints);
        maxHitPoints = 100;
    }
    hitPoints = std::clamp(hitPoints, 0.0f, maxHitPoints);
    ReportHealth();
}

void KitPlayer::Update() {
    StepBulletTime();
    StepRestart();
    // ReportHealth pushes the player's own changes to the level, so a difference here means that
    // the level's value was changed elsewhere, and that value wins. At 50 of 100 points the level
    // should read 0.5.
    if (_link && !_dead && std::abs(_link->PlayerHealth() - hitPoints / maxHitPoints) > kHealthTolerance)
        SyncHealthFromLevel();
    StepPause();
    if (_input && !_dead && Time::TimeScale() > 0 && _input->Pressed(KitAction::Use)) UseObject();
    // Last, so that the cursor follows a pause or restart begun earlier in this same frame.
    StepCursor();
}

// Damage that is zero, negative or not finite is dropped, as is any damage after death. The hit
// that brings the points to 0 runs the death branch once, because _dead then blocks further calls.
void KitPlayer::ApplyDamage(float damage, Vec3 fromDirection) {
    if (_dead || !std::isfinite(damage) || damage <= 0) return;
    hitPoints = std::max(0.0f, hitPoints - damage);
    _lastDamageTime = Time::UnscaledNow();
    // A hit without a direction keeps the last known one; normalizing a zero vector would give
    // NaN.
    if (glm::length(fromDirection) > 1e-6f) _lastDamageDirection = glm::normalize(fromDirection);
    ReportHealth();
    if (auto* audio = GetComponent<AudioSource>(); audio && hurtSound) audio->PlayOneShot(hurtSound.Shared());
    if (hitPoints > 0) return;
    _dead = true;
    Log::Info("KitPlayer: the player died");
    if (_link)
        _link->PlayerDied();
    else
        RestartMap();  // a scene without a level (the range) simply starts over
}

// Cannot revive: a dead player stays dead until the scene is loaded again. Healing stops at the
// maximum, so 90 of 100 healed by 25 gives 100.
void KitPlayer::HealPlayer(float amount) {
    if (_dead || !std::isfinite(amount) || amount <= 0) return;
    hitPoints = std::min(maxHitPoints, hitPoints + amount);
    ReportHealth();
}

void KitPlayer::SyncHealthFromLevel() {
    if (!_link || _dead) return;
    float health = _link->PlayerHealth();
    if (!std::isfinite(health)) return;
    hitPoints = std::clamp(health, 0.0f, 1.0f) * maxHitPoints;
}

void KitPlayer::ReportHealth() {
    if (_link) _link->SetPlayerHealth(hitPoints / maxHitPoints);
}

// Calls while bullet time runs do not add up; the longer time counts, so 2 seconds left and a new
// call for 3 give 3. Refused during a restart, which needs the normal time scale.
void KitPlayer::ActivateBulletTime(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0 || _restartElapsed >= 0) return;
    float scale = Time::TimeScale();
    if (scale <= 0) return;  // paused: slow motion must not undo the pause
    // Noted only when no bullet time is running; a second call would otherwise record the slowed
    // scale as the one to return to.
    if (_bulletTimeLeft <= 0) _bulletTimeFoundScale = scale;
    // Never speeds the game up: with bulletTimeScale at 0.3, a found scale of 1 becomes 0.3, but
    // one of 0.2 stays 0.2.
    _bulletTimeSetScale = std::min(_bulletTimeFoundScale, bulletTimeScale);
    _bulletTimeLeft = std::max(_bulletTimeLeft, seconds);
    Time::SetTimeScale(_bulletTimeSetScale);
}

void KitPlayer::StepBulletTime() {
    if (_bulletTimeLeft <= 0) return;
    // A pause, a reward answer or anything else that set the scale owns it now.
    if (std::abs(Time::TimeScale() - _bulletTimeSetScale) > kScaleTolerance) {
        _bulletTimeLeft = 0;
        return;
    }
    // Counted in unscaled time, so the effect lasts the seconds asked for however slow the game
    // runs.
    _bulletTimeLeft -= Time::UnscaledDeltaTime();
    if (_bulletTimeLeft > 0) return;
    _bulletTimeLeft = 0;
    Time::SetTimeScale(_bulletTimeFoundScale);
}

// Only starts the fade; StepRestart loads the scene when it ends. A negative _restartElapsed means
// no restart is under way, and calls during one are ignored so the fade cannot start over.
void KitPlayer::RestartMap() {
    if (_restartElapsed >= 0) return;
    // Bullet time and the pause are forgotten first, so neither puts an old time scale back during
    // the fade.
    _bulletTimeLeft = 0;
    _pausedFromScale = -1;
    Time::SetTimeScale(1);
    _restartElapsed = 0;
}

void KitPlayer::StepRestart() {
    if (_restartElapsed < 0) return;
    _restartElapsed += Time::UnscaledDeltaTime();
    if (_restartElapsed < restartFadeSeconds) return;
    _restartElapsed = -1;
    SceneManager::LoadScene(SceneManager::ActiveScene().name);
}

float KitPlayer::FadeAmount() const {
    if (_restartElapsed < 0) return 0;
    // Half a second into a 2 second fade gives 0.25. A fade time of 0 counts as fully faded and
    // avoids the division.
    return restartFadeSeconds > 0 ? std::min(1.0f, _restartElapsed / restartFadeSeconds) : 1.0f;
}

// With a level, the key only asks the level to pause, and does nothing while time already stands
// still. Without one, the key toggles the pause here, and a negative _pausedFromScale means not
// paused.
void KitPlayer::StepPause() {
    if (!_input || _dead || _restartElapsed >= 0 || !_input->Pressed(KitAction::Pause)) return;
    if (_link) {
        if (Time::TimeScale() > 0) _link->PauseLevel();
        return;
    }
    if (_pausedFromScale < 0) {
        _pausedFromScale = Time::TimeScale();
        Time::SetTimeScale(0);
    } else {
        Time::SetTimeScale(_pausedFromScale);
        _pausedFromScale = -1;
    }
}

// The mouse belongs to the view while the level runs, and to the menus
// while it is paused (a dialog pauses it too) or over.
void KitPlayer::StepCursor() {
    bool locked = !_dead && _restartElapsed < 0 && Time::TimeScale() > 0;
    if (Cursor::Locked() != locked) Cursor::SetLocked(locked);
}

void KitPlayer::UseObject() {
    Camera* camera = Camera::Main();
    Transform& view = camera ? camera->GetTransform() : GetTransform();
    RaycastHit hit;
    // The ray starts inside the player, so the player's own colliders are masked out. Only the
    // nearest hit counts: a wall in front of an NPC blocks the use.
    LayerMask mask = Layers::DefaultRaycast & ~Layers::MaskOf(Layers::Player) & ~Layers::MaskOf(Layers::LeanCollider);
    if (!Physics::Raycast(view.Position(), view.Forward(), hit, useRange, mask, QueryTriggers::Ignore)) return;
    // The collider may be a limb: the NPC is the first object up the chain that answers.
    for (Transform* at = &hit.gameObject->GetTransform(); at; at = at->Parent())
        if (at->GetGameObject().SendMessage("CommandNPC")) return;
}

GameObject* KitPlayer::WeaponObject() const { return weaponObj ? weaponObj.Get() : nullptr; }

KitWeapons* KitPlayer::Weapons() const {
    return weaponObj ? weaponObj->GetComponentInChildren<KitWeapons>() : nullptr;
}

// Measured on the unscaled clock, so it runs on through slow motion and pauses.
float KitPlayer::SecondsSinceDamage() const { return static_cast<float>(Time::UnscaledNow() - _lastDamageTime); }

ZS_REGISTER_COMPONENT(KitPlayer);

}  // namespace Kit
