#pragma once
// Component: the base of everything attached to a game object. Behaviour adds
// the enabled flag. The runtime calls the hooks at fixed moments:
//   Awake      once, when the object is first active in the hierarchy
//   OnEnable   each time the component becomes enabled and active
//   Start      once, before its first Update (deferred for copies made mid-frame)
//   Update / LateUpdate / FixedUpdate   every frame / after all Updates / per physics step
//   OnDisable  when it stops being enabled and active
//   OnDestroy  when destroyed (deferred to the end of the frame), if it was awoken
// Components update in creation order, so a run repeats exactly.

#include "platform/engine/fields.h"
#include "platform/engine/object.h"
#include "platform/engine/operations.h"
#include "platform/engine/routine.h"

#include <string>
#include <string_view>

namespace Engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component : public Object {
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;
    const std::string& Name() const;
    bool CompareTag(std::string_view tag) const;

    // The class name used by scene files and the registry.
    virtual std::string_view TypeName() const = 0;
    // Behaviours answer their flag; plain components are always enabled.
    virtual bool Enabled() const { return true; }
    bool IsActiveAndEnabled() const;
    bool Started() const { return _started; }

    virtual void Fields(FieldVisitor&) {}
    virtual void Operations(OperationList&) {}

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Routines, owned by this component.
    RoutineHandle StartRoutine(std::string name, Routine routine);
    RoutineHandle StartRoutine(Routine routine) { return StartRoutine("", std::move(routine)); }
    void StopRoutine(std::string_view name);  // every running one of that name
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();                   // spares the routine that calls it
    bool IsRoutineRunning(std::string_view name) const;

    // Calls this component's named operation after `delaySeconds` of scaled time.
    void Invoke(std::string name, float delaySeconds);
    void CancelInvoke(std::string_view name = {});
    bool IsInvoking(std::string_view name = {}) const;

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnGUI() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

private:
    friend class GameObject;
    friend class World;
    friend class Behaviour;
    friend struct ComponentAccess;

    void StopAllRoutinesOfOwner();  // every one, the caller's too

    GameObject* _gameObject = nullptr;
    bool _awoken = false;
    bool _started = false;
    bool _enabledCalled = false;  // OnEnable ran and OnDisable has not
    bool _destroyPending = false;
};

class Behaviour : public Component {
public:
    bool Enabled() const override { return _enabled; }
    void SetEnabled(bool enabled);

private:
    bool _enabled = true;
};

}  // namespace Engine

// Placed in a component's class body: the name it is made by in scene files.
#define ZS_COMPONENT(Type)                                          \
public:                                                             \
    static constexpr std::string_view StaticTypeName() { return #Type; } \
    std::string_view TypeName() const override { return StaticTypeName(); }
