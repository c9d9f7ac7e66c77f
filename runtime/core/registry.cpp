#include "platform/engine/registry.h"

#include "platform/engine/component.h"
#include "platform/log.h"

#include <map>

namespace Engine::ComponentRegistry {
namespace {

std::map<std::string, Factory, std::less<>>& Factories() {
    static std::map<std::string, Factory, std::less<>> factories;
    return factories;
}

}  // namespace

void Register(std::string_view typeName, Factory factory) {
    // Two classes under one name would make scene files build the wrong one.
    if (Has(typeName)) Log::Warning("Component type '{}' registered twice; the later one wins", std::string(typeName));
    Factories()[std::string(typeName)] = std::move(factory);
}

std::unique_ptr<Component> Create(std::string_view typeName) {
    auto found = Factories().find(typeName);
    return found == Factories().end() ? nullptr : found->second();
}

bool Has(std::string_view typeName) { return Factories().contains(typeName); }

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& [name, factory] : Factories()) names.push_back(name);
    return names;
}

}  // namespace Engine::ComponentRegistry
