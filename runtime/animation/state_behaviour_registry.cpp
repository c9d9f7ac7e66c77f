/*
 * Keeps one table of factories for state behaviours by type name, which Register fills and Create
 * draws on.
 */
#include "platform/animation/animator_state_behaviour.h"
#include "runtime/common/named_factories.h"

namespace Engine::StateBehaviourRegistry {
namespace {

NamedFactories<AnimatorStateBehaviour>& Table() {
    // Built on first use, so Register can run during the static initialisation of other files.
    static NamedFactories<AnimatorStateBehaviour> table("State behaviour");
    return table;
}

}  // namespace

void Register(std::string_view typeName, Factory factory) { Table().Register(typeName, std::move(factory)); }
std::unique_ptr<AnimatorStateBehaviour> Create(std::string_view typeName) { return Table().Create(typeName); }

}  // namespace Engine::StateBehaviourRegistry
