/*
 * Turns bus activity into log entries. The handler's AddLogEntry adds the time and call stack and
 * passes the entry to the log in use, which stores it, counts it and then tells its callback.
 * Statistics are kept by message name and can be rebuilt from the stored entries.
 */
#include "core/messaging/message_log_handler.h"

#include <execinfo.h>

#include <cstdlib>
#include <utility>

namespace Keelwork::Messaging {
namespace {

// One line per frame above the caller of the function that asks.
std::string CallerStack(int skippedFrames) {
    void* frames[48];
    int count = backtrace(frames, 48);
    char** symbols = backtrace_symbols(frames, count);
    std::string trace;
    if (!symbols) return trace;
    // Frame 0 is this function, so a skip of 2 starts at index 3, past AddLogEntry and the bus
    // operation.
    for (int i = skippedFrames + 1; i < count; ++i) {
        trace += symbols[i];
        trace += '\n';
    }
    // The strings live in the same block as the array, so this one free releases both.
    std::free(symbols);
    return trace;
}

}  // namespace

MessageLog& MessageLog::Create() {
    // The handler's log wins. The static fallback is not set in the handler here, so the handler
    // feeds it only after SetMessageLog.
    if (MessageLogHandler::MessageLog()) return *MessageLogHandler::MessageLog();
    static MessageLog made;
    return made;
}

void MessageLog::AddLogEntry(MessageLogEntry entry) {
    LogEntries.push_back(std::move(entry));
    Count(LogEntries.back());
    // The reference points into LogEntries and lasts only until the vector reallocates or is
    // cleared.
    if (LogEntryAdded) LogEntryAdded(LogEntries.back());
}

void MessageLog::OnLoaded() {
    Statistics.clear();
    for (const MessageLogEntry& entry : LogEntries) Count(entry);
}

void MessageLog::Count(const MessageLogEntry& entry) {
    // A new name starts at zero: two adds, one removal and one send leave HandlerCount 1 and
    // MessageCount 1.
    auto [found, added] = Statistics.try_emplace(entry.MessageType);
    MessageStatistics& statistics = found->second;
    switch (entry.LogEntryType) {
        case LogEntryType::AddListener: ++statistics.HandlerCount; break;
        case LogEntryType::RemoveListener: --statistics.HandlerCount; break;
        case LogEntryType::Send: ++statistics.MessageCount; break;
    }
}

void MessageLogHandler::AddLogEntry(LogEntryType type, std::string_view messageType, std::string_view contents,
                                    std::string_view message) {
    if (!_log) return;
    // Skip this function and the bus operation that called it.
    _log->AddLogEntry({type, std::chrono::system_clock::now(), std::string(messageType), std::string(contents),
                       std::string(message), CallerStack(2)});
}

void MessageLogHandler::BeginPlay() {
    if (_log && _log->ClearOnPlay) _log->Clear();
}

}  // namespace Keelwork::Messaging
