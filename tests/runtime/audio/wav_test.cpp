/*
 * Checks WAV reading on files built byte by byte in memory. The Put helpers write little-endian
 * numbers and padded chunks, FormatBody and MakeWav assemble them as a WavShape describes, and the
 * tables alter that shape to get readable and faulty files. Readable ones are compared by
 * channels, length and outer samples, faulty ones by a null clip and the logged error. The last
 * fixture writes one such WAV to a temporary content directory and loads it by resource path.
 */
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>

using namespace Engine;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Low byte first, as RIFF demands; bits above the sixteenth are dropped.
void Put16(Bytes& out, unsigned value) {
    out.push_back(value & 0xff);
    out.push_back((value >> 8) & 0xff);
}
void Put32(Bytes& out, std::uint32_t value) {
    Put16(out, value & 0xffff);
    Put16(out, value >> 16);
}
// Reads exactly four characters, so a short tag needs its trailing space, as in "fmt ".
void PutTag(Bytes& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}
// The size field holds the length without padding, but an odd body gets one zero byte so the next
// chunk starts at an even offset. A body of 3 bytes is stored with size 3 and takes up 4.
void PutChunk(Bytes& out, const char* tag, const Bytes& body) {
    PutTag(out, tag);
    Put32(out, static_cast<std::uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() & 1) out.push_back(0);
}

// The defaults describe mono 16-bit PCM at 8000 Hz, so a test names only what it changes.
// Designated initializers must follow the order of declaration, so reordering these fields breaks
// the tables below.
struct WavShape {
    unsigned format = 1;
    unsigned channels = 1;
    unsigned rate = 8000;
    unsigned bits = 16;
    Bytes data;
    bool extensible = false;
    bool withFormat = true;
    bool withData = true;
    Bytes extraChunk;  // a "LIST" chunk before the data when not empty
};

Bytes FormatBody(const WavShape& shape) {
    Bytes body;
    // 0xFFFE marks the extensible layout, where the real format code moves into the sub-format
    // further down.
    Put16(body, shape.extensible ? 0xFFFE : shape.format);
    Put16(body, shape.channels);
    Put32(body, shape.rate);
    // Bytes per second, then bytes per frame: the defaults give 8000 * 1 * 16 / 8 = 16000 and 2.
    Put32(body, shape.rate * shape.channels * shape.bits / 8);
    Put16(body, shape.channels * shape.bits / 8);
    Put16(body, shape.bits);
    if (shape.extensible) {
        // The size of the extension that follows: 2 + 4 + 2 + 14 = 22 bytes.
        Put16(body, 22);
        Put16(body, shape.bits);
        Put32(body, 0);
        Put16(body, shape.format);  // the sub-format's first two bytes
        for (int i = 0; i < 14; ++i) body.push_back(0);  // the rest of the sub-format
    }
    return body;
}

Bytes MakeWav(const WavShape& shape) {
    Bytes chunks;
    if (shape.withFormat) PutChunk(chunks, "fmt ", FormatBody(shape));
    if (!shape.extraChunk.empty()) PutChunk(chunks, "LIST", shape.extraChunk);
    if (shape.withData) PutChunk(chunks, "data", shape.data);
    Bytes wav;
    PutTag(wav, "RIFF");
    // The RIFF size counts what comes after the field itself, hence 4 more for the "WAVE" tag.
    Put32(wav, static_cast<std::uint32_t>(chunks.size() + 4));
    PutTag(wav, "WAVE");
    wav.insert(wav.end(), chunks.begin(), chunks.end());
    return wav;
}

Bytes Samples16(std::initializer_list<int> values) {
    Bytes out;
    // Negative values keep their two's complement bits: -1234 becomes 0xFB2E and is stored as 2E
    // FB.
    for (int v : values) Put16(out, static_cast<unsigned>(v) & 0xffff);
    return out;
}

// Frames are counted per channel, while first and last refer to the interleaved data: six stereo
// values make 3 frames, and last belongs to the second channel.
struct GoodWav {
    const char* label;
    WavShape shape;
    int channels;
    int frames;
    std::int16_t first;
    std::int16_t last;
};
void PrintTo(const GoodWav& c, std::ostream* out) { *out << c.label; }

class WavReads : public ::testing::TestWithParam<GoodWav> {};

TEST_P(WavReads, SamplesChannelsAndLength) {
    const GoodWav& c = GetParam();
    auto clip = AudioClip::FromWav(MakeWav(c.shape), c.label);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Channels(), c.channels);
    EXPECT_EQ(clip->Samples(), c.frames);
    EXPECT_EQ(clip->Frequency(), static_cast<int>(c.shape.rate));
    EXPECT_FLOAT_EQ(clip->Length(), static_cast<float>(c.frames) / c.shape.rate);
    EXPECT_EQ(clip->Data().front(), c.first);
    EXPECT_EQ(clip->Data().back(), c.last);
}

// 8-bit samples are unsigned around 128 and get widened: 255 becomes 127 << 8 and 0 becomes
// -32768. In the odd stereo row five bytes hold two whole frames, so the 7 is left out. The LIST
// chunk has 3 bytes, so a reader that forgets the padding byte would miss the data chunk.
INSTANTIATE_TEST_SUITE_P(
    Table, WavReads,
    ::testing::Values(
        GoodWav{"mono16", {.data = Samples16({-1234, 0, 32767, 99})}, 1, 4, -1234, 99},
        GoodWav{"stereo16", {.channels = 2, .data = Samples16({1, -1, 2, -2, 3, -3})}, 2, 3, 1, -3},
        GoodWav{"mono8", {.rate = 4000, .bits = 8, .data = {255, 128, 0}}, 1, 3, 127 << 8, -32768},
        GoodWav{"stereo8-odd-padded", {.channels = 2, .bits = 8, .data = {128, 0, 255, 255, 7}}, 2, 2, 0, 127 << 8},
        GoodWav{"extensible", {.data = Samples16({5, 6}), .extensible = true}, 1, 2, 5, 6},
        GoodWav{"list-chunk-skipped", {.data = Samples16({7, 8}), .extraChunk = {1, 2, 3}}, 1, 2, 7, 8}),
    [](const auto& info) {
        std::string name = info.param.label;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

// The error is a fragment that must be logged together with the clip's name.
struct BadWav {
    const char* label;
    Bytes bytes;
    const char* error;
};
void PrintTo(const BadWav& c, std::ostream* out) { *out << c.label; }

class WavFaults : public ::testing::TestWithParam<BadWav> {};

TEST_P(WavFaults, AreLoggedAndGiveNoClip) {
    LogCapture log;
    EXPECT_EQ(AudioClip::FromWav(GetParam().bytes, "bad.wav"), nullptr);
    EXPECT_TRUE(log.HasError({"bad.wav", GetParam().error}));
}

// The "text" row is 12 bytes long, the size of a RIFF header, so it has to be refused for its
// content and not its length. The MakeWav rows each break one thing, so that the matching error is
// the one reported.
INSTANTIATE_TEST_SUITE_P(
    Table, WavFaults,
    ::testing::Values(BadWav{"empty", {}, "not a RIFF/WAVE"},
                      BadWav{"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}, "not a RIFF/WAVE"},
                      BadWav{"no-format", MakeWav({.data = Samples16({1}), .withFormat = false}), "no format chunk"},
                      BadWav{"float", MakeWav({.format = 3, .bits = 32, .data = Bytes(8)}), "compressed (format 3)"},
                      BadWav{"three-channels", MakeWav({.channels = 3, .data = Bytes(6)}), "3 channels"},
                      BadWav{"24-bit", MakeWav({.bits = 24, .data = Bytes(6)}), "24-bit"},
                      BadWav{"no-data", MakeWav({.withData = false}), "no data chunk"}),
    [](const auto& info) {
        std::string name = info.param.label;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

TEST(WavTest, DataCutShortIsReadAsFarAsItGoes) {
    Bytes wav = MakeWav({.data = Samples16({1, 2, 3, 4})});
    // The data chunk's size field still says 8 bytes, though only 5 are left.
    wav.erase(wav.end() - 3, wav.end());  // two of the four samples and half of a third remain
    LogCapture log;
    auto clip = AudioClip::FromWav(wav, "cut.wav");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Samples(), 2);
    EXPECT_TRUE(log.HasWarning({"cut.wav", "ends inside its data"}));
}

class WavFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(content / "Resources" / "Sounds");
        std::ofstream out(content / "Resources" / "Sounds" / "beep.wav", std::ios::binary);
        Bytes wav = MakeWav({.data = Samples16({1, 2, 3, 4})});
        out.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
        Resources::SetContentDir(content.Path());
        // Drops clips cached by earlier tests, so loading really reads the new file. The stream
        // closes when SetUp returns, before the test body runs.
        Resources::ClearCache();
    }
    void TearDown() override {
        // Runs before the content member is destroyed, so Resources no longer points at the
        // directory by then.
        Resources::SetContentDir({});
        Resources::ClearCache();
    }

    TempDir content;
};

TEST_F(WavFileTest, LoadsByResourcePathOnce) {
    AudioClipRef first;
    first.SetPath("Sounds\\beep");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Samples(), 4);
    AudioClipRef second;
    second.SetPath("Sounds/beep.wav");
    EXPECT_TRUE(second);
    AudioClipRef again;
    again.SetPath("Sounds\\beep");
    // Asking for the same path again must give the same clip object, not a second copy. The
    // spelling with a forward slash and extension is only required to load.
    EXPECT_EQ(again.Get(), first.Get());
}

TEST_F(WavFileTest, MissingOrEscapingPathsAreLoggedAndEmpty) {
    LogCapture log;
    AudioClipRef missing;
    missing.SetPath("Sounds/none");
    EXPECT_FALSE(missing);
    AudioClipRef escaping;
    // Resolved, this path would lead to the real beep.wav, so an empty result shows that the ".."
    // was refused and not that the file was missing.
    escaping.SetPath("../Resources/Sounds/beep");
    EXPECT_FALSE(escaping);
    EXPECT_EQ(AudioClip::LoadWav(content / "nothing.wav"), nullptr);
    EXPECT_TRUE(log.HasError({"'Sounds/none' is missing"}));
    EXPECT_TRUE(log.HasError({"refused"}));
    EXPECT_TRUE(log.HasError({"nothing.wav"}));
}

}  // namespace
