/*
 * Funnels trigger and collision events into three paths, enter, stay and exit. Each filters the
 * other object, runs its effects at this object's position and then calls the subclass hook. Enter
 * and stay are also limited by time, and an enter restarts the clock of both. Switching off after
 * use comes last on the enter path, so the hook may still choose the mode.
 */
#include "structure/colliders/generic_collider.h"

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/physics.h"
#include "structure/levels/level_manager.h"

namespace Keelwork::GameStructure::Colliders {

void GenericCollider::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, _collidingTag);
    ZS_FIELD(v, _interval);
    ZS_FIELD(v, _disableAfterUse);
    ZS_FIELD(v, _onlyWhenLevelRunning);
    ZS_FIELD(v, _enter);
    ZS_FIELD(v, _processWithin);
    ZS_FIELD(v, _runInterval);
    ZS_FIELD(v, _within);
    ZS_FIELD(v, _exit);
}

void GenericCollider::OnTriggerEnter(Engine::Collider& other) { ProcessEnter(other.GetGameObject()); }
void GenericCollider::OnTriggerExit(Engine::Collider& other) { ProcessExit(other.GetGameObject()); }
void GenericCollider::OnTriggerStay(Engine::Collider& other) {
    if (_processWithin) ProcessStay(other.GetGameObject());
}
void GenericCollider::OnCollisionEnter(const Engine::Collision& collision) {
    // A collision may come without an object; it is dropped here because the process methods take
    // a reference.
    if (collision.gameObject) ProcessEnter(*collision.gameObject);
}
void GenericCollider::OnCollisionExit(const Engine::Collision& collision) {
    if (collision.gameObject) ProcessExit(*collision.gameObject);
}
void GenericCollider::OnCollisionStay(const Engine::Collision& collision) {
    if (_processWithin && collision.gameObject) ProcessStay(*collision.gameObject);
}

bool GenericCollider::Accepts(const Engine::GameObject& other) const {
    if (_onlyWhenLevelRunning) {
        // With this setting on, a scene without a level manager counts as not running, so the
        // volume ignores everything.
        const Levels::LevelManager* level = Levels::LevelManager::Instance();
        if (!level || !level->IsLevelRunning()) return false;
    }
    return other.CompareTag(_collidingTag);
}

void GenericCollider::ProcessEnter(Engine::GameObject& other) {
    if (!Accepts(other)) return;
    const double now = Engine::Time::Now();
    // Strictly later: two touches in one instant react once.
    if (now <= _lastTriggerTime + _interval || _processingDisabled) return;
    // With an interval of 0.5 and a reaction at 10.0, a touch at 10.5 is refused and one at 10.6
    // accepted. Setting the stay clock too makes the first stay reaction wait a full run interval
    // after the enter.
    _lastTriggerTime = _lastWithinTime = now;
    _enter.Run(GetGameObject().GetTransform().Position());
    EnterOccurred(other);
    DisableAfterUsing();
}

void GenericCollider::ProcessStay(Engine::GameObject& other) {
    if (!Accepts(other)) return;
    const double now = Engine::Time::Now();
    if (now <= _lastWithinTime + _runInterval || _processingDisabled) return;
    _lastWithinTime = now;
    _within.Run(GetGameObject().GetTransform().Position());
    StayOccurred(other);
}

void GenericCollider::ProcessExit(Engine::GameObject& other) {
    // Leaving has no time limit, so the exit effects can run even for a touch whose enter came too
    // early to count.
    if (!Accepts(other) || _processingDisabled) return;
    _exit.Run(GetGameObject().GetTransform().Position());
    ExitOccurred(other);
}

void GenericCollider::DisableAfterUsing() {
    switch (_disableAfterUse) {
        case DisableAfterUseType::None: break;
        case DisableAfterUseType::ThisComponent:
            // Nothing clears this flag, so enabling the component again does not bring its
            // reactions back.
            _processingDisabled = true;
            SetEnabled(false);
            break;
        case DisableAfterUseType::GameObject: GetGameObject().SetActive(false); break;
        case DisableAfterUseType::Colliders:
            // Looked up now rather than kept, so a collider removed since cannot dangle.
            for (Engine::Collider* collider : GetGameObject().GetComponents<Engine::Collider>()) collider->SetEnabled(false);
            for (Engine::Collider2D* collider : GetGameObject().GetComponents<Engine::Collider2D>()) collider->SetEnabled(false);
            break;
    }
}

}  // namespace Keelwork::GameStructure::Colliders
