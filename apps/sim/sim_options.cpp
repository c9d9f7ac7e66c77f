/*
 * Turns the command line into SimOptions and builds the help texts. CLI11 only sorts the words
 * into raw strings; the Read functions then convert them, so that each problem is worded here and
 * reported as one line. ParseSimOptions goes from parser errors to help, then leftover words, then
 * values, and stops at the first that ends the run. One option table feeds the parser, the list of
 * known names and the usage text.
 */
#include "apps/sim/sim_options.h"

#include "apps/sim/script_command.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <ostream>

namespace {

// These strings are only shown or matched, not applied: a changed default in SimOptions needs its
// fallback text changed as well.
struct OptionSpec {
    const char* name;
    const char* value;
    const char* about;
    const char* fallback;  // what holds without the option
};

constexpr std::array<OptionSpec, 6> kOptions{{
    {"--data-dir", "DIR", "folder of the saved preferences", "$XDG_DATA_HOME/zombie-shooter, else ~/.local/share/zombie-shooter"},
    {"--seed", "N", "seed of the game's random numbers, a whole number >= 0", "1"},
    {"--dt", "SECONDS", "time step of one frame, above 0 and at most 1", "1/60"},
    {"--scene", "NAME", "scene to open first", "the first of content/Scenes/SceneList.json"},
    {"--frames", "N", "frames to run without a script, then exit", "none"},
    {"--script", "FILE|-", "script of one command per line, - for standard input",
     "standard input when it is not a terminal and --frames is not given"},
}};
// Indexes both kOptions and the parsed values, so the order must match the table above: a row
// moved there without its name here would read another option's text.
enum Option { kDataDir, kSeed, kDt, kScene, kFrames, kScript };

// A problem with one option's value, or none.
using Problem = std::optional<std::string>;

// The whole text must be used up, so "12x" is no number. Infinity passes, which lets the callers
// answer "inf" with their range message instead of "not a number".
std::optional<double> ParseNumber(const std::string& text) {
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || std::isnan(value)) return std::nullopt;
    return value;
}

Problem ReadSeed(const std::string& text, std::uint64_t& seed) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (error == std::errc() && end == text.data() + text.size()) return std::nullopt;
    // Picks the message: "abc" is not a number, while "-1" and "1.5" are numbers that from_chars
    // did not take as a whole unsigned value.
    if (!ParseNumber(text)) return "not a number";
    return "must be a whole number from 0 to 18446744073709551615";
}

// A step past 1 s, or one so small or large it is not a finite float, could
// never be simulated sensibly.
Problem ReadDt(const std::string& text, float& dt) {
    auto value = ParseNumber(text);
    if (!value) return "not a number";
    // The second test is made after narrowing: 1e-60 is above 0 as a double but becomes 0 as a
    // float, which would leave frames without any time. Writing the first test as a negated range
    // also refuses whatever fails to compare.
    if (!(*value > 0 && *value <= 1) || !(static_cast<float>(*value) > 0)) return "must be seconds above 0 and at most 1";
    dt = static_cast<float>(*value);
    return std::nullopt;
}

Problem ReadFrames(const std::string& text, std::optional<long>& frames) {
    auto whole = ParseLong(text);
    if (whole && *whole >= 0) {
        frames = *whole;
        return std::nullopt;
    }
    // "-5" and "1e3" both get past this line to the whole-number message; "ten" does not.
    if (!ParseNumber(text)) return "not a number";
    return "must be a whole number >= 0";
}

std::string KnownOptions() {
    std::string names;
    for (const OptionSpec& option : kOptions) names += std::string(option.name) + ", ";
    return names + "--autopilot, --help";
}

// The first word the parser left over: an unknown option or a stray argument.
Problem Leftover(const std::vector<std::string>& remaining, std::string& word) {
    if (remaining.empty()) return std::nullopt;
    word = remaining.front();
    if (word.starts_with("-")) return "unknown option (options: " + KnownOptions() + ")";
    return "unexpected argument (options take their value after the name, as --scene NAME)";
}

// CLI11 names the option first in what it reports: "--seed: 1 required TEXT missing".
std::string MissingValueLine(const CLI::ParseError& error) {
    std::string what = error.what();
    std::size_t colon = what.find(':');
    if (colon == std::string::npos) return "zombie-sim: " + what;
    // Keeps only the option's name, so the example above becomes "zombie-sim: --seed: needs a
    // value".
    return "zombie-sim: " + what.substr(0, colon) + ": needs a value";
}

}  // namespace

std::optional<int> ParseSimOptions(int argc, char** argv, SimOptions& options, std::ostream& out, std::ostream& err) {
    CLI::App app{"zombie-sim"};
    // Removes CLI11's built-in help, so that the -h flag added below can print SimUsage with the
    // script commands.
    app.set_help_flag();
    // Unknown words are collected instead of thrown as an error; Leftover words the message for
    // them.
    app.allow_extras();
    bool help = false;
    app.add_flag("-h,--help", help);
    app.add_flag("--autopilot", options.autopilot);
    std::array<std::string, kOptions.size()> values;
    // An option given twice keeps its last value: `--seed 1 --seed 2` runs with 2.
    for (std::size_t i = 0; i < kOptions.size(); ++i)
        app.add_option(kOptions[i].name, values[i])->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ArgumentMismatch& error) {
        // ArgumentMismatch derives from ParseError, so its handler has to stand before the general
        // one to be reached.
        err << MissingValueLine(error) << "\n";
        return 2;
    } catch (const CLI::ParseError& error) {
        err << "zombie-sim: " << error.what() << "\n";
        return 2;
    }
    // Comes before the checks below, so --help wins over a stray word or a bad value and still
    // exits with 0.
    if (help) {
        out << SimUsage();
        return 0;
    }
    // Tells an absent option from one given an empty value: the absent one keeps the default in
    // options, the empty one is reported as not a number.
    auto given = [&](Option option) { return app.count(kOptions[option].name) > 0; };
    auto report = [&](const std::string& name, const Problem& problem) {
        if (problem) err << "zombie-sim: " << name << ": " << *problem << "\n";
        return problem.has_value();
    };
    std::string word;
    // report takes the name by reference, so it prints the word that Leftover stores while the
    // arguments are evaluated.
    if (report(word, Leftover(app.remaining(), word))) return 2;
    options.dataDir = values[kDataDir];
    options.scene = values[kScene];
    options.script = values[kScript];
    if (given(kSeed) && report("--seed", ReadSeed(values[kSeed], options.seed))) return 2;
    if (given(kDt) && report("--dt", ReadDt(values[kDt], options.dt))) return 2;
    if (given(kFrames) && report("--frames", ReadFrames(values[kFrames], options.frames))) return 2;
    return std::nullopt;
}

std::string SimOptionsUsage() {
    std::string usage = "zombie-sim: runs the game without a window, a fixed time step per frame\n\nOptions:\n";
    for (const OptionSpec& option : kOptions)
        usage += fmt::format("  {:<20} {} (default: {})\n", std::string(option.name) + " " + option.value, option.about,
                             option.fallback);
    usage += fmt::format("  {:<20} {}\n", "--autopilot",
                         "the autopilot plays; without --frames or --script the run ends with the first level");
    usage += fmt::format("  {:<20} {}\n", "-h, --help", "prints this help and the script commands");
    return usage;
}

std::string SimUsage() {
    std::string usage = SimOptionsUsage();
    usage += "\nScript commands (one a line, '#' starts a comment, \"quoted words\" may hold blanks):\n";
    for (const SimCommand* command : SimCommands::All()) {
        std::string call = command->usage.empty() ? command->name : command->name + " " + command->usage;
        constexpr std::size_t kColumn = 34;  // a longer call puts its summary on the next line
        // The added blanks are the 2 of the indent plus the 34 of the column, so the summary on
        // the next line starts where the others do. The format adds no padding of its own, as the
        // text is already wider than 34.
        if (call.size() > kColumn) call += "\n" + std::string(kColumn + 2, ' ');
        usage += fmt::format("  {:<34} {}\n", call, command->summary);
    }
    return usage;
}
