#pragma once
// Sound data: 16-bit samples, interleaved when stereo, kept in memory for
// the desktop mixer. Clips load from PCM WAV files (8- or 16-bit, mono or
// stereo) or from sound recipes (".sound", see synth.h); settings name them
// by resource path: "Sounds/zombie_growl".

#include "platform/asset_ref.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AudioClip {
public:
    // Channels and frequency below 1 are raised to 1 (logged); a trailing
    // partial frame is dropped.
    AudioClip(std::string name, int channels, int frequency, std::vector<std::int16_t> samples);

    const std::string& Name() const { return _name; }
    int Channels() const { return _channels; }
    int Frequency() const { return _frequency; }   // frames per second
    int Samples() const { return _frames; }        // frames (one sample per channel each)
    float Length() const { return static_cast<float>(_frames) / static_cast<float>(_frequency); }
    const std::vector<std::int16_t>& Data() const { return _data; }

    // None and an error log naming the clip when the bytes are not a WAV
    // this reads; a data chunk cut short is read as far as it goes (logged).
    static std::shared_ptr<AudioClip> FromWav(std::span<const std::uint8_t> bytes, std::string name);
    static std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& file);
    // A clip through the resources (".wav" or ".sound" may be left off), cached there;
    // none and an error log when it is missing or unreadable.
    static std::shared_ptr<const AudioClip> LoadResource(std::string_view path);

private:
    std::string _name;
    int _channels;
    int _frequency;
    int _frames = 0;
    std::vector<std::int16_t> _data;
};

using AudioClipRef = AssetRef<AudioClip>;
using AudioClipPtr = AudioClipRef::Pointer;

}  // namespace Engine
