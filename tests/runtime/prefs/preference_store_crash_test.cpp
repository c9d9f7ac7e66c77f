// A save killed at any moment must leave one consistent state on disk: the
// child saves many keys that always hold the same number, and is killed
// with SIGKILL at varying moments mid-loop.

#include "platform/prefs.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

namespace {

constexpr int kKeys = 200;
constexpr int kRounds = 10;

std::string Key(int i) { return "K" + std::to_string(i); }

// Runs in the child until it is killed. Each round continues from what the
// last one saved; one byte on `readyFd` tells the parent a save has landed.
[[noreturn]] void SaveForever(const std::filesystem::path& file, int readyFd) {
    alarm(10);  // never outlive a parent that died
    Engine::PreferenceStore store(file);
    int first = store.GetInt(Key(0)) + 1;
    for (int n = first;; ++n) {
        for (int i = 0; i < kKeys; ++i) store.SetInt(Key(i), n);
        store.SetString("Padding", std::string(static_cast<std::size_t>(n % 7) * 1000, 'x'));
        // The first save is waited for, so the parent knows it is on disk;
        // the rest go through the background writer as the game's do.
        if (n == first) {
            store.SaveAndWait();
            (void)!write(readyFd, "x", 1);
        } else {
            store.Save();
        }
    }
}

pid_t StartSaver(const std::filesystem::path& file) {
    int ready[2];
    if (pipe(ready) != 0) return -1;
    pid_t child = fork();
    if (child == 0) {
        close(ready[0]);
        SaveForever(file, ready[1]);
    }
    close(ready[1]);
    char byte = 0;
    bool saved = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    return saved ? child : -1;
}

TEST(PreferenceStoreCrash, KilledSavesLeaveOneConsistentState) {
    TempDir dir;
    std::filesystem::path file = dir / "prefs.db";
    std::mt19937 random(20261229);
    int lastSeen = 0;
    for (int round = 0; round < kRounds; ++round) {
        pid_t child = StartSaver(file);
        ASSERT_GT(child, 0) << "the saver died before its first save";
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round;

        Engine::PreferenceStore store(file);
        ASSERT_TRUE(store.IsPersistent());
        int seen = store.GetInt(Key(0), -1);
        EXPECT_GT(seen, lastSeen) << "a save the child made this round is missing";
        for (int i = 1; i < kKeys; ++i) ASSERT_EQ(store.GetInt(Key(i), -1), seen) << "round " << round;
        EXPECT_EQ(store.GetString("Padding").size(), static_cast<std::size_t>(seen % 7) * 1000);
        lastSeen = seen;
    }
}

}  // namespace
