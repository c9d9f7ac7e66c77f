#pragma once
// A development aid: a record of bus activity (subscriptions, removals,
// deliveries) with per-message statistics. Only a debug build feeds it.

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Keelwork::Messaging {

enum class LogEntryType { AddListener = 0, RemoveListener = 1, Send = 2 };

struct MessageLogEntry {
    Messaging::LogEntryType LogEntryType = Messaging::LogEntryType::Send;
    std::chrono::system_clock::time_point Time;  // shown in local time
    std::string MessageType;                     // the message's class name
    std::string Contents;                        // the message's text form
    std::string Message;
    std::string StackTrace;  // the caller's stack
};

struct MessageStatistics {
    int MessageCount = 0;
    int HandlerCount = 0;
};

class MessageLog {
public:
    // The log in use, made on first call.
    static MessageLog& Create();

    // Appends, updates the statistics of its message name, then tells LogEntryAdded.
    void AddLogEntry(MessageLogEntry entry);
    // Empties the entries; the statistics stay.
    void Clear() { LogEntries.clear(); }
    // After entries were loaded from elsewhere: statistics from every entry.
    void OnLoaded();

    std::vector<MessageLogEntry> LogEntries;
    bool ClearOnPlay = true;
    std::function<void(const MessageLogEntry&)> LogEntryAdded;
    std::map<std::string, MessageStatistics, std::less<>> Statistics;

private:
    void Count(const MessageLogEntry& entry);
};

}  // namespace Keelwork::Messaging
