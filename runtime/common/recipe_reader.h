#pragma once
// The reader behind the recipe files that make assets in code (sounds,
// textures). A setting of the wrong shape or an unknown name makes the whole
// recipe unreadable, as a broken file would be; a number out of range is
// brought into range with a warning naming the asset and the setting, so
// one slip does not lose the asset.

#include "platform/log.h"
#include "platform/resources_json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class RecipeReader {
public:
    using Json = nlohmann::json;

    // Thrown by the checks to stop at the first fault; Parse turns it into
    // the error text.
    struct Fault {
        std::string what;
    };

    // `kind` and `name` head the warnings: "Sound 'Sounds/Click'".
    RecipeReader(std::string_view kind, std::string_view name) : _kind(kind), _name(name) {}

    // Runs `read` over the parsed text; none with the fault in `error`.
    template <class Read>
    static auto Parse(std::string_view text, std::string& error, Read read) -> std::optional<decltype(read(Json{}))> {
        std::optional<Json> document = ParseJson(text, error);
        if (!document) return std::nullopt;
        try {
            return read(*document);
        } catch (const Fault& fault) {
            error = fault.what;
            return std::nullopt;
        }
    }

    static void Expect(bool ok, std::string_view what, std::string_view shape) {
        if (!ok) throw Fault{fmt::format("{} must be {}", what, shape)};
    }
    static void ExpectObject(const Json& json, std::string_view what) { Expect(json.is_object(), what, "an object"); }
    [[noreturn]] static void Unknown(std::string_view key) { throw Fault{fmt::format("unknown setting \"{}\"", key)}; }

    template <class Add>
    static void List(const Json& json, std::string_view key, Add add) {
        Expect(json.is_array(), fmt::format("\"{}\"", key), "a list");
        for (const Json& item : json) add(item);
    }

    static bool Bool(const Json& json, std::string_view key) {
        Expect(json.is_boolean(), fmt::format("\"{}\"", key), "true or false");
        return json.get<bool>();
    }

    float Number(const Json& json, std::string_view key, float min, float max) const {
        Expect(json.is_number(), fmt::format("\"{}\"", key), "a number");
        const double value = json.get<double>();
        if (std::isfinite(value) && value >= min && value <= max) return static_cast<float>(value);
        const float kept = std::isfinite(value) ? static_cast<float>(std::clamp<double>(value, min, max)) : min;
        Log::Warning("{} '{}': \"{}\" {} is outside {}..{}; {} is used", _kind, _name, key, value, min, max, kept);
        return kept;
    }

    // A [first, second] pair, each in its range; a single number sets both.
    void Pair(const Json& json, std::string_view key, float min1, float max1, float& first, float& second,
              float min2, float max2) const {
        if (json.is_number()) {
            first = second = Number(json, key, std::max(min1, min2), std::min(max1, max2));
            return;
        }
        Expect(json.is_array() && json.size() == 2, fmt::format("\"{}\"", key), "a number or a pair of numbers");
        first = Number(json[0], key, min1, max1);
        second = Number(json[1], key, min2, max2);
    }

    // One of `names` (a list of {word, value} pairs), by its word.
    template <class Names>
    static auto Choice(const Json& json, std::string_view key, const Names& names) {
        Expect(json.is_string(), fmt::format("\"{}\"", key), "a text");
        const std::string text = json.get<std::string>();
        std::string words;
        for (const auto& [word, value] : names) {
            if (word == text) return value;
            words += words.empty() ? std::string(word) : fmt::format(", {}", word);
        }
        throw Fault{fmt::format("\"{}\" '{}' is not one of {}", key, text, words)};
    }

private:
    std::string_view _kind;
    std::string_view _name;
};

}  // namespace Engine
