#pragma once
// Objects attached to an animator state that hear when the state is
// entered and left. Each animator makes its own instances from the
// controller, so they may keep per-animator state. Controller files name
// them by class name, with their settings beside the name:
//   "Behaviours": [{"type": "OpenDoorSound", "Volume": 0.5}]

#include "platform/engine/fields.h"
#include "platform/engine/registry.h"

#include <functional>
#include <memory>
#include <string_view>

namespace Engine {

class Animator;

class AnimatorStateBehaviour {
public:
    virtual ~AnimatorStateBehaviour() = default;
    virtual std::string_view TypeName() const = 0;
    virtual void Fields(FieldVisitor&) {}
    virtual void OnStateEnter(Animator&) {}
    virtual void OnStateExit(Animator&) {}
};

namespace StateBehaviourRegistry {

using Factory = std::function<std::unique_ptr<AnimatorStateBehaviour>()>;
void Register(std::string_view typeName, Factory factory);
std::unique_ptr<AnimatorStateBehaviour> Create(std::string_view typeName);  // null when unknown

}  // namespace StateBehaviourRegistry

template <class T>
struct StateBehaviourRegistration {
    StateBehaviourRegistration() {
        StateBehaviourRegistry::Register(T::StaticTypeName(), [] { return std::make_unique<T>(); });
    }
};

}  // namespace Engine

// In the class body: ZS_STATE_BEHAVIOUR(OpenDoorSound); in its .cpp:
// ZS_REGISTER_STATE_BEHAVIOUR(OpenDoorSound);
#define ZS_STATE_BEHAVIOUR(Type)                                         \
public:                                                                  \
    static constexpr std::string_view StaticTypeName() { return #Type; } \
    std::string_view TypeName() const override { return StaticTypeName(); }
#define ZS_REGISTER_STATE_BEHAVIOUR(Type) \
    static const ::Engine::StateBehaviourRegistration<Type> ZS_REGISTER_NAME_(__LINE__) {}
