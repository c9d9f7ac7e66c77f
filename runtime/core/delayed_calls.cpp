/*
 * Runs the named calls and the destroys whose time has come. RunDue first moves the due calls out
 * of the waiting list, runs them one by one, and then passes the due destroys to
 * Destruction::Request.
 */
#include "runtime/core/delayed_calls.h"

#include "platform/engine/game_object.h"
#include "platform/log.h"
#include "runtime/core/destruction.h"
#include "runtime/core/world_state.h"

#include <algorithm>

namespace Engine::Delayed {
namespace {

template <class T>
std::vector<T> TakeDue(std::vector<T>& queue, double now) {
    // Entries not yet due move to the front and both groups keep their order: at time 5, dues 7,
    // 5, 3 leave 7 waiting and return 5, 3.
    auto split = std::stable_partition(queue.begin(), queue.end(), [&](const T& entry) { return entry.due > now; });
    std::vector<T> due(std::make_move_iterator(split), std::make_move_iterator(queue.end()));
    queue.erase(split, queue.end());
    return due;
}

void Run(const DelayedCall& call) {
    Component* target = call.target.Get();
    if (!target) return;
    OperationList operations;
    target->Operations(operations);
    bool found = false;
    GuardedCall(*target, "Invoke", [&] { found = operations.Call(call.operation, {}); });
    if (!found) Log::Warning("Invoke: {} on '{}' has no operation '{}'", target->TypeName(), target->Name(), call.operation);
}

}  // namespace

void RunDue(WorldState& world) {
    // One at a time from the world's list, so a call can cancel one due after it.
    world.dueCalls = TakeDue(world.delayedCalls, world.time.now);
    while (!world.dueCalls.empty()) {
        DelayedCall call = std::move(world.dueCalls.front());
        // Taken off the list before it runs, as the call may itself change the list through
        // CancelInvoke.
        world.dueCalls.erase(world.dueCalls.begin());
        Run(call);
    }
    for (DelayedDestroy& destroy : TakeDue(world.delayedDestroys, world.time.now))
        if (destroy.target) Destruction::Request(world, *destroy.target);
}

}  // namespace Engine::Delayed
