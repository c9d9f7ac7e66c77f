#pragma once
// JSON resources (configuration assets, scenes, templates), kept apart from
// resources.h so the JSON library is only compiled where it is used.

#include "platform/resources.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace Engine {

// The parsed document, or none: missing (no log) or malformed (an error log
// naming the file and the parser's account of the fault).
std::optional<nlohmann::json> LoadJson(std::string_view path);

// Parses JSON text; none when malformed, with the parser's account of the
// fault in `error`, so each caller logs it in its own words.
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string& error);

}  // namespace Engine
