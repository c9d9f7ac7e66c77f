#pragma once
// Finding asset files under content/Resources and keeping what was loaded,
// until the shared resources registry takes this job over.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// The file a resource path ("Sounds/growl" or "Sounds\\growl") names: the
// exact name, else the name with `extension`. None and an error log naming
// `kind` when it is missing or the path would leave the resources folder.
std::optional<std::filesystem::path> FindResourceFile(std::string_view path, std::string_view extension,
                                                      std::string_view kind);

// Loaded assets by resource path. Holders keep them alive; a path asked
// for again while something still holds its asset is not read twice.
template <class T>
class ResourceCache {
public:
    using Loader = std::function<std::shared_ptr<const T>(const std::filesystem::path&)>;

    std::shared_ptr<const T> Load(std::string_view path, std::string_view extension, std::string_view kind,
                                  const Loader& load) {
        auto found = _assets.find(path);
        if (found != _assets.end())
            if (auto alive = found->second.lock()) return alive;
        auto file = FindResourceFile(path, extension, kind);
        if (!file) return nullptr;
        auto asset = load(*file);
        if (asset) _assets[std::string(path)] = asset;
        return asset;
    }

private:
    std::map<std::string, std::weak_ptr<const T>, std::less<>> _assets;
};

}  // namespace Engine
