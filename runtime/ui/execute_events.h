#pragma once
// Delivering a UI event: to the components of one object that handle it,
// or to the first object up the parent chain that has such a component.

#include "platform/engine/game_object.h"
#include "runtime/core/world_state.h"

#include <vector>

namespace Engine::ExecuteEvents {

template <class Handler>
std::vector<std::pair<Component*, Handler*>> HandlersOn(const GameObject& object) {
    std::vector<std::pair<Component*, Handler*>> handlers;
    for (const auto& component : object.Components())
        if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && component->IsActiveAndEnabled())
            handlers.emplace_back(component.get(), handler);
    return handlers;
}

// The first object, from `start` up, with an enabled handler; none when none.
template <class Handler>
GameObject* HandlerObject(GameObject* start) {
    for (GameObject* at = start; at; at = at->Parent())
        if (at->ActiveInHierarchy() && !HandlersOn<Handler>(*at).empty()) return at;
    return nullptr;
}

// Calls every enabled handler on `target` (a failing one is logged); false
// when it had none.
template <class Handler, class Call>
bool Execute(GameObject* target, const char* hook, Call&& call) {
    if (!target || !target->ActiveInHierarchy()) return false;
    auto handlers = HandlersOn<Handler>(*target);
    for (auto& entry : handlers) GuardedCall(*entry.first, hook, [&] { call(*entry.second); });
    return !handlers.empty();
}

// Execute on the first handling object from `start` up; answers that object.
template <class Handler, class Call>
GameObject* ExecuteHierarchy(GameObject* start, const char* hook, Call&& call) {
    GameObject* target = HandlerObject<Handler>(start);
    Execute<Handler>(target, hook, std::forward<Call>(call));
    return target;
}

}  // namespace Engine::ExecuteEvents
