/*
 * Loads a resource as JSON, with parse failures returned as an empty optional instead of an
 * exception. LoadJson finds and reads the file, then hands the text to ParseJson and logs its
 * error together with the file name.
 */
#include "platform/resources_json.h"

#include "platform/log.h"
#include "runtime/resources/resource_lookup.h"

namespace Engine {

std::optional<nlohmann::json> LoadJson(std::string_view path) {
    std::optional<std::filesystem::path> file = Resources::ResolvePath(path);
    std::optional<std::string> text = file ? ResourceLookup::ReadText(*file) : std::nullopt;
    if (!text) return std::nullopt;
    std::string error;
    auto document = ParseJson(*text, error);
    // Text was read, so file is known to hold a value here.
    if (!document) Log::Error("Resources: malformed JSON in {}: {}", file->string(), error);
    return document;
}

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string& error) {
    try {
        // parse throws on malformed text; the handler turns that into a message. On success, error
        // is left untouched.
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& fault) {
        error = fault.what();
        return std::nullopt;
    }
}

}  // namespace Engine
