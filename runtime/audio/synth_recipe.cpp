// Reads sound recipes from their JSON text (the rules of RecipeReader).

#include "platform/audio/synth.h"
#include "runtime/common/recipe_reader.h"

#include <array>
#include <cmath>
#include <utility>

namespace Engine::Synth {
namespace {

// Turns the JSON text of a sound recipe into a Recipe by walking each object's keys and filing the
// value under the matching field. ParseRecipe hands the parsed document to ReadRecipe, which goes
// down through ReadLayer and ReadVoice, and from there to ReadNote. A key that is left out keeps
// the default its struct starts with, while an unrecognised one goes to Unknown. Keys may come in
// any order, since no field is worked out from another here; the renderer combines them later.
class SoundReader : RecipeReader {
public:
    explicit SoundReader(std::string_view name) : RecipeReader("Sound", name) {}

    Recipe ReadRecipe(const Json& json) {
        ExpectObject(json, "the recipe");
        Recipe recipe;
        // In a Pair call the first value's bounds come before the two targets and the second's
        // after them: echo takes a delay of 0 to 2 and a feedback of 0 to 0.95. Feedback has to
        // stay below 1 because a looped echo divides by its logarithm, which is zero at 1.
        for (const auto& [key, value] : json.items()) {
            if (key == "layers") List(value, key, [&](const Json& item) { recipe.layers.push_back(ReadLayer(item)); });
            else if (key == "voices") List(value, key, [&](const Json& item) { recipe.voices.push_back(ReadVoice(item)); });
            else if (key == "tempo") recipe.tempo = Number(value, key, 20, 400);
            else if (key == "beats") recipe.beats = Number(value, key, 0, 1000);
            else if (key == "loop") recipe.loop = Bool(value, key);
            else if (key == "echo") Pair(value, key, 0, 2, recipe.echoDelay, recipe.echoFeedback, 0, 0.95f);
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
        static constexpr std::array<std::pair<std::string_view, Wave>, 5> kWaves{{
            {"sine", Wave::Sine}, {"square", Wave::Square}, {"saw", Wave::Saw},
            {"triangle", Wave::Triangle}, {"noise", Wave::Noise}}};
        ExpectObject(json, "a layer");
        Layer layer;
        for (const auto& [key, value] : json.items()) {
            if (key == "wave") layer.wave = Choice(value, key, kWaves);
            else if (key == "start") layer.start = Number(value, key, 0, kMaxSeconds);
            else if (key == "pitch") Pair(value, key, 0, 20000, layer.pitchFrom, layer.pitchTo, 0, 20000);
            else if (key == "sweep") layer.sweep = Number(value, key, 0, kMaxSeconds);
            else if (key == "gain") layer.gain = Number(value, key, 0, 4);
            else if (key == "attack") layer.attack = Number(value, key, 0.0005f, kMaxSeconds);
            else if (key == "hold") layer.hold = Number(value, key, 0, kMaxSeconds);
            else if (key == "decay") layer.decay = Number(value, key, 0, kMaxSeconds);
            else if (key == "lowpass") Pair(value, key, 10, 20000, layer.lowPassFrom, layer.lowPassTo, 10, 20000);
            else if (key == "highpass") layer.highPass = Number(value, key, 0, 20000);
            else if (key == "vibrato") Pair(value, key, 0, 50, layer.vibratoRate, layer.vibratoDepth, 0, 12);
            else if (key == "duty") layer.duty = Number(value, key, 0.01f, 0.99f);
            else Unknown(key);
        }
        return layer;
    }

    // The instrument goes through ReadLayer, so it accepts the same keys as a free-standing layer,
    // although NoteLayer later replaces its hold with one based on the note's length and uses its
    // pitches only as a ratio.
    Voice ReadVoice(const Json& json) {
        ExpectObject(json, "a voice");
        Voice voice;
        for (const auto& [key, value] : json.items()) {
            if (key == "instrument") voice.instrument = ReadLayer(value);
            else if (key == "notes") List(value, key, [&](const Json& item) { voice.notes.push_back(ReadNote(item)); });
            else Unknown(key);
        }
        return voice;
    }

    Note ReadNote(const Json& json) {
        // The size is checked before an element is read by index; a three-element note keeps the
        // default velocity.
        Expect(json.is_array() && json.size() >= 3 && json.size() <= 4, "a note",
               "[beat, beats, key] or [beat, beats, key, velocity]");
        Note note;
        note.beat = Number(json[0], "note beat", 0, 1000);
        note.beats = Number(json[1], "note beats", 0, 1000);
        // Keys are whole semitones, so a fraction is rounded to the nearest: 60.6 becomes 61.
        note.key = static_cast<int>(std::lround(Number(json[2], "note key", 0, 127)));
        if (json.size() == 4) note.velocity = Number(json[3], "note velocity", 0, 4);
        return note;
    }
};

}  // namespace

std::optional<Recipe> ParseRecipe(std::string_view json, std::string_view name, std::string& error) {
    return RecipeReader::Parse(json, error, [&](const nlohmann::json& document) {
        return SoundReader(name).ReadRecipe(document);
    });
}

}  // namespace Engine::Synth
