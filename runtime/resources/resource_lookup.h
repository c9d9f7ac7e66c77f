#pragma once
// How a resource path from data becomes a file under Resources::Root().

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::ResourceLookup {

// The path in one form ("Level/Level_3": "/" separators, no empty or "."
// components), usable as a cache key. None for an empty path, and for a path
// that would leave the content folder, which is logged as an error.
std::optional<std::string> Normalise(std::string_view path);

// The exact file, else the first of `extensions` appended that names a file.
std::optional<std::filesystem::path> Find(const std::string& normalised, const std::vector<std::string>& extensions);

// The whole file, or none with an error log when it cannot be read.
std::optional<std::string> ReadText(const std::filesystem::path& file);
std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& file);

}  // namespace Engine::ResourceLookup
