#pragma once
// Internal state of the world, shared by the runtime's own files only.

#include "platform/engine/game_object.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/world.h"
#include "runtime/core/frame_lists.h"

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace Engine {

class SceneLoader;

struct TimeState {
    double now = 0;
    double unscaledNow = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float smoothDelta = 0;
    float fixedDelta = 0.02f;
    float scale = 1;
    double levelLoadTime = 0;
    long frame = 0;
    double fixedAccumulator = 0;
};

struct DelayedCall {
    Ref<Component> target;
    std::string operation;
    double due = 0;  // scaled time
};

struct DelayedDestroy {
    Ref<GameObject> target;
    double due = 0;
};

struct WorldState {
    explicit WorldState(World& world);
    ~WorldState();

    World& world;
    TimeState time;
    std::mt19937_64 random{5489u};

    // Every object and component, in creation order (destroyed ones leave at
    // the end of the frame).
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<Component*> components;
    std::uint64_t lastSerial = 0;  // of the newest component
    FrameLists frame;              // those with work in this frame's hooks
    std::vector<Ref<GameObject>> pendingDestroy;
    std::vector<Ref<Component>> pendingComponentDestroy;
    std::vector<DelayedDestroy> delayedDestroys;
    std::vector<DelayedCall> delayedCalls;
    std::vector<DelayedCall> dueCalls;  // taken from delayedCalls, running now
    std::vector<std::shared_ptr<RoutineState>> routines;
    RoutineState* runningRoutine = nullptr;

    std::vector<std::unique_ptr<Subsystem>> subsystems;  // in the order they were made
    std::unique_ptr<SceneLoader> scenes;
    std::map<std::string, Ref<GameObject>, std::less<>> templates;  // none once destroyed

    bool quitting = false;
    bool tearingDown = false;  // the world's destructor is running
    bool paused = false;
    int platform = 0;
    std::string systemLanguage;

    template <class F>
    void ForEachSubsystem(F&& f) {
        for (std::size_t i = 0; i < subsystems.size(); ++i) f(*subsystems[i]);
    }
};

WorldState& CurrentState();

// Runs one hook of one component; a failing hook is logged with the
// component's type and the frame goes on with the others.
void LogHookFailure(Component& component, const char* hook, const std::exception_ptr& failure);
template <class F>
void GuardedCall(Component& component, const char* hook, F&& call) {
    try {
        call();
    } catch (...) {
        LogHookFailure(component, hook, std::current_exception());
    }
}

}  // namespace Engine
