#pragma once
// The world runs the frame loop and owns every object, routine and engine
// subsystem. One world is current per process; tests make a fresh one each.
//
// A frame: input → fixed physics steps → Start of new components → Update →
// routines and delayed calls → LateUpdate → late pump → OnGUI → end of frame
// (deferred destroys, scene switch, end-of-frame routines).

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct WorldState;

// Engine subsystems (physics, navigation, audio, UI, input...) hook into the
// frame at these points. They are made on first use, in that order.
class Subsystem {
public:
    virtual ~Subsystem() = default;
    virtual void BeginFrame() {}               // input
    virtual void FixedStep(float /*dt*/) {}    // before components' FixedUpdate
    virtual void AfterFixedStep(float /*dt*/) {}
    virtual void AfterUpdate() {}              // after Update, before routines
    virtual void AfterLateUpdate() {}          // the late pump
    virtual void BeginGUI() {}                 // before components' OnGUI
    virtual void EndFrame() {}                 // after the scene switch
    virtual void SceneUnloading() {}           // before a scene's objects go
    virtual void SceneLoaded() {}              // after a scene's objects are made
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Inline: every facade (Time, Screen, Input, Physics…) asks on every call.
    static World& Current() { return s_current ? *s_current : Fallback(); }
    static bool HasCurrent() { return s_current != nullptr; }

    // Runs one frame of `realDeltaSeconds` (scaled by the time scale).
    void Step(float realDeltaSeconds);
    // For apps at start-up, outside any frame: loads a scene at once.
    bool OpenScene(const std::string& name);

    // A subsystem by type: an array index, made on first use.
    template <class T>
    T& Get() {
        if (T* existing = Find<T>()) return *existing;
        return static_cast<T&>(AddSubsystem(SlotOf<T>(), std::make_unique<T>()));
    }
    template <class T>
    T* Find() {
        std::size_t slot = SlotOf<T>();
        return slot < _bySlot.size() ? static_cast<T*>(_bySlot[slot]) : nullptr;
    }

    WorldState& State() { return *_state; }

private:
    // Each subsystem type numbered once per process, on first use.
    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NextSlot();
        return slot;
    }
    static std::size_t NextSlot();
    static World& Fallback();  // logs, and makes a world for a caller that has none

    inline static World* s_current = nullptr;
    Subsystem& AddSubsystem(std::size_t slot, std::unique_ptr<Subsystem> subsystem);
    void DestroySubsystems();

    std::vector<Subsystem*> _bySlot;  // null where that type is not made
    std::unique_ptr<WorldState> _state;
    World* _previous = nullptr;
};

}  // namespace Engine
