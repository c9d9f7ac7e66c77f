#pragma once
// A table of factories by class name, for the registries that let data files
// name what to build (components, animator state behaviours).

#include "platform/log.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

template <class Product>
class NamedFactories {
public:
    using Factory = std::function<std::unique_ptr<Product>()>;

    // `kind` names the table in the warning about a name registered twice.
    explicit NamedFactories(const char* kind) : _kind(kind) {}

    void Register(std::string_view name, Factory factory) {
        // Two classes under one name would make data files build the wrong one.
        if (Has(name)) Log::Warning("{} type '{}' registered twice; the later one wins", _kind, std::string(name));
        _factories[std::string(name)] = std::move(factory);
    }

    std::unique_ptr<Product> Create(std::string_view name) const {
        auto found = _factories.find(name);
        return found == _factories.end() ? nullptr : found->second();
    }

    bool Has(std::string_view name) const { return _factories.contains(name); }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& [name, factory] : _factories) names.push_back(name);
        return names;
    }

private:
    const char* _kind;
    std::map<std::string, Factory, std::less<>> _factories;
};

}  // namespace Engine
