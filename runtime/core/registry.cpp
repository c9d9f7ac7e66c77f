/*
 * Keeps one process-wide table of component factories by type name and forwards each call to it.
 */
#include "platform/engine/registry.h"

#include "platform/engine/component.h"
#include "runtime/common/named_factories.h"

namespace Engine::ComponentRegistry {
namespace {

NamedFactories<Component>& Table() {
    // Built on first use, so registrations made by static initializers in other files find it
    // ready whatever order they run in.
    static NamedFactories<Component> table("Component");
    return table;
}

}  // namespace

void Register(std::string_view typeName, Factory factory) { Table().Register(typeName, std::move(factory)); }
std::unique_ptr<Component> Create(std::string_view typeName) { return Table().Create(typeName); }
bool Has(std::string_view typeName) { return Table().Has(typeName); }
std::vector<std::string> Names() { return Table().Names(); }

}  // namespace Engine::ComponentRegistry
