/*
 * Sends log lines to a coloured stderr logger and then to registered observers, all through one
 * shared state that is built on first use; switching the log off silences both.
 */
#include "platform/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <map>
#include <vector>

namespace Engine::Log {
namespace {

struct LogState {
    bool enabled = true;
    int nextObserverId = 1;
    std::map<int, Observer> observers;
    std::shared_ptr<spdlog::logger> logger = spdlog::stderr_color_st("zombie");

    LogState() { logger->set_pattern("[%^%l%$] %v"); }
};

LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    if (!state.enabled) return;
    // Passing the text as an argument keeps braces inside it from being read as format fields.
    state.logger->log(ToSpdlog(level), "{}", text);
    // An observer may remove itself (or another) while it handles the line.
    std::vector<int> ids;
    // Only ids are copied and each is looked up again, so an observer removed meanwhile is
    // skipped, and one added meanwhile first hears the next line.
    for (const auto& entry : state.observers) ids.push_back(entry.first);
    for (int id : ids)
        if (auto found = state.observers.find(id); found != state.observers.end()) found->second(level, text);
}

void SetEnabled(bool enabled) { State().enabled = enabled; }
bool Enabled() { return State().enabled; }

int AddObserver(Observer observer) {
    LogState& state = State();
    int id = state.nextObserverId++;
    state.observers.emplace(id, std::move(observer));
    return id;
}

void RemoveObserver(int id) { State().observers.erase(id); }

}  // namespace Engine::Log
