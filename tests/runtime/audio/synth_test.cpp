/*
 * Checks how JSON sound recipes are parsed and rendered to samples, and how .sound files become
 * clips. Most tests send a recipe through Parse and Synth::Render, then measure the result by
 * length, peak or zero crossings, so no reference audio is needed. Others look at refused recipes,
 * at numbers brought into range and at loading through Resources. The last test redirects the
 * content directory for the whole process and has to set it back.
 */
#include "platform/audio.h"
#include "platform/audio/synth.h"
#include "platform/resources.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

using namespace Engine;

namespace {

// For recipes that should be accepted. A refusal fails the test with the parser's message, yet an
// empty recipe is returned so the test can run on; tests that expect a refusal call ParseRecipe
// themselves.
Synth::Recipe Parse(std::string_view json) {
    std::string error;
    auto recipe = Synth::ParseRecipe(json, "test", error);
    EXPECT_TRUE(recipe) << error;
    return recipe.value_or(Synth::Recipe{});
}

// The largest distance from zero on either side; an empty buffer gives 0.
float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Counts moves from below zero to zero or above, which a sine makes once per cycle, so over one
// second the count is close to the pitch in hertz.
int RisingZeroCrossings(const std::vector<float>& samples) {
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) crossings += samples[i - 1] < 0 && samples[i] >= 0;
    return crossings;
}

}  // namespace

TEST(SynthTest, ASineLayerSoundsAtItsPitchForItsEnvelope) {
    // Attack, hold and decay add up to 0.01 + 0.99 + 0 = 1 second. The tolerance of 2 crossings
    // allows for incomplete cycles at the two ends.
    const auto samples = Synth::Render(Parse(R"({"layers": [{"pitch": 440, "attack": 0.01, "hold": 0.99, "decay": 0}]})"));
    EXPECT_NEAR(static_cast<float>(samples.size()) / 44100.0f, 1.0f, 0.001f);
    EXPECT_NEAR(RisingZeroCrossings(samples), 440, 2);
    EXPECT_GT(Peak(samples), 0.9f);
}

TEST(SynthTest, TheSameRecipeRendersTheSameSamplesAndTheSeedChangesNoise) {
    constexpr std::string_view noise = R"({"layers": [{"wave": "noise", "decay": 0.1}], "seed": 3})";
    EXPECT_EQ(Synth::Render(Parse(noise)), Synth::Render(Parse(noise)));
    // Differs from the recipe above in its seed alone.
    EXPECT_NE(Synth::Render(Parse(noise)),
              Synth::Render(Parse(R"({"layers": [{"wave": "noise", "decay": 0.1}], "seed": 4})")));
}

TEST(SynthTest, ALoopIsExactlyItsBeatsLongAndWrapsItsTailToTheStart) {
    // One note on the last beat rings past the end: its tail must reach the start.
    const auto samples = Synth::Render(Parse(R"({"tempo": 60, "beats": 2, "loop": true,
        "voices": [{"instrument": {"decay": 1.5}, "notes": [[1.5, 0.25, 69]]}]})"));
    // Two beats at tempo 60 last 2 s, or 88200 samples. ASSERT, because the next line slices the
    // buffer.
    ASSERT_EQ(samples.size(), 2u * 44100u);
    // The first 4410 samples are 0.1 s. The only note starts at beat 1.5, so sound here can only
    // be its tail carried round from the end.
    EXPECT_GT(Peak({samples.begin(), samples.begin() + 4410}), 0.05f);
}

TEST(SynthTest, LoudLayersAreScaledDownNotClipped) {
    const auto samples = Synth::Render(Parse(R"({"layers": [{"pitch": 100, "gain": 4}, {"pitch": 100, "gain": 4}]})"));
    // Two equal layers of gain 4 could add up to 8. The upper bound demands that the mix is
    // brought below full scale, the lower one that it isn't turned down too far.
    EXPECT_LE(Peak(samples), 0.981f);
    EXPECT_GT(Peak(samples), 0.9f);
}

TEST(SynthTest, RecipesOfTheWrongShapeAreRefusedWithTheFault) {
    struct Case {
        std::string_view json, fault;
    };
    // The fault is a fragment looked for in the error text. The misspelt "pich" is deliberate: an
    // unknown setting must be refused, not ignored.
    const Case cases[] = {
        {R"([1, 2])", "the recipe must be an object"},
        {R"({"layers": {}})", "\"layers\" must be a list"},
        {R"({"layers": [{"wave": "sawtooth"}]})", "'sawtooth' is not one of"},
        {R"({"layers": [{"gain": "loud"}]})", "\"gain\" must be a number"},
        {R"({"layers": [{"pich": 440}]})", "unknown setting \"pich\""},
        {R"({"voices": [{"notes": [[0, 1]]}]})", "a note must be"},
        {R"({"loop": 1})", "\"loop\" must be true or false"},
        {R"({"layers": [)", "parse error"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Synth::ParseRecipe(c.json, "test", error)) << c.json;
        EXPECT_NE(error.find(c.fault), std::string::npos) << c.json << " gave: " << error;
    }
}

TEST(SynthTest, NumbersOutOfRangeAreBroughtIntoRangeWithAWarning) {
    LogCapture log;
    // A pitch list sets the start and the end, and each is limited on its own: -5 becomes 0 and
    // 30000 becomes 20000.
    const Synth::Recipe recipe = Parse(R"({"layers": [{"decay": 1e9, "pitch": [-5, 30000]}], "tempo": 0})");
    EXPECT_FLOAT_EQ(recipe.layers[0].decay, Synth::kMaxSeconds);
    EXPECT_FLOAT_EQ(recipe.layers[0].pitchFrom, 0);
    EXPECT_FLOAT_EQ(recipe.layers[0].pitchTo, 20000);
    EXPECT_FLOAT_EQ(recipe.tempo, 20);
    EXPECT_TRUE(log.HasWarning({"Sound 'test'", "\"decay\""}));
    EXPECT_TRUE(log.HasWarning({"\"tempo\""}));
    // The limit on decay matters here: it keeps the rendered buffer bounded whatever number the
    // recipe asks for.
    EXPECT_LE(Synth::Render(recipe).size(), static_cast<std::size_t>(Synth::kMaxSeconds * 44100));
}

TEST(SynthTest, EveryShippedSoundLoadsAsAClipThatIsHeardAndNotClipped) {
    int sounds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Resources::Root() / "Sounds")) {
        if (entry.path().extension() != ".sound") continue;
        ++sounds;
        // A new capture for each sound, so a warning is blamed on the file that caused it.
        LogCapture log;
        const std::string path = "Sounds/" + entry.path().stem().string();
        AudioClipPtr clip = AudioClip::LoadResource(path);
        ASSERT_TRUE(clip) << path;
        // The message is evaluated only if the check fails, which means there is a warning for
        // front() to return.
        EXPECT_TRUE(log.Warnings().empty()) << path << ": " << log.Warnings().front();
        EXPECT_GT(clip->Length(), 0.01f) << path;
        const auto& data = clip->Data();
        // Compares by magnitude, so a deep negative sample counts as the peak too. std::abs works
        // on the promoted int, so -32768 gives 32768 without overflow.
        const int peak = std::abs(*std::max_element(data.begin(), data.end(),
            [](std::int16_t a, std::int16_t b) { return std::abs(a) < std::abs(b); }));
        EXPECT_GT(peak, 3000) << path << " is nearly silent";
        EXPECT_LT(peak, 32767) << path;
    }
    // Without this, a folder with no sounds would pass unnoticed.
    EXPECT_GT(sounds, 0);
}

TEST(SynthTest, AnUnreadableRecipeIsAMissingClipWithAnError) {
    LogCapture log;
    // A recipe file that is broken must not take the game down: the clip is none.
    const auto dir = std::filesystem::temp_directory_path() / "zs-synth-test" / "Resources" / "Sounds";
    std::filesystem::create_directories(dir);
    { std::FILE* f = std::fopen((dir / "Broken.sound").c_str(), "w"); std::fputs("{\"layers\": 5}", f); std::fclose(f); }
    // The content directory is the parent of "Resources", two levels above the Sounds folder.
    Resources::SetContentDir(dir.parent_path().parent_path());
    EXPECT_FALSE(AudioClip::LoadResource("Sounds/Broken"));
    // Restored for the tests that follow. The check before it is an EXPECT, so a failure there
    // doesn't skip this line.
    Resources::SetContentDir({});
    EXPECT_TRUE(log.HasError({"Sound recipe", "Broken.sound", "\"layers\" must be a list"}));
}
