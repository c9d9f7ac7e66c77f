// RIFF/WAVE reading: the chunks are walked in order, "fmt " and "data" are
// kept and the rest (lists, cue points, ...) skipped.

#include "platform/audio/audio_clip.h"
#include "platform/log.h"

#include <cstring>
#include <optional>

namespace Engine {
namespace {

// Turns the bytes of a WAV file into an AudioClip of 16-bit samples, or logs why it cannot and
// returns null. FromWav checks the outer header, Walk finds the format and data chunks,
// Unsupported turns down what cannot be decoded and DecodeSamples converts the rest. Decoding
// waits until the walk is over, so the two chunks may come in either order. Until then the data is
// a view into the caller's bytes, which must stay in place for the length of the call.
constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatExtensible = 0xFFFE;

std::uint16_t U16(const std::uint8_t* at) { return static_cast<std::uint16_t>(at[0] | (at[1] << 8)); }
// Each byte is widened before shifting, since a high byte moved 24 places could overflow a signed
// int.
std::uint32_t U32(const std::uint8_t* at) {
    return static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8) |
           (static_cast<std::uint32_t>(at[2]) << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
}
bool Tag(const std::uint8_t* at, const char* tag) { return std::memcmp(at, tag, 4) == 0; }

struct Format {
    std::uint16_t code = 0;
    int channels = 0;
    int frequency = 0;
    int bits = 0;
};

struct Chunks {
    std::optional<Format> format;
    std::span<const std::uint8_t> data;
    // Tells an empty data chunk, which gives a clip without samples, from no data chunk at all.
    bool hasData = false;
    bool truncated = false;
};

// Needs at least 16 bytes, which Walk checks before calling.
Format ReadFormat(std::span<const std::uint8_t> chunk) {
    Format format{U16(&chunk[0]), U16(&chunk[2]), static_cast<int>(U32(&chunk[4])), U16(&chunk[14])};
    // The extensible header carries the real format in its sub-format's first two bytes.
    if (format.code == FormatExtensible && chunk.size() >= 26) format.code = U16(&chunk[24]);
    return format;
}

Chunks Walk(std::span<const std::uint8_t> bytes) {
    Chunks found;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint8_t* header = &bytes[at];
        std::size_t size = U32(header + 4);
        // The loop condition guarantees the 8 header bytes, so this cannot go below zero; a
        // declared size past the end is cut down to what is there.
        std::size_t available = bytes.size() - (at + 8);
        std::span<const std::uint8_t> body = bytes.subspan(at + 8, std::min(size, available));
        if (Tag(header, "fmt ") && body.size() >= 16) found.format = ReadFormat(body);
        if (Tag(header, "data")) {
            found.data = body;
            found.hasData = true;
            found.truncated = size > available;
        }
        // A size of 5 moves on by 14: 8 for the header, 5 for the body and one pad byte.
        at += 8 + size + (size & 1);  // chunks are padded to even sizes
    }
    return found;
}

// Why the format cannot be read, or empty.
std::string Unsupported(const Format& format) {
    if (format.code != FormatPcm) return fmt::format("is compressed (format {}); only PCM is read", format.code);
    if (format.channels != 1 && format.channels != 2)
        return fmt::format("has {} channels; only mono and stereo are read", format.channels);
    if (format.bits != 8 && format.bits != 16)
        return fmt::format("has {}-bit samples; only 8- and 16-bit are read", format.bits);
    // A stored rate above the int range turns negative in ReadFormat and is refused here too.
    if (format.frequency <= 0) return "has no sample rate";
    return {};
}

std::vector<std::int16_t> DecodeSamples(std::span<const std::uint8_t> data, int bits) {
    std::vector<std::int16_t> samples;
    if (bits == 8) {
        // 8-bit WAV samples are unsigned around 128.
        samples.reserve(data.size());
        // 128 becomes 0, 0 becomes -32768 and 255 becomes 32512.
        for (std::uint8_t byte : data) samples.push_back(static_cast<std::int16_t>((byte - 128) << 8));
    } else {
        samples.reserve(data.size() / 2);
        for (std::size_t i = 0; i + 1 < data.size(); i += 2) samples.push_back(static_cast<std::int16_t>(U16(&data[i])));
    }
    return samples;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromWav(std::span<const std::uint8_t> bytes, std::string name) {
    auto fail = [&](std::string_view why) {
        Log::Error("Audio clip {} {}", name, std::string(why));
        return nullptr;
    };
    if (bytes.size() < 12 || !Tag(&bytes[0], "RIFF") || !Tag(&bytes[8], "WAVE")) return fail("is not a RIFF/WAVE file");
    Chunks chunks = Walk(bytes);
    if (!chunks.format) return fail("has no format chunk");
    if (std::string why = Unsupported(*chunks.format); !why.empty()) return fail(why);
    if (!chunks.hasData) return fail("has no data chunk");
    // Truncation is only a warning: the samples that are present still make a clip.
    if (chunks.truncated) Log::Warning("Audio clip {} ends inside its data; read as far as it goes", name);
    return std::make_shared<AudioClip>(std::move(name), chunks.format->channels, chunks.format->frequency,
                                       DecodeSamples(chunks.data, chunks.format->bits));
}

}  // namespace Engine
