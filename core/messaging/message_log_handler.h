#pragma once
// Holds the message log in use and feeds it. The bus feeds it only in a debug
// build (kMessageLogFed); release builds pay nothing for it.

#include "core/messaging/message_log.h"

#include <string_view>

namespace Keelwork::Messaging {

#ifdef NDEBUG
inline constexpr bool kMessageLogFed = false;
#else
inline constexpr bool kMessageLogFed = true;
#endif

class MessageLogHandler {
public:
    static class MessageLog* MessageLog() { return _log; }
    static void SetMessageLog(class MessageLog* log) { _log = log; }

    // Records an entry with the caller's stack, only when a log is set.
    static void AddLogEntry(LogEntryType type, std::string_view messageType, std::string_view contents,
                            std::string_view message);
    // A play session starts: empties a log that asks for it.
    static void BeginPlay();

private:
    static inline class MessageLog* _log = nullptr;
};

}  // namespace Keelwork::Messaging
