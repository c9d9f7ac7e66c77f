/*
 * Splits script text into words and keeps the table in which commands are looked up.
 * ParseScriptLine drops comments and quotes but records where each word began, which lets Rest
 * hand back the raw tail of a line. Registrations fill one table for the whole process, and Find
 * and All read from it.
 */
#include "apps/sim/script_command.h"
#include "platform/engine.h"

#include "platform/engine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>

namespace {

// Built on first use, because a namespace-scope registration in another source file may run before
// this file's own statics are ready. std::less<> lets Find search by string_view without making a
// string.
std::map<std::string, SimCommand, std::less<>>& Commands() {
    static std::map<std::string, SimCommand, std::less<>> commands;
    return commands;
}

}  // namespace

// For `say "a b" c` the starts are 0, 4 and 10, so Rest(1) gives `"a b" c` with its quotes and
// Rest(2) gives `c`.
std::string ScriptLine::Rest(std::size_t argument) const {
    if (argument >= words.size()) return {};
    if (argument + 1 == words.size()) return words[argument];
    return text.substr(starts[argument]);
}

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Reads one word from `at`, past its closing quote; false when a quote is left open.
bool ReadWord(std::string_view raw, std::size_t& at, std::string& word) {
    bool quoted = false;
    for (; at < raw.size(); ++at) {
        char c = raw[at];
        if (!quoted && (IsBlank(c) || c == '#')) return true;
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted && c == '\\' && at + 1 < raw.size() && (raw[at + 1] == '"' || raw[at + 1] == '\\')) {
            word += raw[++at];
        } else {
            word += c;
        }
    }
    return !quoted;
}

}  // namespace

// '#' outside quotes starts a comment.
std::optional<ScriptLine> ParseScriptLine(int number, std::string_view raw) {
    ScriptLine line;
    line.number = number;
    std::size_t begin = std::string_view::npos, end = 0;
    for (std::size_t at = 0; at < raw.size() && raw[at] != '#';) {
        if (IsBlank(raw[at])) {
            ++at;
            continue;
        }
        if (begin == std::string_view::npos) begin = at;
        // Offsets count from the first word, not from raw, because text is cut there too: `  click
        // "A B" # x` gives starts 0 and 6 and the text `click "A B"`.
        line.starts.push_back(at - begin);
        std::string word;
        if (!ReadWord(raw, at, word)) return std::nullopt;
        line.words.push_back(std::move(word));
        end = at;
    }
    if (begin != std::string_view::npos) line.text = std::string(raw.substr(begin, end - begin));
    return line;
}

void SimCommands::Register(SimCommand command) {
    std::string name = command.name;
    // A later command of the same name replaces the earlier one.
    Commands()[name] = std::move(command);
}

const SimCommand* SimCommands::Find(std::string_view name) {
    auto found = Commands().find(name);
    return found == Commands().end() ? nullptr : &found->second;
}

std::vector<const SimCommand*> SimCommands::All() {
    std::vector<const SimCommand*> all;
    for (const auto& [name, command] : Commands()) all.push_back(&command);
    return all;
}

std::optional<long> ParseLong(std::string_view text) {
    long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(std::string_view text) {
    std::string copy(text);
    char* end = nullptr;
    float value = std::strtof(copy.c_str(), &end);
    if (copy.empty() || end != copy.c_str() + copy.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<long> SecondsToFrames(float seconds, float dt) {
    constexpr double kMostFrames = 1e9;  // about six months of frames at 60 a second
    // Rounded because dt is a float: 0.5 s at 1/60 divides to just under 30, which a plain cast
    // would cut to 29.
    double frames = std::round(static_cast<double>(seconds) / dt);
    if (!std::isfinite(frames) || frames < 0 || frames > kMostFrames) return std::nullopt;
    return static_cast<long>(frames);
}

Engine::GameObject* FindObjectByPath(const std::string& path) {
    std::size_t slash = path.find('/');
    Engine::GameObject* root = Engine::GameObject::Find(path.substr(0, slash), true);
    if (!root || slash == std::string::npos) return root;
    Engine::Transform* found = root->GetTransform().Find(path.substr(slash + 1));
    return found ? &found->GetGameObject() : nullptr;
}
