/*
 * Checks that log observers receive formatted lines, get none while output is off or after
 * removal, and may remove themselves from inside their own callback.
 */
#include "platform/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(Log, ObserversSeeLinesUntilOutputIsSwitchedOff) {
    std::vector<std::string> seen;
    int id = Engine::Log::AddObserver([&](Engine::LogLevel, std::string_view text) { seen.emplace_back(text); });
    Engine::Log::Warning("first {}", 1);
    Engine::Log::SetEnabled(false);
    Engine::Log::Error("hidden");
    Engine::Log::SetEnabled(true);
    Engine::Log::RemoveObserver(id);
    Engine::Log::Info("after removal");
    EXPECT_EQ(seen, (std::vector<std::string>{"first 1"}));
}

TEST(Log, AnObserverMayRemoveItselfWhileHandlingALine) {
    int calls = 0;
    int id = 0;
    // `id` is captured by reference because AddObserver returns its value only after the lambda
    // exists.
    id = Engine::Log::AddObserver([&](Engine::LogLevel, std::string_view) {
        ++calls;
        Engine::Log::RemoveObserver(id);
    });
    Engine::Log::Info("first");
    Engine::Log::Info("second");
    EXPECT_EQ(calls, 1);
}
