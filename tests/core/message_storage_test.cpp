// Queued messages live in a reused pool and ring: these pin that order and
// fields survive the ring wrapping and growing mid-delivery, and that a kept
// message outlives its bus.

#include "core/messaging/messenger.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

using namespace Keelwork::Messaging;

namespace {

class NumberMessage : public BaseMessage {
    ZS_MESSAGE(NumberMessage)
public:
    explicit NumberMessage(int value) : BaseMessage(StaticName()), Value(value) {}
    const int Value;
};

// Larger than any pooled block: made on the heap, delivered the same way.
class BulkyMessage : public BaseMessage {
    ZS_MESSAGE(BulkyMessage)
public:
    explicit BulkyMessage(std::string text) : BaseMessage(StaticName()), Text(std::move(text)) { Padding.fill(7); }
    const std::string Text;
    std::array<int, 300> Padding{};
};

// Hears numbers; each of the first ones queues two more, so the ring grows
// while its oldest entries sit part-way round it.
struct Chain {
    Messenger* bus;
    std::vector<int> heard;
    bool OnNumber(NumberMessage& message) {
        heard.push_back(message.Value);
        if (message.Value < 40) {
            bus->QueueMessage<NumberMessage>(message.Value * 2 + 100);
            bus->QueueMessage<NumberMessage>(message.Value * 2 + 101);
        }
        return false;
    }
};

TEST(MessageStorage, QueueKeepsOrderWhileItWrapsAndGrowsDuringDelivery) {
    Messenger bus;
    Chain chain{&bus, {}};
    bus.AddListener<NumberMessage>(Listener(&chain, &Chain::OnNumber));
    for (int round = 0; round < 3; ++round) {
        chain.heard.clear();
        for (int i = 0; i < 30; ++i) bus.QueueMessage<NumberMessage>(i);
        bus.ProcessQueue();
        std::vector<int> expected;
        for (int i = 0; i < 30; ++i) expected.push_back(i);
        for (int i = 0; i < 30; ++i) expected.insert(expected.end(), {i * 2 + 100, i * 2 + 101});
        EXPECT_EQ(chain.heard, expected) << "round " << round;
    }
}

struct Keeper {
    std::vector<std::shared_ptr<BaseMessage>> kept;
    bool Keep(BaseMessage& message) {
        kept.push_back(message.shared_from_this());
        return false;
    }
};

TEST(MessageStorage, KeptMessagesOfEverySizeOutliveTheirBus) {
    Keeper keeper;
    {
        Messenger bus;
        bus.AddListener<NumberMessage>(Listener(&keeper, &Keeper::Keep));
        bus.AddListener<BulkyMessage>(Listener(&keeper, &Keeper::Keep));
        for (int i = 0; i < 5; ++i) bus.QueueMessage<NumberMessage>(i);
        bus.QueueMessage<BulkyMessage>("大");
        bus.QueueMessage<NumberMessage>(99);  // still queued when the bus goes
        bus.ProcessQueue();
        bus.QueueMessage<NumberMessage>(100);
    }
    ASSERT_EQ(keeper.kept.size(), 7u);
    EXPECT_EQ(static_cast<NumberMessage&>(*keeper.kept[4]).Value, 4);
    auto& bulky = static_cast<BulkyMessage&>(*keeper.kept[5]);
    EXPECT_EQ(bulky.Text, "大");
    EXPECT_EQ(bulky.Padding[299], 7);
    EXPECT_EQ(static_cast<NumberMessage&>(*keeper.kept[6]).Value, 99);
    keeper.kept.clear();  // the pool goes with the last of them
}

}  // namespace
