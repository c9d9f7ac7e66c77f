// The running level in scripts, through the scene's level manager:
//   level                       prints its state, one "level FIELD VALUE" line
//                               each: IsLevelStarted, IsLevelFinished,
//                               IsLevelPaused, SecondsRunning, in a zombie
//                               level CheckpointsReached, Checkpoints (the
//                               route's length), ZombiesAlive and ZombiesKilled
//                               (over every wave manager), ZombiesEscaped (into
//                               every escape zone), ArrowTarget (the shown
//                               checkpoint the arrow points to, "none" once the
//                               route is done), then Number (of the current
//                               level, "none" without one), TimeScale
//   level start                 starts the level
//   level pause [SCALE]         the pause button's pause (time scale 0, pause
//                               window); with SCALE that time scale and no window
//   level resume                resumes
//   level gameover won|lost [DELAY]
//                               game over; the screen opens DELAY scaled seconds
//                               later (default: the manager's own delay)

#include "apps/sim/script_command.h"
#include "combat/level_rules/level_logic.h"
#include "combat/level_rules/npc_escape_point.h"
#include "platform/engine/objects.h"
#include "platform/kit/kit_wave_manager.h"
#include "platform/engine/time.h"
#include "structure/levels/level_manager.h"
#include "structure/levels/object_model/level.h"

#include <fmt/format.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <variant>

namespace {

using Keelwork::GameStructure::Levels::LevelManager;

constexpr const char* kUsage = "[start | pause [SCALE] | resume | gameover won|lost [DELAY]]";

// The checkpoint the arrow leads to: the current one, while the arrow is on
// and that checkpoint is shown.
std::string ArrowTarget(const LevelLogic& route) {
    const auto index = static_cast<std::size_t>(route.currentWaypoint);
    if (!route.ShowWaypointArrow || route.currentWaypoint < 0 || index >= route.PlayerWaypoints.size()) return "none";
    const Engine::GameObject* checkpoint = route.PlayerWaypoints[index].Get();
    return checkpoint && checkpoint->ActiveInHierarchy() ? checkpoint->Name() : "none";
}

void PrintState(std::ostream& out, const LevelManager& manager) {
    auto line = [&out](std::string_view field, const std::string& value) {
        out << "level " << field << ' ' << value << '\n';
    };
    auto flag = [](bool value) { return std::string(value ? "1" : "0"); };
    const auto* level = LevelManager::Level();
    line("IsLevelStarted", flag(manager.IsLevelStarted));
    line("IsLevelFinished", flag(manager.IsLevelFinished));
    line("IsLevelPaused", flag(manager.IsLevelPaused));
    line("SecondsRunning", fmt::format("{:.2f}", manager.SecondsRunning));
    if (const LevelLogic* route = LevelLogic::instance) {
        line("CheckpointsReached", std::to_string(route->currentWaypoint));
        line("Checkpoints", std::to_string(route->PlayerWaypoints.size()));
        int alive = 0, killed = 0;
        for (const Kit::KitWaveManager* waves : Engine::FindObjectsOfType<Kit::KitWaveManager>()) {
            alive += waves->AliveCount();
            killed += waves->TotalKills();
        }
        line("ZombiesAlive", std::to_string(alive));
        line("ZombiesKilled", std::to_string(killed));
        std::size_t escaped = 0;
        for (const NPCEscapePoint* zone : Engine::FindObjectsOfType<NPCEscapePoint>()) escaped += zone->EscapedNPCs.size();
        line("ZombiesEscaped", std::to_string(escaped));
        line("ArrowTarget", ArrowTarget(*route));
    }
    line("Number", level ? std::to_string(level->Number()) : "none");
    line("TimeScale", fmt::format("{}", Engine::Time::TimeScale()));
}

// A time scale or a delay: a number of at least 0.
std::optional<float> NonNegative(const std::string& text) {
    std::optional<float> value = ParseFloat(text);
    return value && *value >= 0 ? value : std::nullopt;
}

using Action = std::function<void(std::ostream&, LevelManager&)>;
// What the line asks for, or why it cannot be done; checked before the
// level manager is looked for, so a bad line is bad in every scene.
using Parsed = std::variant<Action, std::string>;

Parsed ParsePause(const ScriptLine& line) {
    if (line.words.size() == 2) return Action([](std::ostream&, LevelManager& m) { m.PauseLevel(); });
    if (line.words.size() > 3) return std::string("usage: level pause [SCALE]");
    std::optional<float> scale = NonNegative(line.words[2]);
    if (!scale) return "time scale must be a number >= 0: " + line.words[2];
    return Action([scale = *scale](std::ostream&, LevelManager& m) { m.PauseLevel(false, scale); });
}

Parsed ParseGameOver(const ScriptLine& line) {
    const std::string result = line.words.size() > 2 ? line.words[2] : "";
    if (result != "won" && result != "lost") return std::string("usage: level gameover won|lost [DELAY]");
    std::optional<float> delay;
    if (line.words.size() > 3) {
        delay = NonNegative(line.words[3]);
        if (!delay) return "delay must be a number of seconds >= 0: " + line.words[3];
    }
    return Action([won = result == "won", delay](std::ostream&, LevelManager& m) {
        m.GameOver(won, delay.value_or(m.ShowGameOverDialogDelay));
    });
}

Parsed Parse(const ScriptLine& line) {
    const std::string action = line.words.size() > 1 ? line.words[1] : "";
    if (action == "pause") return ParsePause(line);
    if (action == "gameover") return ParseGameOver(line);
    const std::string usage = std::string("usage: level ") + kUsage;
    if (line.words.size() > 2) return usage;
    if (action.empty()) return Action([](std::ostream& out, LevelManager& m) { PrintState(out, m); });
    if (action == "start") return Action([](std::ostream&, LevelManager& m) { m.StartLevel(); });
    if (action == "resume") return Action([](std::ostream&, LevelManager& m) { m.ResumeLevel(); });
    return usage;
}

CommandResult Level(ScriptContext& context, const ScriptLine& line) {
    Parsed parsed = Parse(line);
    if (const std::string* error = std::get_if<std::string>(&parsed)) return CommandResult::BadInput(*error);
    LevelManager* manager = LevelManager::Instance();
    if (!manager) return CommandResult::Failed("there is no level manager in this scene");
    std::get<Action>(parsed)(context.out, *manager);
    return CommandResult::Ok();
}

const SimCommandRegistration kLevel{{"level", kUsage, 0, 3, Level, "prints the running level's state (no argument) or drives it"}};

}  // namespace
