#pragma once
// Components are made by class name so data files can name them.

#include "platform/engine/component.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Component;

namespace ComponentRegistry {

using Factory = std::function<std::unique_ptr<Component>()>;

void Register(std::string_view typeName, Factory factory);
std::unique_ptr<Component> Create(std::string_view typeName);  // null when unknown
bool Has(std::string_view typeName);
std::vector<std::string> Names();

}  // namespace ComponentRegistry

template <class T>
struct ComponentRegistration {
    ComponentRegistration() {
        static_assert(FrameHook::DeclaresOwnHooks<T>(), "a component overriding a frame hook needs its own ZS_COMPONENT");
        ComponentRegistry::Register(T::StaticTypeName(), [] { return std::make_unique<T>(); });
    }
};

}  // namespace Engine

#define ZS_REGISTER_CONCAT_(a, b) a##b
#define ZS_REGISTER_NAME_(line) ZS_REGISTER_CONCAT_(zs_component_registration_, line)
// At namespace scope in the component's .cpp: ZS_REGISTER_COMPONENT(LevelManager)
#define ZS_REGISTER_COMPONENT(Type) \
    static const ::Engine::ComponentRegistration<Type> ZS_REGISTER_NAME_(__LINE__) {}
