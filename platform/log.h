#pragma once
// The platform log: info, warning and error lines, and the process-wide switch
// that silences all output (the advert component turns it off for good).

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

namespace Log {

void Write(LogLevel level, std::string_view text);

inline void Info(std::string_view text) { Write(LogLevel::Info, text); }
inline void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
inline void Error(std::string_view text) { Write(LogLevel::Error, text); }

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Switching output off is process-wide; nothing is written (or observed) after it.
void SetEnabled(bool enabled);
bool Enabled();

// Observers see every line that is written; tests use them to assert log texts.
using Observer = std::function<void(LogLevel, std::string_view)>;
int AddObserver(Observer observer);
void RemoveObserver(int id);

}  // namespace Log
}  // namespace Engine
