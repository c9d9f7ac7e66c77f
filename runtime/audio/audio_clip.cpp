/*
 * Makes audio clips from files and hands them out through the resources. LoadResource registers
 * LoadClipFile, which renders .sound recipes through the synth and passes other files to LoadWav.
 * Failures along the way give a null clip, and LoadResource logs the path that was asked for.
 */
#include "platform/audio/audio_clip.h"

#include "platform/audio/synth.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "runtime/resources/resource_lookup.h"

#include <algorithm>

namespace Engine {
namespace {

// A recipe file renders once into a clip; the resources cache keeps it.
std::shared_ptr<AudioClip> LoadRecipe(const std::filesystem::path& file) {
    std::optional<std::string> text = ResourceLookup::ReadText(file);
    if (!text) return nullptr;
    std::string error;
    std::optional<Synth::Recipe> recipe = Synth::ParseRecipe(*text, file.string(), error);
    if (!recipe) {
        Log::Error("Sound recipe {} is unreadable: {}", file.string(), error);
        return nullptr;
    }
    return Synth::MakeClip(file.string(), *recipe);
}

std::shared_ptr<AudioClip> LoadClipFile(const std::filesystem::path& file) {
    // The comparison is exact, so ".SOUND" would be taken for a WAV file.
    return file.extension() == ".sound" ? LoadRecipe(file) : AudioClip::LoadWav(file);
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<std::int16_t> samples)
    : _name(std::move(name)), _channels(std::max(channels, 1)), _frequency(std::max(frequency, 1)),
      _data(std::move(samples)) {
    // Tests the arguments as given, since the members were already raised to 1. That minimum also
    // keeps the division below from dividing by zero.
    if (channels < 1 || frequency < 1)
        Log::Error("Audio clip {} has {} channels at {} Hz; raised to at least 1", _name, channels, frequency);
    // A frame is one sample for each channel, and a trailing part of a frame is cut off. Seven
    // samples in two channels give 3 frames and keep 6 samples.
    _frames = static_cast<int>(_data.size() / static_cast<std::size_t>(_channels));
    _data.resize(static_cast<std::size_t>(_frames) * static_cast<std::size_t>(_channels));
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& file) {
    auto bytes = ResourceLookup::ReadBytes(file);
    return bytes ? FromWav(*bytes, file.string()) : nullptr;
}

std::shared_ptr<const AudioClip> AudioClip::LoadResource(std::string_view path) {
    // Registers the loader once, on the first call and before the load that needs it.
    [[maybe_unused]] static const bool registered = (Resources::RegisterLoader<AudioClip>(LoadClipFile, {".wav", ".sound"}), true);
    auto clip = Resources::Load<AudioClip>(path);
    if (!clip) Log::Error("Audio clip '{}' is missing from the resources or unreadable", std::string(path));
    return clip;
}

}  // namespace Engine
