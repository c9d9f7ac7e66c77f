/*
 * Pins the delivery rules of the message bus: which messages are accepted, how listeners are
 * matched for removal, and what happens when a listener posts, subscribes, unsubscribes or throws
 * while being called. Receivers append to one shared list of calls, so the tests can compare the
 * order across receivers as well as the count. Queued messages wait for ProcessQueue, whereas
 * TriggerMessage delivers before it returns. Calls empties the list as it reads it, so each
 * comparison covers only what happened since the one before.
 */
#include "core/messaging/messenger.h"

#include "../support/log_capture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Keelwork::Messaging;

namespace {

class PingMessage : public BaseMessage {
    ZS_MESSAGE(PingMessage)
public:
    explicit PingMessage(int value = 0) : BaseMessage(StaticName()), Value(value) {}
    // Constant, so one listener can't change what the next one reads from the same message.
    const int Value;
};

class PongMessage : public BaseMessage {
    ZS_MESSAGE(PongMessage)
public:
    PongMessage() : BaseMessage(StaticName()) {}
};

// Global because the receivers are separate objects of several types, and only a common list keeps
// their relative order.
std::vector<std::string> g_calls;

// A receiver that records each call as "<label>.<member>".
struct Receiver {
    std::string label;
    // What the handlers return. It affects delivery only for a message in SendToFirst mode, where
    // true ends the walk.
    bool answer = false;
    bool OnPing(PingMessage&) { return Record("OnPing"); }
    // Takes the base class, so this member can be registered for any message class, unlike OnPing.
    bool OnAny(BaseMessage&) { return Record("OnAny"); }
    bool Record(const char* member) {
        g_calls.push_back(label + "." + member);
        return answer;
    }
};

class MessengerTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    // Hands over the recorded calls and leaves the list empty for the next comparison.
    std::vector<std::string> Calls() { return std::exchange(g_calls, {}); }
    Messenger bus;
    Receiver a{"a"}, b{"b"}, c{"c"};
};

using Names = std::vector<std::string>;

TEST_F(MessengerTest, MessageOfAClassNobodyEverHeardIsDropped) {
    // A message class with no entry on the bus is refused by both ways of queueing and by
    // triggering, and nothing is left in the queue.
    EXPECT_FALSE(bus.QueueMessage(std::make_shared<PingMessage>()));
    EXPECT_FALSE(bus.QueueMessage<PingMessage>());
    PingMessage ping;
    EXPECT_FALSE(bus.TriggerMessage(ping));
    EXPECT_EQ(bus.QueueLength(), 0u);
}

TEST_F(MessengerTest, EmptiedListKeepsItsEntrySoQueueingStillSucceeds) {
    bus.AddListener<PingMessage>(Listener(&a, &Receiver::OnPing));
    bus.RemoveListener<PingMessage>(Listener(&a, &Receiver::OnPing));
    // Zero means that the class has an entry with no listeners left; a class that was never
    // registered answers -1. That difference is why queueing succeeds here and delivery then
    // reaches nobody.
    EXPECT_EQ(bus.ListenerCount("PingMessage"), 0);
    EXPECT_TRUE(bus.QueueMessage<PingMessage>());
    bus.ProcessQueue();
    EXPECT_TRUE(Calls().empty());
}

TEST_F(MessengerTest, ListenerAddedTwiceIsCalledTwiceAndOneRemovalLeavesOne) {
    bus.AddListener<PingMessage>(Listener(&a, &Receiver::OnPing));
    bus.AddListener<PingMessage>(Listener(&a, &Receiver::OnPing));
    bus.QueueMessage<PingMessage>();
    bus.ProcessQueue();
    EXPECT_EQ(Calls(), (Names{"a.OnPing", "a.OnPing"}));
    // Removal takes out one matching registration, not every equal one.
    bus.RemoveListener<PingMessage>(Listener(&a, &Receiver::OnPing));
    bus.QueueMessage<PingMessage>();
    bus.ProcessQueue();
    EXPECT_EQ(Calls(), (Names{"a.OnPing"}));
}

// Identity is the receiver and the member: a listener made anew removes the
// one added, and one that differs in either removes nothing.
TEST_F(MessengerTest, RemovalMatchesReceiverAndMember) {
    struct Case {
        const char* name;
        Listener removal;
        Names remaining;
    };
    const Case cases[] = {
        {"same pair", Listener(&a, &Receiver::OnPing), {"b.OnPing", "a.OnAny"}},
        {"same pair, member fixed at compile time", Listener::Of<&Receiver::OnPing>(&a), {"b.OnPing", "a.OnAny"}},
        {"other receiver", Listener(&c, &Receiver::OnPing), {"a.OnPing", "b.OnPing", "a.OnAny"}},
        {"other member", Listener(&b, &Receiver::OnAny), {"a.OnPing", "b.OnPing", "a.OnAny"}},
    };
    for (const Case& test : cases) {
        // A new bus for each case, so a removal made by one row can't affect the next.
        Messenger fresh;
        fresh.AddListener<PingMessage>(Listener(&a, &Receiver::OnPing));
        fresh.AddListener<PingMessage>(Listener(&b, &Receiver::OnPing));
        fresh.AddListener<PingMessage>(Listener(&a, &Receiver::OnAny));
        fresh.RemoveListener<PingMessage>(test.removal);
        // A message on the stack is enough here, because triggering finishes the delivery before
        // returning.
        PingMessage ping;
        fresh.TriggerMessage(ping);
        EXPECT_EQ(Calls(), test.remaining) << test.name;
    }
}

TEST_F(MessengerTest, RemovingAClassThatNeverHadAListenerIsReportedAndChangesNothing) {
    EXPECT_FALSE(bus.RemoveListener<PingMessage>(Listener(&a, &Receiver::OnPing)));
    // The failed removal must not create an entry: the count stays -1 and queueing is still
    // refused.
    EXPECT_EQ(bus.ListenerCount("PingMessage"), -1);
    EXPECT_FALSE(bus.QueueMessage<PingMessage>());
}

TEST_F(MessengerTest, TypedMemberIsRefusedForAnotherMessageClass) {
    LogCapture log;
    // This compiles, as a Listener does not carry its message class in its type, so the mismatch
    // is found at run time. The error names both classes, and the refused call leaves no entry for
    // PongMessage.
    bus.AddListener<PongMessage>(Listener(&a, &Receiver::OnPing));
    EXPECT_TRUE(log.HasError({"PingMessage", "PongMessage"}));
    EXPECT_EQ(bus.ListenerCount("PongMessage"), -1);
}

// A receiver whose handler posts or subscribes while it is being called.
struct Reentrant {
    Messenger* bus;
    // Used by AddOther alone, so tests of the other members pass null.
    Receiver* other;
    bool QueuePong(PingMessage&) {
        g_calls.push_back("queue pong");
        bus->QueueMessage<PongMessage>();
        return false;
    }
    bool AddOther(PingMessage&) {
        g_calls.push_back("add other");
        bus->AddListener<PingMessage>(Listener(other, &Receiver::OnPing));
        return false;
    }
    bool RemoveSelf(PingMessage&) {
        g_calls.push_back("remove self");
        // A newly made listener is enough to unsubscribe, since it equals the registered one in
        // receiver and member.
        bus->RemoveListener<PingMessage>(Listener(this, &Reentrant::RemoveSelf));
        return false;
    }
};

TEST_F(MessengerTest, MessageQueuedByAListenerIsDeliveredInTheSameProcessQueueAfterTheWaitingOnes) {
    Reentrant poster{&bus, nullptr};
    bus.AddListener<PingMessage>(Listener(&poster, &Reentrant::QueuePong));
    bus.AddListener<PingMessage>(Listener(&a, &Receiver::OnPing));
    bus.AddListener<PongMessage>(Listener(&b, &Receiver::OnAny));
    bus.QueueMessage<PingMessage>(1);
    bus.QueueMessage<PingMessage>(2);
    bus.ProcessQueue();
    // The queue starts as ping 1, ping 2. Delivering ping 1 leaves ping 2, pong; delivering ping 2
    // leaves pong, pong. Both pongs therefore come last, yet within the same ProcessQueue call.
    EXPECT_EQ(Calls(), (Names{"queue pong", "a.OnPing", "queue pong", "a.OnPing", "b.OnAny", "b.OnAny"}));
    EXPECT_EQ(bus.QueueLength(), 0u);
}

TEST_F(MessengerTest, ListenerAddedDuringDeliveryHearsTheMessageBeingDelivered) {
    Reentrant adder{&bus, &c};
    bus.AddListener<PingMessage>(Listener(&adder, &Reentrant::AddOther));
    PingMessage ping;
    bus.TriggerMessage(ping);
    // The adder stands at position 0 and the new listener lands at position 1 before the walk gets
    // there, so it is called for this very message.
    EXPECT_EQ(Calls(), (Names{"add other", "c.OnPing"}));
}

// The walk is by position with a live length: removing the current listener
// shifts the next one onto its position, so that one misses this pass.
TEST_F(MessengerTest, ListenerRemovingItselfMakesTheNextOneMissThisPass) {
    Reentrant remover{&bus, nullptr};
    bus.AddListener<PingMessage>(Listener(&remover, &Reentrant::RemoveSelf));
    bus.AddListener<PingMessage>(Listener(&a, &Receiver::OnPing));
    bus.AddListener<PingMessage>(Listener(&b, &Receiver::OnPing));
    PingMessage ping;
    bus.TriggerMessage(ping);
    // The remover, a and b start at positions 0, 1 and 2. Once the remover is gone a is at 0 and b
    // at 1, and the walk goes on to position 1, skipping a. The second trigger finds a settled
    // list and reaches both.
    EXPECT_EQ(Calls(), (Names{"remove self", "b.OnPing"}));
    bus.TriggerMessage(ping);
    EXPECT_EQ(Calls(), (Names{"a.OnPing", "b.OnPing"}));
}

TEST_F(MessengerTest, SendToFirstStopsAtTheFirstListenerThatHandlesIt) {
    b.answer = true;
    bus.AddListener<PingMessage>(Listener(&a, &Receiver::OnPing));
    bus.AddListener<PingMessage>(Listener(&b, &Receiver::OnPing));
    bus.AddListener<PingMessage>(Listener(&c, &Receiver::OnPing));
    PingMessage ping;
    // The mode belongs to the message, not to the bus or the listener, and it can be changed after
    // construction.
    ping.SendMode = BaseMessage::SendModeType::SendToFirst;
    EXPECT_TRUE(bus.TriggerMessage(ping));
    EXPECT_EQ(Calls(), (Names{"a.OnPing", "b.OnPing"}));

    b.answer = false;
    EXPECT_TRUE(bus.TriggerMessage(ping));  // nobody handled it: still true
    EXPECT_EQ(Calls(), (Names{"a.OnPing", "b.OnPing", "c.OnPing"}));
}

struct Thrower {
    bool Fail(PingMessage&) {
        g_calls.push_back("fail");
        throw std::runtime_error("boom");
    }
};

TEST_F(MessengerTest, FailingListenerEndsThatDeliveryAndTheRestOfTheQueueWaitsForTheNextPump) {
    Thrower thrower;
    bus.AddListener<PingMessage>(Listener(&thrower, &Thrower::Fail));
    bus.AddListener<PingMessage>(Listener(&a, &Receiver::OnPing));
    bus.AddListener<PongMessage>(Listener(&b, &Receiver::OnAny));
    bus.QueueMessage<PingMessage>();
    bus.QueueMessage<PongMessage>();
    try {
        bus.ProcessQueue();
        // Reached only if nothing was thrown; without it the test would pass over a swallowed
        // failure.
        ADD_FAILURE() << "the failure must leave the pump";
    } catch (const ListenerFailure& failure) {
        // The exception that leaves the pump is the bus's own type. It names the message being
        // delivered and keeps the text of the original error.
        EXPECT_EQ(failure.MessageName(), "PingMessage");
        EXPECT_NE(std::string(failure.what()).find("boom"), std::string::npos);
    }
    // The second ping listener was never called: the throw ends the delivery for the listeners
    // behind it too.
    EXPECT_EQ(Calls(), (Names{"fail"}));
    EXPECT_EQ(bus.QueueLength(), 1u);  // the failed message is gone, the pong waits
    bus.ProcessQueue();
    EXPECT_EQ(Calls(), (Names{"b.OnAny"}));
}

struct Keeper {
    std::shared_ptr<BaseMessage> kept;
    bool Keep(PingMessage& message) {
        // Works only for a message owned by a shared pointer, as queued ones are. On a ping from
        // the stack shared_from_this would throw.
        kept = message.shared_from_this();
        return true;
    }
};

TEST_F(MessengerTest, ListenerMayKeepTheMessageAfterDelivery) {
    Keeper keeper;
    bus.AddListener<PingMessage>(Listener(&keeper, &Keeper::Keep));
    bus.QueueMessage<PingMessage>(7);
    bus.ProcessQueue();
    // The bus has let go of the message by now, so the receiver's pointer is what keeps it alive.
    ASSERT_NE(keeper.kept, nullptr);
    EXPECT_EQ(static_cast<PingMessage&>(*keeper.kept).Value, 7);
}

}  // namespace
