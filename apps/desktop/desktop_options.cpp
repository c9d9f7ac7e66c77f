/*
 * Turns the command line into a DesktopOptions, or into an exit code with one line of explanation.
 * CLI11 writes plain strings and flags straight into the options, while numbers and the level end
 * arrive as text in a RawOptions, which Convert checks once parsing has succeeded. The converters
 * return nullopt on success and the finished message otherwise, so the first bad value ends the
 * conversion. Refusals by CLI11 itself are reworded by Explain.
 */
#include "apps/desktop/desktop_options.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <charconv>
#include <limits>

namespace Desktop {
namespace {

constexpr int kMaxWindowSide = 16384;

// The option a CLI11 message is about: its text up to the first colon
// ("--frames: 1 required INT missing").
std::string OptionOf(const std::string& message) {
    // A message without a colon gives an empty name, which makes Explain fall back to the whole
    // message.
    auto colon = message.find(':');
    return colon == std::string::npos ? std::string() : message.substr(0, colon);
}

std::string BadOption(const std::string& option, const std::string& problem) {
    return fmt::format("zombie: {}: {}", option, problem);
}

// The bounds differ in type so that one signature can print both the int ranges and the full
// unsigned range of --seed.
std::string OutOfRange(const std::string& option, const std::string& text, std::int64_t low, std::uint64_t high) {
    return BadOption(option, fmt::format("{} is out of range ({}..{})", text, low, high));
}

// Options are read as text and converted here, so a bad value is explained
// in words rather than in the parser's own codes.
template <class T>
std::optional<std::string> ReadNumber(const std::string& option, const std::string& text, T low, T high, T& out) {
    T value{};
    auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so "12abc" leaves `end` at the
    // 'a' and is refused. On overflow it still consumes all the digits, so a number that is too
    // long counts as whole and is reported as out of range instead.
    bool whole = !text.empty() && end == text.data() + text.size();
    if (!whole || (failure != std::errc() && failure != std::errc::result_out_of_range))
        return BadOption(option, fmt::format("'{}' is not a number", text));
    // An overflow leaves `value` at 0, which would pass the comparisons for --seed, whose lowest
    // value is 0; hence the separate test of `failure`.
    if (failure == std::errc::result_out_of_range || value < low || value > high)
        return OutOfRange(option, text, static_cast<std::int64_t>(low), static_cast<std::uint64_t>(high));
    out = value;
    return std::nullopt;
}

// Empty text means the option was not given, and the default in DesktopOptions then stays.
struct RawOptions {
    std::string frames, seed, width, height, end;
};

std::optional<std::string> ReadLevelEnd(const std::string& text, LevelEnd& out) {
    if (text == "won" || text == "lost") {
        out = text == "won" ? LevelEnd::Won : LevelEnd::Lost;
        return std::nullopt;
    }
    return BadOption("--end", fmt::format("'{}' is neither won nor lost", text));
}

std::optional<std::string> Convert(const RawOptions& raw, DesktopOptions& options) {
    constexpr int kIntMax = std::numeric_limits<int>::max();
    // The lower bound is 1, so an explicit "--frames 0" is refused although 0 is the default that
    // runs until the window closes.
    if (!raw.frames.empty())
        if (auto error = ReadNumber("--frames", raw.frames, 1, kIntMax, options.frames)) return error;
    if (!raw.width.empty())
        if (auto error = ReadNumber("--width", raw.width, 1, kMaxWindowSide, options.width)) return error;
    if (!raw.height.empty())
        if (auto error = ReadNumber("--height", raw.height, 1, kMaxWindowSide, options.height)) return error;
    if (!raw.end.empty())
        if (auto error = ReadLevelEnd(raw.end, options.end)) return error;
    if (!raw.seed.empty()) {
        // Read into a local first because options.seed is an optional, which stays unset without
        // --seed.
        std::uint64_t seed = 0;
        if (auto error = ReadNumber<std::uint64_t>("--seed", raw.seed, 0, std::numeric_limits<std::uint64_t>::max(), seed))
            return error;
        options.seed = seed;
    }
    return std::nullopt;
}

// One line for whatever the parser refused.
std::string Explain(const CLI::ParseError& error, const CLI::App& app) {
    // The stray argument is taken from app.remaining(), not from the message, and only the first
    // one is reported.
    if (dynamic_cast<const CLI::ExtrasError*>(&error)) {
        const auto extras = app.remaining();
        std::string first = extras.empty() ? std::string("?") : extras.front();
        return first.starts_with("-") ? BadOption(first, "unknown option (see --help)")
                                      : fmt::format("zombie: '{}': unexpected argument (see --help)", first);
    }
    std::string option = OptionOf(error.what());
    // "--frames: 1 required INT missing" becomes "zombie: --frames: needs a value".
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) && !option.empty()) return BadOption(option, "needs a value");
    return fmt::format("zombie: {}", error.what());
}

}  // namespace

ParsedOptions ParseOptions(int argc, const char* const* argv) {
    DesktopOptions options;
    RawOptions raw;
    CLI::App app{"zombie: the desktop game"};
    // CLI11 keeps references to the bound variables and writes to them during parse, so `options`
    // and `raw` have to outlive that call.
    app.add_option("--scene", options.scene, "Scene to start in (default: the first of the scene list)");
    app.add_option("--end", raw.end, "won or lost: end the level as soon as it runs, as its win or its loss would");
    app.add_option("--screenshot", options.screenshot, "Write a PNG of the window after --frames frames (default 1), then exit");
    app.add_option("--frames", raw.frames, "Frames to run, then exit (default: until the window closes)");
    app.add_option("--data-dir", options.dataDir, "Folder of the saved preferences (default: the user's data folder)");
    app.add_option("--seed", raw.seed, "Seed of the game's random numbers");
    app.add_option("--width", raw.width, "Window width in pixels (default 1280)");
    app.add_option("--height", raw.height, "Window height in pixels (default 720)");
    app.add_flag("--fullscreen", options.fullscreen, "Start full screen and keep that choice (F11 or Alt+Enter toggle it)");
    app.add_flag("--hidden", options.hidden, "Never show the window: the game idles as when minimised (to measure that)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return {std::nullopt, app.exit(help), {}};
    } catch (const CLI::ParseError& error) {
        return {std::nullopt, kExitBadOption, Explain(error, app)};
    }
    if (auto error = Convert(raw, options)) return {std::nullopt, kExitBadOption, *error};
    // The frame loop takes its screenshot on reaching the frame count, which a count of 0 would
    // never let it do. An explicit --frames is kept.
    if (!options.screenshot.empty() && options.frames == 0) options.frames = 1;
    return {options, 0, {}};
}

}  // namespace Desktop
