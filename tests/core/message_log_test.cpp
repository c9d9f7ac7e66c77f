/*
 * Checks how a message log counts entries per message name, what clearing and loading do to those
 * counts, and when the static handler and the bus record at all. The handler writes to whichever
 * log was last set, so tests that go through it install the fixture's log first. The others work
 * on the log directly.
 */
#include "core/messaging/message_log_handler.h"
#include "core/messaging/messenger.h"

#include <gtest/gtest.h>

using namespace Keelwork::Messaging;

namespace {

class NoteMessage : public BaseMessage {
    ZS_MESSAGE(NoteMessage)
public:
    NoteMessage() : BaseMessage(StaticName()) {}
    std::string ToString() const override { return "a note"; }
};

struct Reader {
    bool Read(NoteMessage&) { return true; }
};

class MessageLogTest : public ::testing::Test {
protected:
    // The handler's log is static state. Left set, it would still refer to this fixture's log
    // after the fixture is destroyed.
    void TearDown() override { MessageLogHandler::SetMessageLog(nullptr); }
    MessageLog log;
};

TEST_F(MessageLogTest, EntriesCountHandlersAndMessagesPerNameAndTellTheCallback) {
    int told = 0;
    log.LogEntryAdded = [&](const MessageLogEntry&) { ++told; };
    log.AddLogEntry({LogEntryType::AddListener, {}, "NoteMessage"});
    log.AddLogEntry({LogEntryType::AddListener, {}, "NoteMessage"});
    log.AddLogEntry({LogEntryType::RemoveListener, {}, "NoteMessage"});
    log.AddLogEntry({LogEntryType::Send, {}, "NoteMessage"});
    // Two additions less one removal leave 1 handler. The single send gives 1 message, and the
    // callback runs for all 4 entries.
    EXPECT_EQ(log.Statistics["NoteMessage"].HandlerCount, 1);
    EXPECT_EQ(log.Statistics["NoteMessage"].MessageCount, 1);
    EXPECT_EQ(told, 4);
}

TEST_F(MessageLogTest, ClearKeepsStatisticsAndLoadingRecomputesThem) {
    log.AddLogEntry({LogEntryType::Send, {}, "NoteMessage"});
    log.Clear();
    EXPECT_TRUE(log.LogEntries.empty());
    EXPECT_EQ(log.Statistics["NoteMessage"].MessageCount, 1);
    // Pushing straight into the list bypasses the counting in AddLogEntry, as filling the log from
    // storage would.
    log.LogEntries.push_back({LogEntryType::AddListener, {}, "Other"});
    // The counts are rebuilt from the entries present: NoteMessage has none left and disappears,
    // while Other gets 1.
    log.OnLoaded();
    EXPECT_FALSE(log.Statistics.contains("NoteMessage"));
    EXPECT_EQ(log.Statistics["Other"].HandlerCount, 1);
}

TEST_F(MessageLogTest, HandlerRecordsOnlyWhenALogIsSet) {
    // With no log set, the call is simply dropped.
    MessageLogHandler::AddLogEntry(LogEntryType::Send, "NoteMessage", "", "");
    EXPECT_TRUE(log.LogEntries.empty());
    MessageLogHandler::SetMessageLog(&log);
    EXPECT_EQ(&MessageLog::Create(), &log);  // Create answers the log in use
    MessageLogHandler::AddLogEntry(LogEntryType::Send, "NoteMessage", "a note", "Sent to 1 listeners.");
    ASSERT_EQ(log.LogEntries.size(), 1u);
    EXPECT_EQ(log.LogEntries[0].Contents, "a note");
    EXPECT_FALSE(log.LogEntries[0].StackTrace.empty());
}

TEST_F(MessageLogTest, OnlyADebugBuildFeedsTheLogFromTheBus) {
    MessageLogHandler::SetMessageLog(&log);
    Messenger bus;
    Reader reader;
    bus.AddListener<NoteMessage>(Listener(&reader, &Reader::Read));
    NoteMessage note;
    bus.TriggerMessage(note);
    // The constant is fixed when building, so each build checks one of the two outcomes. When the
    // log is fed, adding the listener and triggering the message make the two entries, with the
    // send at index 1.
    if constexpr (!kMessageLogFed) {
        EXPECT_TRUE(log.LogEntries.empty());
        return;
    }
    ASSERT_EQ(log.LogEntries.size(), 2u);
    EXPECT_EQ(log.LogEntries[1].LogEntryType, LogEntryType::Send);
    EXPECT_EQ(log.LogEntries[1].Contents, "a note");
    EXPECT_EQ(log.LogEntries[1].Message, "Sent to 1 listeners.");
}

}  // namespace
