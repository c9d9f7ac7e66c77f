// Reads sound recipes from their JSON text. A setting of the wrong shape or
// an unknown name makes the whole recipe unreadable (the clip is then
// missing, as a broken file would be); a number out of range is brought into
// range with a warning, so one slip does not silence a sound.

#include "platform/audio/synth.h"
#include "platform/log.h"
#include "platform/resources_json.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace Engine::Synth {
namespace {

using Json = nlohmann::json;

// Thrown inside the reader only, to stop at the first fault; ParseRecipe
// turns it into the error text.
struct RecipeFault {
    std::string what;
};

class RecipeReader {
public:
    explicit RecipeReader(std::string_view name) : _name(name) {}

    Recipe ReadRecipe(const Json& json) {
        Expect(json.is_object(), "the recipe", "an object");
        Recipe recipe;
        for (const auto& [key, value] : json.items()) {
            if (key == "layers") ReadList(value, key, [&](const Json& item) { recipe.layers.push_back(ReadLayer(item)); });
            else if (key == "voices") ReadList(value, key, [&](const Json& item) { recipe.voices.push_back(ReadVoice(item)); });
            else if (key == "tempo") recipe.tempo = Number(value, key, 20, 400);
            else if (key == "beats") recipe.beats = Number(value, key, 0, 1000);
            else if (key == "loop") recipe.loop = Bool(value, key);
            else if (key == "echo") ReadPair(value, key, 0, 2, recipe.echoDelay, recipe.echoFeedback, 0, 0.95f);
            else if (key == "drive") recipe.drive = Number(value, key, 0, 1);
            else if (key == "volume") recipe.volume = Number(value, key, 0, 4);
            else if (key == "seed") recipe.seed = static_cast<std::uint64_t>(Number(value, key, 0, 1e9f));
            else if (key == "rate") recipe.rate = static_cast<int>(Number(value, key, 8000, 96000));
            else Unknown(key);
        }
        return recipe;
    }

private:
    Layer ReadLayer(const Json& json) {
        Expect(json.is_object(), "a layer", "an object");
        Layer layer;
        for (const auto& [key, value] : json.items()) {
            if (key == "wave") layer.wave = ReadWave(value);
            else if (key == "start") layer.start = Number(value, key, 0, kMaxSeconds);
            else if (key == "pitch") ReadPair(value, key, 0, 20000, layer.pitchFrom, layer.pitchTo, 0, 20000);
            else if (key == "sweep") layer.sweep = Number(value, key, 0, kMaxSeconds);
            else if (key == "gain") layer.gain = Number(value, key, 0, 4);
            else if (key == "attack") layer.attack = Number(value, key, 0.0005f, kMaxSeconds);
            else if (key == "hold") layer.hold = Number(value, key, 0, kMaxSeconds);
            else if (key == "decay") layer.decay = Number(value, key, 0, kMaxSeconds);
            else if (key == "lowpass") ReadPair(value, key, 10, 20000, layer.lowPassFrom, layer.lowPassTo, 10, 20000);
            else if (key == "highpass") layer.highPass = Number(value, key, 0, 20000);
            else if (key == "vibrato") ReadPair(value, key, 0, 50, layer.vibratoRate, layer.vibratoDepth, 0, 12);
            else if (key == "duty") layer.duty = Number(value, key, 0.01f, 0.99f);
            else Unknown(key);
        }
        return layer;
    }

    Voice ReadVoice(const Json& json) {
        Expect(json.is_object(), "a voice", "an object");
        Voice voice;
        for (const auto& [key, value] : json.items()) {
            if (key == "instrument") voice.instrument = ReadLayer(value);
            else if (key == "notes") ReadList(value, key, [&](const Json& item) { voice.notes.push_back(ReadNote(item)); });
            else Unknown(key);
        }
        return voice;
    }

    Note ReadNote(const Json& json) {
        Expect(json.is_array() && json.size() >= 3 && json.size() <= 4, "a note", "[beat, beats, key] or [beat, beats, key, velocity]");
        Note note;
        note.beat = Number(json[0], "note beat", 0, 1000);
        note.beats = Number(json[1], "note beats", 0, 1000);
        note.key = static_cast<int>(std::lround(Number(json[2], "note key", 0, 127)));
        if (json.size() == 4) note.velocity = Number(json[3], "note velocity", 0, 4);
        return note;
    }

    Wave ReadWave(const Json& json) {
        static constexpr std::array<std::pair<std::string_view, Wave>, 5> kWaves{{
            {"sine", Wave::Sine}, {"square", Wave::Square}, {"saw", Wave::Saw},
            {"triangle", Wave::Triangle}, {"noise", Wave::Noise}}};
        Expect(json.is_string(), "\"wave\"", "a text");
        const std::string text = json.get<std::string>();
        for (const auto& [word, wave] : kWaves)
            if (word == text) return wave;
        throw RecipeFault{fmt::format("\"wave\" '{}' is not one of sine, square, saw, triangle, noise", text)};
    }

    template <class Add>
    void ReadList(const Json& json, std::string_view key, Add add) {
        Expect(json.is_array(), fmt::format("\"{}\"", key), "a list");
        for (const Json& item : json) add(item);
    }

    // A [first, second] pair; a single number sets both.
    void ReadPair(const Json& json, std::string_view key, float min1, float max1, float& first, float& second,
                  float min2, float max2) {
        if (json.is_number()) {
            first = second = Number(json, key, std::max(min1, min2), std::min(max1, max2));
            return;
        }
        Expect(json.is_array() && json.size() == 2, fmt::format("\"{}\"", key), "a number or a pair of numbers");
        first = Number(json[0], key, min1, max1);
        second = Number(json[1], key, min2, max2);
    }

    float Number(const Json& json, std::string_view key, float min, float max) {
        Expect(json.is_number(), fmt::format("\"{}\"", key), "a number");
        const double value = json.get<double>();
        if (!std::isfinite(value) || value < min || value > max) {
            const float kept = std::isfinite(value) ? static_cast<float>(std::clamp<double>(value, min, max)) : min;
            Log::Warning("Sound '{}': \"{}\" {} is outside {}..{}; {} is used", _name, key, value, min, max, kept);
            return kept;
        }
        return static_cast<float>(value);
    }

    bool Bool(const Json& json, std::string_view key) {
        Expect(json.is_boolean(), fmt::format("\"{}\"", key), "true or false");
        return json.get<bool>();
    }

    void Unknown(std::string_view key) { throw RecipeFault{fmt::format("unknown setting \"{}\"", key)}; }

    static void Expect(bool ok, std::string_view what, std::string_view shape) {
        if (!ok) throw RecipeFault{fmt::format("{} must be {}", what, shape)};
    }

    std::string_view _name;
};

}  // namespace

std::optional<Recipe> ParseRecipe(std::string_view json, std::string_view name, std::string& error) {
    std::optional<Json> document = ParseJson(json, error);
    if (!document) return std::nullopt;
    try {
        return RecipeReader(name).ReadRecipe(*document);
    } catch (const RecipeFault& fault) {
        error = fault.what;
        return std::nullopt;
    }
}

}  // namespace Engine::Synth
