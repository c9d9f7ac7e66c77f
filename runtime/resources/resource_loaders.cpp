// The typed half of Resources: loaders registered per asset type and the
// cache of what they made, keyed by type and normalised path.

#include "platform/log.h"
#include "platform/resources.h"
#include "runtime/resources/resource_lookup.h"

#include <map>
#include <utility>

namespace Engine {
namespace {

// What one asset type needs: the function that turns a file into an asset, and the suffixes to
// try, in order, when a path names no exact file.
struct TypedLoader {
    std::function<std::shared_ptr<void>(const std::filesystem::path&)> load;
    std::vector<std::string> extensions;
};

struct LoaderRegistry {
    std::map<std::type_index, TypedLoader> loaders;
    // The cache shares ownership, so an asset outlives its users here until ClearCache runs or its
    // type gets a new loader.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;

    void DropCached(std::type_index type) {
        std::erase_if(cache, [&](const auto& entry) { return entry.first.first == type; });
    }
};

LoaderRegistry& Registry() {
    static LoaderRegistry registry;
    return registry;
}

}  // namespace

void Resources::RegisterErased(std::type_index type, ErasedLoader loader, std::vector<std::string> extensions) {
    LoaderRegistry& registry = Registry();
    if (extensions.empty()) extensions = KnownExtensions();
    registry.loaders[type] = TypedLoader{std::move(loader), std::move(extensions)};
    // Assets made by the previous loader are dropped, so the next load of this type runs the new
    // one.
    registry.DropCached(type);
}

std::shared_ptr<void> Resources::LoadErased(std::type_index type, std::string_view path) {
    LoaderRegistry& registry = Registry();
    auto loader = registry.loaders.find(type);
    if (loader == registry.loaders.end()) {
        Log::Error("Resources: no loader registered for {} (loading '{}')", type.name(), path);
        return nullptr;
    }
    std::optional<std::string> normalised = ResourceLookup::Normalise(path);
    if (!normalised) return nullptr;
    // The type is part of the key, so one path loaded as two types makes two entries, while
    // "Level//A" and "Level/./A" share one.
    auto key = std::make_pair(type, *normalised);
    if (auto cached = registry.cache.find(key); cached != registry.cache.end()) return cached->second;

    std::optional<std::filesystem::path> file = ResourceLookup::Find(*normalised, loader->second.extensions);
    std::shared_ptr<void> asset = file ? loader->second.load(*file) : nullptr;
    // A missing file or a failed load is not remembered, so a later call tries the disk again.
    if (asset) registry.cache.emplace(std::move(key), asset);
    return asset;
}

void Resources::ClearCache() { Registry().cache.clear(); }

}  // namespace Engine
