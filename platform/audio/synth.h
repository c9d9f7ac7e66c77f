#pragma once
// Sounds made in code. The game ships no recordings: every clip is a recipe
// (content/Resources/Sounds/*.sound, JSON) rendered once when it is first
// loaded, so a gunshot is named like any clip ("Sounds/Gunshot_Pistol") and
// sounds the same on every run.
//
// A recipe is a list of layers (one oscillator each, with its own pitch
// glide, envelope and filters) and, for music, voices that play an
// instrument layer at notes on a beat grid. The mix then goes through an
// optional echo, a soft clipper and the master volume:
//
//     {"layers": [{"wave": "noise", "decay": 0.25, "lowpass": [6000, 400]},
//                 {"wave": "sine", "pitch": [120, 45], "decay": 0.2, "gain": 0.8}],
//      "drive": 0.6}
//
// Layer settings (all optional): "wave" sine|square|saw|triangle|noise;
// "start" seconds into the clip; "pitch" [from, to] Hz (noise: the rate its
// values are held at, 0 for white noise); "sweep" seconds of the glide
// (default: the layer's length); "gain"; "attack", "hold" seconds and
// "decay" seconds to fall to -40 dB; "lowpass" [from, to] Hz and "highpass"
// Hz; "vibrato" [rate Hz, depth semitones]; "duty" of a square 0..1.
// Recipe settings: "layers", "voices" [{"instrument": LAYER, "notes":
// [[beat, beats, midi key, velocity], …]}], "tempo" beats a minute, "beats"
// the clip's length in beats, "loop" (tails wrap round so the clip loops
// without a seam), "echo" [seconds, feedback], "drive" 0..1, "volume",
// "seed" (noise), "rate" frames a second.

#include "platform/audio/audio_clip.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Synth {

enum class Wave { Sine, Square, Saw, Triangle, Noise };

struct Layer {
    Wave wave = Wave::Sine;
    float start = 0;
    float pitchFrom = 440, pitchTo = 440;
    float sweep = -1;  // below 0: the whole layer
    float gain = 1;
    float attack = 0.002f, hold = 0, decay = 0.3f;
    float lowPassFrom = 0, lowPassTo = 0;  // 0: no low-pass
    float highPass = 0;                    // 0: no high-pass
    float vibratoRate = 0, vibratoDepth = 0;
    float duty = 0.5f;

    float Length() const { return attack + hold + decay; }
};

struct Note {
    float beat = 0;
    float beats = 1;
    int key = 69;  // MIDI key: 69 is A at 440 Hz
    float velocity = 1;
};

struct Voice {
    Layer instrument;
    std::vector<Note> notes;
};

struct Recipe {
    std::vector<Layer> layers;
    std::vector<Voice> voices;
    float tempo = 120;
    float beats = 0;  // 0: as long as the layers and notes ring
    bool loop = false;
    float echoDelay = 0, echoFeedback = 0;
    float drive = 0;
    float volume = 1;
    std::uint64_t seed = 1;
    int rate = 44100;
};

// The longest clip a recipe may make, so a typo cannot fill the memory.
inline constexpr float kMaxSeconds = 60;

// Reads a recipe from its JSON text; none, with the fault in `error`, when a
// setting has the wrong shape or an unknown name. Numbers out of their range
// are brought into it with a warning naming `name` and the setting.
std::optional<Recipe> ParseRecipe(std::string_view json, std::string_view name, std::string& error);

// The mono samples of a recipe, -1..1.
std::vector<float> Render(const Recipe& recipe);

// A clip of the rendered recipe, 16-bit mono at the recipe's rate.
std::shared_ptr<AudioClip> MakeClip(std::string name, const Recipe& recipe);

}  // namespace Engine::Synth
