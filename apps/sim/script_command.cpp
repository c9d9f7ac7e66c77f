#include "apps/sim/script_command.h"
#include "platform/engine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>

namespace {

std::map<std::string, SimCommand, std::less<>>& Commands() {
    static std::map<std::string, SimCommand, std::less<>> commands;
    return commands;
}

}  // namespace

std::string ScriptLine::Rest(std::size_t argument) const {
    // Skip `argument` words and the blanks after each.
    std::size_t position = 0;
    for (std::size_t i = 0; i < argument && position < text.size(); ++i) {
        position = text.find_first_not_of(" \t", position);
        position = text.find_first_of(" \t", position);
        if (position == std::string::npos) return {};
        position = text.find_first_not_of(" \t", position);
        if (position == std::string::npos) return {};
    }
    return text.substr(position);
}

void SimCommands::Register(SimCommand command) {
    std::string name = command.name;
    Commands()[name] = std::move(command);
}

const SimCommand* SimCommands::Find(std::string_view name) {
    auto found = Commands().find(name);
    return found == Commands().end() ? nullptr : &found->second;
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
