// Renders sound recipes into samples: one oscillator per layer with its
// glide, envelope and filters, notes placed on the beat grid, then the
// echo, the soft clipper and the master volume over the whole mix.

#include "platform/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Engine::Synth {
namespace {

// Turns a Recipe into mono samples. Render sizes the mix with RingingLength, adds the layers and
// notes through AddLayer, then runs AddEcho and Shape over the sum; MakeClip converts the result
// to 16-bit. A note is its voice's instrument copied by NoteLayer with the pitch, start and hold
// changed, so both kinds share one path. Echo comes before Shape so that the peak measured there
// includes the repeats. Nothing is kept between calls, and the noise seeds derive from the recipe,
// so the same recipe gives the same noise each time.
constexpr float kTwoPi = 6.2831853f;
constexpr float kSilence = 0.01f;  // -40 dB: where a decay ends

// xorshift64*: cheap, and the same numbers on every machine.
class NoiseSource {
public:
    // A zero state would stay zero through every shift and xor, so a zero seed is swapped for a
    // fixed nonzero one.
    explicit NoiseSource(std::uint64_t seed) : _state(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    float Next() {
        _state ^= _state >> 12;
        _state ^= _state << 25;
        _state ^= _state >> 27;
        const std::uint64_t bits = (_state * 0x2545F4914F6CDD1Dull) >> 40;  // 24 bits
        return static_cast<float>(bits) / static_cast<float>(1u << 23) - 1.0f;
    }

private:
    std::uint64_t _state;
};

// Expects the phase as a position within one cycle, from 0 to 1. Noise gives 0 here because
// AddLayer draws it from NoiseSource instead.
float Oscillate(Wave wave, float phase, float duty) {
    switch (wave) {
        case Wave::Sine: return std::sin(kTwoPi * phase);
        case Wave::Square: return phase < duty ? 1.0f : -1.0f;
        case Wave::Saw: return 2.0f * phase - 1.0f;
        case Wave::Triangle: return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
        case Wave::Noise: return 0;
    }
    return 0;
}

// From `from` to `to` as k goes 0..1: exponential where both are positive,
// so glides and filter sweeps sound even across octaves.
float Glide(float from, float to, float k) {
    // Halfway from 200 to 800 is 400, one octave from each end, where the straight line below
    // would give 500.
    if (from > 0 && to > 0) return from * std::pow(to / from, k);
    return from + (to - from) * k;
}

float Envelope(const Layer& layer, float t) {
    if (t < layer.attack) return t / layer.attack;
    t -= layer.attack;
    if (t < layer.hold) return 1;
    t -= layer.hold;
    // The decay falls by equal ratios: 0.1 halfway through and kSilence at its end. With no decay
    // the sound stops dead after the hold.
    return layer.decay > 0 ? std::pow(kSilence, t / layer.decay) : 0;
}

float OnePoleCoefficient(float cutoff, int rate) {
    return 1.0f - std::exp(-kTwoPi * cutoff / static_cast<float>(rate));
}

// Adds one layer into `mix` from `firstFrame`; frames past the end wrap
// round when the clip loops and are dropped otherwise.
void AddLayer(const Layer& layer, float velocity, std::uint64_t seed, int rate, bool loop,
              std::size_t firstFrame, std::vector<float>& mix) {
    const float length = layer.Length();
    const auto frames = static_cast<std::size_t>(std::ceil(length * static_cast<float>(rate)));
    // A negative sweep stretches the glide over the whole layer; the tiny minimum keeps t / sweep
    // from dividing by zero.
    const float sweep = layer.sweep < 0 ? length : std::max(layer.sweep, 1e-4f);
    NoiseSource noise(seed);
    float phase = 0, held = noise.Next();
    float low1 = 0, low2 = 0, highIn = 0, highOut = 0;
    const float highCoefficient = layer.highPass > 0
        ? 1.0f / (1.0f + kTwoPi * layer.highPass / static_cast<float>(rate)) : 0;
    for (std::size_t i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        float frequency = Glide(layer.pitchFrom, layer.pitchTo, std::min(t / sweep, 1.0f));
        if (layer.vibratoRate > 0)
            frequency *= std::exp2(layer.vibratoDepth / 12.0f * std::sin(kTwoPi * layer.vibratoRate * t));
        float sample;
        if (layer.wave == Wave::Noise) {
            // Noise without a pitch takes a new value every frame. With one, a value is held for a
            // whole cycle: 4410 at a rate of 44100 changes it about every ten frames.
            if (frequency <= 0) {
                held = noise.Next();
            } else if ((phase += frequency / static_cast<float>(rate)) >= 1) {
                phase -= std::floor(phase);
                held = noise.Next();
            }
            sample = held;
        } else {
            // The phase is accumulated rather than computed from t, so a gliding pitch bends
            // without jumps. Taking off the floor drops several whole cycles at once when the
            // frequency exceeds the rate.
            phase += frequency / static_cast<float>(rate);
            phase -= std::floor(phase);
            sample = Oscillate(layer.wave, phase, layer.duty);
        }
        if (layer.lowPassFrom > 0) {
            const float cutoff = Glide(layer.lowPassFrom, layer.lowPassTo > 0 ? layer.lowPassTo : layer.lowPassFrom,
                                       length > 0 ? t / length : 1);
            const float a = OnePoleCoefficient(cutoff, rate);
            low1 += a * (sample - low1);
            low2 += a * (low1 - low2);
            sample = low2;
        }
        if (layer.highPass > 0) {
            // highIn still holds the previous frame's input here, so it must be updated after this
            // line.
            highOut = highCoefficient * (highOut + sample - highIn);
            highIn = sample;
            sample = highOut;
        }
        std::size_t at = firstFrame + i;
        if (at >= mix.size()) {
            if (!loop || mix.empty()) break;
            at %= mix.size();
        }
        mix[at] += sample * Envelope(layer, t) * layer.gain * velocity;
    }
}

float SecondsPerBeat(const Recipe& recipe) { return 60.0f / recipe.tempo; }

Layer NoteLayer(const Voice& voice, const Note& note, float secondsPerBeat) {
    Layer layer = voice.instrument;
    const float frequency = 440.0f * std::exp2(static_cast<float>(note.key - 69) / 12.0f);
    // Only the ratio of the instrument's pitches matters: 400 to 200 gives 0.5, so key 69 glides
    // from 440 to 220.
    const float glide = layer.pitchFrom > 0 ? layer.pitchTo / layer.pitchFrom : 1.0f;
    layer.pitchFrom = frequency;
    layer.pitchTo = frequency * glide;
    layer.start += note.beat * secondsPerBeat;
    // The attack counts as part of the note's length, and the decay rings on after it. One beat at
    // tempo 120 is 0.5 s, so an attack of 0.1 leaves a hold of 0.4.
    layer.hold = std::max(0.0f, note.beats * secondsPerBeat - layer.attack);
    return layer;
}

float RingingLength(const Recipe& recipe) {
    if (recipe.beats > 0) return recipe.beats * SecondsPerBeat(recipe);
    float end = 0;
    for (const Layer& layer : recipe.layers) end = std::max(end, layer.start + layer.Length());
    for (const Voice& voice : recipe.voices)
        for (const Note& note : voice.notes) {
            const Layer layer = NoteLayer(voice, note, SecondsPerBeat(recipe));
            end = std::max(end, layer.start + layer.Length());
        }
    return end + (recipe.echoDelay > 0 ? recipe.echoDelay * 4 : 0);
}

void AddEcho(const Recipe& recipe, std::vector<float>& mix) {
    const auto delay = static_cast<std::size_t>(recipe.echoDelay * static_cast<float>(recipe.rate));
    if (delay == 0 || delay >= mix.size() || recipe.echoFeedback <= 0) return;
    if (!recipe.loop) {
        // Going forwards, mix[i - delay] already contains its own echo, so one pass yields the
        // whole train: feedback 0.5 gives 0.5, 0.25, 0.125 and so on.
        for (std::size_t i = delay; i < mix.size(); ++i) mix[i] += recipe.echoFeedback * mix[i - delay];
        return;
    }
    // A loop's echo wraps round too, or it would start with a click at the
    // delay. Passes go on until the echoes of the first have died to -60 dB.
    const std::vector<float> dry = mix;
    const std::size_t size = mix.size();
    const double echoes = std::ceil(std::log(0.001) / std::log(static_cast<double>(recipe.echoFeedback)));
    // With feedback 0.5 it takes 10 echoes to fall below 0.001; a delay of a quarter of the clip
    // makes that 2.5 lengths, rounded up to 3, so 4 passes.
    const int passes = 1 + static_cast<int>(std::ceil(echoes * static_cast<double>(delay) / static_cast<double>(size)));
    for (int pass = 0; pass < passes; ++pass)
        for (std::size_t i = 0; i < size; ++i)
            mix[i] = dry[i] + recipe.echoFeedback * mix[(i + size - delay) % size];
}

void Shape(const Recipe& recipe, std::vector<float>& mix) {
    // Drive 0 to 1 maps to a gain of 1 to 10 into tanh, and norm scales the curve so that an input
    // of 1 still comes out as 1.
    const float drive = 1.0f + 9.0f * recipe.drive;
    const float norm = recipe.drive > 0 ? 1.0f / std::tanh(drive) : 1.0f;
    float peak = 0;
    for (float& sample : mix) {
        if (recipe.drive > 0) sample = std::tanh(sample * drive) * norm;
        sample *= recipe.volume;
        peak = std::max(peak, std::abs(sample));
    }
    // Layers that add up past full scale are brought down as a whole rather
    // than clipped, so a loud recipe keeps its shape.
    if (peak > 0.98f)
        for (float& sample : mix) sample *= 0.98f / peak;
}

}  // namespace

std::vector<float> Render(const Recipe& recipe) {
    const float seconds = std::min(RingingLength(recipe), kMaxSeconds);
    std::vector<float> mix(static_cast<std::size_t>(seconds * static_cast<float>(recipe.rate)), 0.0f);
    auto frameOf = [&](float time) { return static_cast<std::size_t>(time * static_cast<float>(recipe.rate)); };
    // The seed steps on for each layer and note so that two noise layers differ; inserting one
    // therefore changes the noise of those after it.
    std::uint64_t seed = recipe.seed;
    for (const Layer& layer : recipe.layers)
        AddLayer(layer, 1, seed += 0x9E3779B97F4A7C15ull, recipe.rate, recipe.loop, frameOf(layer.start), mix);
    for (const Voice& voice : recipe.voices)
        for (const Note& note : voice.notes) {
            const Layer layer = NoteLayer(voice, note, SecondsPerBeat(recipe));
            AddLayer(layer, note.velocity, seed += 0x9E3779B97F4A7C15ull, recipe.rate, recipe.loop,
                     frameOf(layer.start), mix);
        }
    AddEcho(recipe, mix);
    Shape(recipe, mix);
    return mix;
}

std::shared_ptr<AudioClip> MakeClip(std::string name, const Recipe& recipe) {
    const std::vector<float> mix = Render(recipe);
    std::vector<std::int16_t> samples(mix.size());
    std::transform(mix.begin(), mix.end(), samples.begin(), [](float sample) {
        return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
    });
    return std::make_shared<AudioClip>(std::move(name), 1, recipe.rate, std::move(samples));
}

}  // namespace Engine::Synth
