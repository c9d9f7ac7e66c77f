// Queue-and-deliver throughput of the message bus with 1, 10 and 100
// listeners, next to a plain list of std::function handlers fed from a queue
// the same way. Items per second are messages; "calls" counts listener calls;
// "allocs_per_message" counts heap allocations per queued message.

#include "core/messaging/messenger.h"
#include "support/allocation_counter.h"

#include <benchmark/benchmark.h>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace Keelwork::Messaging;

class TickMessage : public BaseMessage {
    ZS_MESSAGE(TickMessage)
public:
    explicit TickMessage(int value) : BaseMessage(StaticName()), Value(value) {}
    const int Value;
};

struct Sink {
    long total = 0;
    bool OnTick(TickMessage& message) {
        total += message.Value;
        return false;
    }
};

constexpr int kMessagesPerPump = 64;  // about what a busy frame queues

void Report(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * kMessagesPerPump);
    state.counters["calls"] = benchmark::Counter(
        static_cast<double>(state.iterations() * kMessagesPerPump * state.range(0)), benchmark::Counter::kIsRate);
}

void BusQueueAndDeliver(benchmark::State& state) {
    Messenger bus;
    std::vector<Sink> sinks(static_cast<std::size_t>(state.range(0)));
    for (Sink& sink : sinks) bus.AddListener<TickMessage>(Listener::Of<&Sink::OnTick>(&sink));
    auto pump = [&] {
        for (int i = 0; i < kMessagesPerPump; ++i) bus.QueueMessage<TickMessage>(i);
        bus.ProcessQueue();
    };
    pump();  // the steady state: storage made once
    Bench::AllocationScope allocations;
    for (auto _ : state) pump();
    allocations.Report(state, "allocs_per_message", static_cast<double>(state.iterations() * kMessagesPerPump));
    benchmark::DoNotOptimize(sinks.front().total);
    Report(state);
}
BENCHMARK(BusQueueAndDeliver)->Arg(1)->Arg(10)->Arg(100);

void FunctionListBaseline(benchmark::State& state) {
    std::vector<Sink> sinks(static_cast<std::size_t>(state.range(0)));
    std::vector<std::function<bool(TickMessage&)>> handlers;
    for (Sink& sink : sinks) handlers.emplace_back([&sink](TickMessage& message) { return sink.OnTick(message); });
    std::deque<std::shared_ptr<TickMessage>> queue;
    for (auto _ : state) {
        for (int i = 0; i < kMessagesPerPump; ++i) queue.push_back(std::make_shared<TickMessage>(i));
        while (!queue.empty()) {
            std::shared_ptr<TickMessage> message = std::move(queue.front());
            queue.pop_front();
            for (std::size_t i = 0; i < handlers.size(); ++i) handlers[i](*message);
        }
    }
    benchmark::DoNotOptimize(sinks.front().total);
    Report(state);
}
BENCHMARK(FunctionListBaseline)->Arg(1)->Arg(10)->Arg(100);

// Senders post freely: a message nobody listens for costs one look-up.
void BusQueueUnheard(benchmark::State& state) {
    Messenger bus;
    for (auto _ : state) benchmark::DoNotOptimize(bus.QueueMessage<TickMessage>(1));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BusQueueUnheard);

}  // namespace

BENCHMARK_MAIN();
