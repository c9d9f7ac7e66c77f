#pragma once
// Game data loaded by path, the way data files name it: "Level\Level_3" or
// "Dialog/Pause", relative to content/Resources, usually without extension.
//
// Lookup tries the exact name first, then the name with each known extension
// in turn. A missing resource is none (nullopt or nullptr), never an error:
// callers decide whether that matters. A path that would leave the content
// folder (a ".." component, an absolute path, a drive letter) is refused with
// an error log, since paths come from data files.
//
// Typed assets (textures, clips, templates) go through a loader registered
// per type and are cached per type and path:
//
//     Resources::RegisterLoader<Texture>(LoadTexture, {".png"});
//     std::shared_ptr<Texture> icon = Resources::Load<Texture>("Level\\Level_3");
//
// Main thread only, like the rest of the engine.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine {

class Resources {
public:
    // The content folder: the one given to SetContentDir, else
    // $ZOMBIE_CONTENT_DIR, else the source tree's content/ folder.
    static std::filesystem::path ContentDir();
    // Overrides the content folder; an empty path goes back to the default.
    static void SetContentDir(const std::filesystem::path& dir);
    // Where resource paths start: ContentDir()/Resources.
    static std::filesystem::path Root();

    // The extensions tried, in this order, after the exact name.
    static const std::vector<std::string>& KnownExtensions();

    // The file a resource path names, or none.
    static std::optional<std::filesystem::path> ResolvePath(std::string_view path);
    static bool Exists(std::string_view path) { return ResolvePath(path).has_value(); }
    static std::optional<std::string> LoadText(std::string_view path);
    static std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view path);

    // Makes an asset of type T from a resolved file; none when it cannot.
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(const std::filesystem::path& file)>;

    // Sets the loader of T (replacing any earlier one and its cached assets)
    // and the extensions its files carry, such as {".png"}; an empty list
    // means KnownExtensions().
    template <class T>
    static void RegisterLoader(Loader<T> loader, std::vector<std::string> extensions) {
        RegisterErased(typeid(T), [loader = std::move(loader)](const std::filesystem::path& file) {
            return std::shared_ptr<void>(loader(file));
        }, std::move(extensions));
    }

    // The cached asset, else what T's loader makes of the file. None when
    // the file is missing or the loader fails (failures are not cached); an
    // error log when no loader is registered for T.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadErased(typeid(T), path));
    }

    // Drops every cached asset; holders keep theirs alive.
    static void ClearCache();

private:
    using ErasedLoader = std::function<std::shared_ptr<void>(const std::filesystem::path&)>;
    static void RegisterErased(std::type_index type, ErasedLoader loader, std::vector<std::string> extensions);
    static std::shared_ptr<void> LoadErased(std::type_index type, std::string_view path);
};

}  // namespace Engine
