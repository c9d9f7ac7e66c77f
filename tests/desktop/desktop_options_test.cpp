/*
 * Checks that command-line arguments become either a filled set of options or one line of error
 * text with an exit code. Parse puts a program name in front of the arguments, as a real argv has,
 * and calls ParseOptions. Good input is compared field by field, and each kind of bad input by its
 * exact message.
 */
#include "apps/desktop/desktop_options.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

using Desktop::ParseOptions;

Desktop::ParsedOptions Parse(std::initializer_list<const char*> arguments) {
    std::vector<const char*> argv{"zombie"};
    argv.insert(argv.end(), arguments);
    return ParseOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(DesktopOptionsTest, GoodOptionsAreRead) {
    // The seed is the largest unsigned 64-bit value, so reading it through a signed or narrower
    // type would fail here.
    auto parsed = Parse({"--scene", "Sandbox", "--end", "lost", "--frames", "30", "--width", "800", "--height", "450", "--seed",
                         "18446744073709551615", "--fullscreen"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->scene, "Sandbox");
    EXPECT_EQ(parsed.options->frames, 30);
    EXPECT_EQ(parsed.options->width, 800);
    EXPECT_EQ(parsed.options->height, 450);
    EXPECT_EQ(parsed.options->seed, 18446744073709551615u);
    EXPECT_TRUE(parsed.options->fullscreen);
    EXPECT_FALSE(parsed.options->hidden);
    EXPECT_EQ(parsed.options->end, Desktop::LevelEnd::Lost);
    EXPECT_EQ(Parse({"--end", "won"}).options->end, Desktop::LevelEnd::Won);
    // With no arguments at all the options are still valid and hold their defaults.
    EXPECT_EQ(Parse({}).options->end, Desktop::LevelEnd::None);
    EXPECT_EQ(Parse({"--screenshot", "x.png"}).options->frames, 1);  // a screenshot alone takes one frame
}

// Every refusal is exit code 2 and one line in words, never the parser's own codes.
TEST(DesktopOptionsTest, BadOptionsAndValuesAreOneClearLine) {
    struct Case {
        std::vector<const char*> arguments;
        const char* line;
    };
    // The whole text must be a number, so "12x" is refused and not read as 12. A number too large
    // for an int, such as 99999999999, is still reported as out of range and printed as typed. The
    // seed is unsigned, so "-1" is no number there, while "-5" as a height is a number below the
    // range. The words for --end are matched with their case.
    const Case cases[] = {
        {{"--frames", "abc"}, "zombie: --frames: 'abc' is not a number"},
        {{"--frames", "12x"}, "zombie: --frames: '12x' is not a number"},
        {{"--frames", "0"}, "zombie: --frames: 0 is out of range (1..2147483647)"},
        {{"--frames", "99999999999"}, "zombie: --frames: 99999999999 is out of range (1..2147483647)"},
        {{"--width", "0"}, "zombie: --width: 0 is out of range (1..16384)"},
        {{"--height", "-5"}, "zombie: --height: -5 is out of range (1..16384)"},
        {{"--seed", "-1"}, "zombie: --seed: '-1' is not a number"},
        {{"--frames"}, "zombie: --frames: needs a value"},
        {{"--end", "draw"}, "zombie: --end: 'draw' is neither won nor lost"},
        {{"--end", "Won"}, "zombie: --end: 'Won' is neither won nor lost"},
        {{"--bogus"}, "zombie: --bogus: unknown option (see --help)"},
        {{"Sandbox"}, "zombie: 'Sandbox': unexpected argument (see --help)"},
    };
    for (const Case& c : cases) {
        // The row holds a vector, which Parse cannot take, so the argument list is built here in
        // the same way.
        std::vector<const char*> argv{"zombie"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        auto parsed = ParseOptions(static_cast<int>(argv.size()), argv.data());
        // A refusal leaves the options empty, so a caller has to test them before reading a field.
        EXPECT_FALSE(parsed.options) << c.line;
        EXPECT_EQ(parsed.exitCode, Desktop::kExitBadOption) << c.line;
        EXPECT_EQ(parsed.error, c.line);
    }
}

}  // namespace
