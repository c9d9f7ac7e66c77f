#include "platform/audio/audio_clip.h"

#include "platform/log.h"
#include "runtime/common/resource_file.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace Engine {

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<std::int16_t> samples)
    : _name(std::move(name)), _channels(std::max(channels, 1)), _frequency(std::max(frequency, 1)),
      _data(std::move(samples)) {
    if (channels < 1 || frequency < 1)
        Log::Error("Audio clip {} has {} channels at {} Hz; raised to at least 1", _name, channels, frequency);
    _frames = static_cast<int>(_data.size() / static_cast<std::size_t>(_channels));
    _data.resize(static_cast<std::size_t>(_frames) * static_cast<std::size_t>(_channels));
}

std::shared_ptr<const AudioClip> AudioClip::LoadWav(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Audio clip {} cannot be opened", file.string());
        return nullptr;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromWav(bytes, file.string());
}

std::shared_ptr<const AudioClip> AudioClip::LoadResource(std::string_view path) {
    static ResourceCache<AudioClip> cache;
    return cache.Load(path, ".wav", "Audio clip", [](const std::filesystem::path& file) { return LoadWav(file); });
}

}  // namespace Engine
