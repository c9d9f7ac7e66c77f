/*
 * Turns a path written in data into a file on disk and reads it. Normalise works on the text alone
 * and settles which paths are acceptable; Find then joins its result to the content root and
 * probes for a file, so callers should pass Find a normalised path. The two readers share one
 * template that differs only in the container it fills.
 */
#include "runtime/resources/resource_lookup.h"

#include "platform/log.h"
#include "platform/resources.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <system_error>

namespace Engine::ResourceLookup {
namespace {

bool HasDriveLetter(std::string_view path) {
    // The cast matters because std::isalpha is undefined for negative values, which a plain char
    // above 127 can be.
    return path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
}

// Why the path may not be used, or null when it may.
const char* Refusal(std::string_view path) {
    if (path.find('\0') != std::string_view::npos) return "it holds a NUL character";
    // front() needs a non-empty path; Normalise returns before this call when the path is empty.
    if (path.front() == '/' || path.front() == '\\') return "it is absolute";
    if (HasDriveLetter(path)) return "it names a drive";
    return nullptr;
}

bool IsFile(const std::filesystem::path& file) {
    // The error_code overload makes a failed query count as "not a file" instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

template <class Container>
std::optional<Container> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Resources: cannot read {}", file.string());
        return std::nullopt;
    }
    return Container(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

std::optional<std::string> Normalise(std::string_view path) {
    if (path.empty()) return std::nullopt;
    const char* refusal = Refusal(path);
    std::string normalised;
    // Splits at either slash. "a//b/" gives "a", "", "b", "", and the empty parts are skipped,
    // leaving "a/b". Since start moves to one past the separator, a path without a trailing slash
    // ends the loop at size + 1.
    for (std::size_t start = 0; start <= path.size() && !refusal;) {
        std::size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        // Any ".." is refused, even in "a/../b", which would stay inside the folder.
        if (part == "..") refusal = "it climbs out with '..'";
        else if (!part.empty() && part != ".") normalised.append(normalised.empty() ? "" : "/").append(part);
        start = end + 1;
    }
    if (refusal) {
        Log::Error("Resources: refused path '{}': {}", path, refusal);
        return std::nullopt;
    }
    // A path such as "./" has no components left; it gives none without a log.
    if (normalised.empty()) return std::nullopt;
    return normalised;
}

std::optional<std::filesystem::path> Find(const std::string& normalised, const std::vector<std::string>& extensions) {
    std::filesystem::path base = Resources::Root() / normalised;
    if (IsFile(base)) return base;
    for (const std::string& extension : extensions) {
        std::filesystem::path candidate = base;
        // += adds the suffix with no separator and keeps dots already in the name: "v1.2" becomes
        // "v1.2.json".
        candidate += extension;
        if (IsFile(candidate)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> ReadText(const std::filesystem::path& file) { return ReadFile<std::string>(file); }

std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& file) {
    return ReadFile<std::vector<std::uint8_t>>(file);
}

}  // namespace Engine::ResourceLookup
