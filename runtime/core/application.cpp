/*
 * Holds the application-wide switches (quitting, paused, platform, language) in the current
 * world's state. Quit and Pause store the new state first and then call the matching hook on the
 * components of active objects, so a hook that asks sees the new value.
 */
#include "platform/engine/application.h"

#include "platform/engine/component.h"
#include "runtime/core/system_language.h"
#include "runtime/core/world_state.h"

namespace Engine::Application {
namespace {

template <class F>
void ForEachAwake(F&& call, const char* hook) {
    auto& components = CurrentState().components;
    // Walks by index and re-reads the size, because a hook may add components and make the vector
    // reallocate; those added to active objects are called too.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.GetGameObject().ActiveInHierarchy()) GuardedCall(component, hook, [&] { call(component); });
    }
}

}  // namespace

void Quit() {
    WorldState& world = CurrentState();
    if (world.quitting) return;
    // Set before the hooks, so a hook that calls Quit again returns at once.
    world.quitting = true;
    ForEachAwake([](Component& c) { c.OnApplicationQuit(); }, "OnApplicationQuit");
}

bool IsQuitting() { return CurrentState().quitting; }

void Pause(bool paused) {
    CurrentState().paused = paused;
    ForEachAwake([&](Component& c) { c.OnApplicationPause(paused); }, "OnApplicationPause");
}

bool IsPaused() { return CurrentState().paused; }

RuntimePlatform Platform() { return static_cast<RuntimePlatform>(CurrentState().platform); }
void SetPlatform(RuntimePlatform platform) { CurrentState().platform = static_cast<int>(platform); }
bool IsEditor() { return false; }

// Until something sets it (the simulator's device-language command, a
// test), the device language is the locale the process runs in.
std::string SystemLanguage() {
    const std::string& set = CurrentState().systemLanguage;
    return set.empty() ? SystemLanguageFromEnvironment() : set;
}
void SetSystemLanguage(std::string name) { CurrentState().systemLanguage = std::move(name); }

}  // namespace Engine::Application
