#include "platform/animation/animator_state_behaviour.h"
#include "platform/log.h"

#include <map>
#include <string>

namespace Engine::StateBehaviourRegistry {
namespace {

std::map<std::string, Factory, std::less<>>& Factories() {
    static std::map<std::string, Factory, std::less<>> factories;
    return factories;
}

}  // namespace

void Register(std::string_view typeName, Factory factory) {
    // Two classes under one name would make controller files build the wrong one.
    if (Factories().contains(typeName))
        Log::Warning("State behaviour type '{}' registered twice; the later one wins", std::string(typeName));
    Factories()[std::string(typeName)] = std::move(factory);
}

std::unique_ptr<AnimatorStateBehaviour> Create(std::string_view typeName) {
    auto found = Factories().find(typeName);
    return found == Factories().end() ? nullptr : found->second();
}

}  // namespace Engine::StateBehaviourRegistry
