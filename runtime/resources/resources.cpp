/*
 * Decides where content lives and offers untyped loading of text and bytes from it. LoadText and
 * LoadBytes go through ResolvePath, which normalises the path and looks for a file below Root().
 * The root is worked out again on each call, so a changed content folder takes effect at the next
 * lookup.
 */
#include "platform/resources.h"

#include "runtime/resources/resource_lookup.h"

#include <cstdlib>

namespace Engine {
namespace {

std::filesystem::path& ContentOverride() {
    static std::filesystem::path dir;
    return dir;
}

}  // namespace

std::filesystem::path Resources::ContentDir() {
    // The first setting found wins: the folder given to SetContentDir, then the environment
    // variable, then the built-in path. An empty value counts as unset in the first two.
    if (!ContentOverride().empty()) return ContentOverride();
    const char* fromEnv = std::getenv("ZOMBIE_CONTENT_DIR");
    return fromEnv && *fromEnv ? std::filesystem::path(fromEnv) : std::filesystem::path(ZS_CONTENT_DIR);
}

void Resources::SetContentDir(const std::filesystem::path& dir) { ContentOverride() = dir; }

std::filesystem::path Resources::Root() { return ContentDir() / "Resources"; }

const std::vector<std::string>& Resources::KnownExtensions() {
    // Order matters: if both "Level_3.json" and "Level_3.txt" exist, "Level_3" finds the .json
    // file.
    static const std::vector<std::string> extensions{".json", ".txt", ".csv", ".bytes", ".png", ".wav", ".sound", ".texture"};
    return extensions;
}

std::optional<std::filesystem::path> Resources::ResolvePath(std::string_view path) {
    std::optional<std::string> normalised = ResourceLookup::Normalise(path);
    if (!normalised) return std::nullopt;
    return ResourceLookup::Find(*normalised, KnownExtensions());
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    std::optional<std::filesystem::path> file = ResolvePath(path);
    return file ? ResourceLookup::ReadText(*file) : std::nullopt;
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(std::string_view path) {
    std::optional<std::filesystem::path> file = ResolvePath(path);
    return file ? ResourceLookup::ReadBytes(*file) : std::nullopt;
}

}  // namespace Engine
