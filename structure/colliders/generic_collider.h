#pragma once
// The base of every volume that reacts to the player: it filters what
// touches it by tag, waits for a running level, limits how often it reacts,
// runs its side effects and can switch itself off after a use. Subclasses
// say what entering (and staying, when ProcessWithin is on) does.

#include "platform/engine/component.h"
#include "structure/colliders/trigger_data.h"

#include <string>

namespace Engine {
class Collider;
class Collider2D;
}  // namespace Engine

namespace Keelwork::GameStructure::Colliders {

class GenericCollider : public Engine::Behaviour {
public:
    enum class DisableAfterUseType { None = 0, ThisComponent = 1, GameObject = 2, Colliders = 3 };

    std::string _collidingTag = "Player";
    float _interval = 0;
    DisableAfterUseType _disableAfterUse = DisableAfterUseType::None;
    bool _onlyWhenLevelRunning = true;
    TriggerData _enter;
    bool _processWithin = false;
    float _runInterval = 0;
    TriggerData _within;
    TriggerData _exit;

    const std::string& CollidingTag() const { return _collidingTag; }
    void SetCollidingTag(std::string tag) { _collidingTag = std::move(tag); }
    float Interval() const { return _interval; }
    void SetInterval(float interval) { _interval = interval; }
    DisableAfterUseType DisableAfterUse() const { return _disableAfterUse; }
    void SetDisableAfterUse(DisableAfterUseType type) { _disableAfterUse = type; }
    bool OnlyWhenLevelRunning() const { return _onlyWhenLevelRunning; }
    void SetOnlyWhenLevelRunning(bool only) { _onlyWhenLevelRunning = only; }
    bool ProcessWithin() const { return _processWithin; }
    void SetProcessWithin(bool within) { _processWithin = within; }
    float RunInterval() const { return _runInterval; }
    void SetRunInterval(float interval) { _runInterval = interval; }

    void Fields(Engine::FieldVisitor& v) override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionStay(const Engine::Collision& collision) override;
    void OnCollisionExit(const Engine::Collision& collision) override;

    virtual void ProcessEnter(Engine::GameObject& other);
    virtual void EnterOccurred(Engine::GameObject&) {}
    virtual void ProcessStay(Engine::GameObject& other);
    virtual void StayOccurred(Engine::GameObject&) {}
    virtual void ProcessExit(Engine::GameObject& other);
    virtual void ExitOccurred(Engine::GameObject&) {}

private:
    bool Accepts(const Engine::GameObject& other) const;
    void DisableAfterUsing();

    double _lastTriggerTime = -1000;
    double _lastWithinTime = 0;
    bool _processingDisabled = false;
};

}  // namespace Keelwork::GameStructure::Colliders
