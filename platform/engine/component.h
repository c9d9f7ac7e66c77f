#pragma once
// Component: the base of everything attached to a game object. Behaviour adds
// the enabled flag. The runtime calls the hooks at fixed moments:
//   Awake      once, when the object is first active in the hierarchy
//   OnEnable   each time the component becomes enabled and active
//   Start      once, before its first Update (deferred for copies made mid-frame)
//   Update / LateUpdate / FixedUpdate   every frame / after all Updates / per physics step
//   OnDisable  when it stops being enabled and active
//   OnDestroy  when destroyed (deferred to the end of the frame), if it was awoken
// Components update in creation order, so a run repeats exactly. A frame
// steps a component only for the frame hooks its class overrides (ZS_COMPONENT
// finds them), so a component without any costs nothing per frame.

#include "platform/engine/fields.h"
#include "platform/engine/object.h"
#include "platform/engine/operations.h"
#include "platform/engine/routine.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

// The per-frame hooks, as bits.
namespace FrameHook {
enum : unsigned {
    FixedUpdate = 1u << 0,
    Update = 1u << 1,
    LateUpdate = 1u << 2,
    OnGUI = 1u << 3,
    All = FixedUpdate | Update | LateUpdate | OnGUI,
    StartPending = 1u << 4,  // the runtime's own: waiting for Start
};
}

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
    // The frame hooks (FrameHook bits) this class overrides; every one unless
    // the class says otherwise through ZS_COMPONENT.
    virtual unsigned FrameHooks() const { return FrameHook::All; }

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
    std::uint64_t _serial = 0;      // creation order in the world
    unsigned _frameLists = 0;       // FrameHook bits of the lists it is in
    bool _awoken = false;
    bool _started = false;
    bool _enabledCalled = false;  // OnEnable ran and OnDisable has not
    bool _destroyPending = false;
    bool _startedRoutines = false;  // ever: deactivating one that never did looks through none
};

class Behaviour : public Component {
public:
    bool Enabled() const override { return _enabled; }
    void SetEnabled(bool enabled);

private:
    bool _enabled = true;
};

namespace FrameHook {

// A hook counts as overridden unless T reaches Component's own public one; a
// hook a class hides as private or protected counts as overridden too.
template <class T>
concept InheritsFixedUpdate = requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>; };
template <class T>
concept InheritsUpdate = requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; };
template <class T>
concept InheritsLateUpdate = requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; };
template <class T>
concept InheritsOnGUI = requires { requires std::is_same_v<decltype(&T::OnGUI), void (Component::*)()>; };

template <class T>
constexpr unsigned OverriddenBy() {
    return (InheritsFixedUpdate<T> ? 0u : FixedUpdate) | (InheritsUpdate<T> ? 0u : Update) |
           (InheritsLateUpdate<T> ? 0u : LateUpdate) | (InheritsOnGUI<T> ? 0u : OnGUI);
}

// A class that overrides a hook its ZS_COMPONENT base does not must say
// ZS_COMPONENT itself, or the frame would never call that hook.
template <class T>
constexpr bool DeclaresOwnHooks() {
    if constexpr (requires { typename T::ZsComponentType; })
        return OverriddenBy<T>() == OverriddenBy<typename T::ZsComponentType>();
    else
        return true;
}

}  // namespace FrameHook

}  // namespace Engine

// Placed in a component's class body: the name it is made by in scene files,
// and the frame hooks it overrides.
#define ZS_COMPONENT(Type)                                                 \
public:                                                                    \
    using ZsComponentType = Type;                                          \
    static constexpr std::string_view StaticTypeName() { return #Type; }   \
    std::string_view TypeName() const override { return StaticTypeName(); } \
    unsigned FrameHooks() const override { return ::Engine::FrameHook::OverriddenBy<ZsComponentType>(); }
