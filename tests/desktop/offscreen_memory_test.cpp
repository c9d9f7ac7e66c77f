// Off screen, a swap draws nowhere; unless each frame is finished the
// driver keeps every frame's commands and the game's memory grows without end.

#include "tests/desktop/game_run.h"

#include "platform/prefs.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>

#include <vector>

extern char** environ;

namespace {

using namespace desktop_test;

struct PeakMemory {
    int status = -1;
    long kilobytes = 0;
};

// Runs the game off screen for `frames` frames and reads its peak resident memory.
PeakMemory RunFrames(const TempDir& dir, int frames) {
    std::string binary = ZS_DESKTOP_BINARY, data = (dir / "data").string(), count = std::to_string(frames);
    std::vector<const char*> argv{binary.c_str(), "--scene", "Sandbox", "--data-dir", data.c_str(), "--frames",
                                  count.c_str(), nullptr};
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    PeakMemory peak;
    if (posix_spawn(&pid, binary.c_str(), &quiet, nullptr, const_cast<char**>(argv.data()), environ) == 0) {
        int raw = 0;
        rusage usage{};
        wait4(pid, &raw, 0, &usage);
        peak = {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, usage.ru_maxrss};
    }
    posix_spawn_file_actions_destroy(&quiet);
    return peak;
}

TEST(OffscreenMemoryTest, MemoryStaysFlatOverFrames) {
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer keeps freed memory in quarantine, so peak memory
    // then measures the quarantine, not the game.
    GTEST_SKIP() << "peak memory means nothing under the address sanitizer";
#endif
    TempDir dir;
    {
        Engine::PreferenceStore store(dir / "data" / "prefs.db");
        store.SetInt("Display.FrameCap", 0);  // uncapped: the frames come as fast as they can
        store.SaveAndWait();
    }
    PeakMemory few = RunFrames(dir, 20);
    if (few.status == kNoGraphicsExit) GTEST_SKIP() << "no OpenGL context can be made here";
    ASSERT_EQ(few.status, 0);
    PeakMemory many = RunFrames(dir, 220);
    ASSERT_EQ(many.status, 0);
    // Unfinished frames cost about 0.7 MB each: 140 MB over these 200.
    EXPECT_LT(many.kilobytes - few.kilobytes, 40 * 1024) << few.kilobytes << " KB after 20 frames, "
                                                          << many.kilobytes << " KB after 220";
}

}  // namespace
