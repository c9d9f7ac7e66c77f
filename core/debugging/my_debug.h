#pragma once
// The framework's debug logger: lines at or above its level go to the
// platform log. The game manager sets the level at set-up.

#include "platform/log.h"

#include <string_view>

namespace Keelwork::Debugging {

class MyDebug {
public:
    enum class DebugLevelType { Information = 0, Warning = 1, Error = 2, None = 99 };

    static DebugLevelType DebugLevel() { return _level; }
    static void SetDebugLevel(DebugLevelType level) { _level = level; }

    static void Log(std::string_view text) { Write(DebugLevelType::Information, text); }
    static void LogWarning(std::string_view text) { Write(DebugLevelType::Warning, text); }
    static void LogError(std::string_view text) { Write(DebugLevelType::Error, text); }

private:
    static void Write(DebugLevelType kind, std::string_view text) {
        if (static_cast<int>(kind) < static_cast<int>(_level)) return;
        switch (kind) {
            case DebugLevelType::Information: Engine::Log::Info(text); break;
            case DebugLevelType::Warning: Engine::Log::Warning(text); break;
            default: Engine::Log::Error(text); break;
        }
    }

    static inline DebugLevelType _level = DebugLevelType::Warning;
};

}  // namespace Keelwork::Debugging
