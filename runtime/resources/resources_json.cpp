#include "platform/resources_json.h"

#include "platform/log.h"
#include "runtime/resources/resource_lookup.h"

namespace Engine {

std::optional<nlohmann::json> LoadJson(std::string_view path) {
    std::optional<std::filesystem::path> file = Resources::ResolvePath(path);
    std::optional<std::string> text = file ? ResourceLookup::ReadText(*file) : std::nullopt;
    if (!text) return std::nullopt;
    try {
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& error) {
        Log::Error("Resources: malformed JSON in {}: {}", file->string(), error.what());
        return std::nullopt;
    }
}

}  // namespace Engine
