/*
 * Turns a path read from a data file into an existing file under the resources root, or logs an
 * error and returns nothing. Backslashes become slashes first, so the checks and the lookup split
 * the path the same way on each platform.
 */
#include "runtime/common/resource_file.h"

#include "platform/log.h"
#include "platform/resources.h"

#include <algorithm>

namespace Engine {

std::optional<std::filesystem::path> FindResourceFile(std::string_view path, std::string_view extension,
                                                      std::string_view kind) {
    std::string normalised(path);
    std::replace(normalised.begin(), normalised.end(), '\\', '/');
    std::filesystem::path relative(normalised);
    // Paths come from data files, so they may not leave the resources folder.
    if (normalised.empty() || relative.is_absolute() ||
        std::any_of(relative.begin(), relative.end(), [](const auto& part) { return part == ".."; })) {
        Log::Error("{} path '{}' is refused: it must stay inside the resources folder", kind, normalised);
        return std::nullopt;
    }
    std::filesystem::path exact = Resources::Root() / relative;
    if (std::filesystem::is_regular_file(exact)) return exact;
    std::filesystem::path withExtension = exact;
    // The extension is added, not swapped in: with ".wav", "Sounds/a.b" is looked for as
    // "Sounds/a.b.wav".
    withExtension += std::string(extension);
    if (std::filesystem::is_regular_file(withExtension)) return withExtension;
    Log::Error("{} '{}' not found (looked for {})", kind, normalised, withExtension.string());
    return std::nullopt;
}

}  // namespace Engine
