#include "apps/desktop/app_lifecycle.h"

#include "platform/engine.h"
#include "tests/support/game_manager_fixture.h"

#include <SDL_events.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using Desktop::AppLifecycle;

// Hears what a game manager hears.
class PauseRecorder : public Engine::Behaviour {
    ZS_COMPONENT(PauseRecorder)
public:
    std::vector<bool> pauses;
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

SDL_Event WindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    return event;
}

class AppLifecycleTest : public ::testing::Test {
protected:
    void Feed(std::initializer_list<SDL_WindowEventID> events) {
        for (SDL_WindowEventID id : events) lifecycle.Feed(WindowEvent(id));
    }
    const std::vector<bool>& Pauses() const { return recorder->pauses; }

    Engine::World world;
    PauseRecorder* recorder = Engine::GameObject::Create("Game")->AddComponent<PauseRecorder>();
    AppLifecycle lifecycle;
};

TEST_F(AppLifecycleTest, FocusLossPausesAndItsReturnResumes) {
    lifecycle.Start(false);
    Feed({SDL_WINDOWEVENT_FOCUS_LOST});
    EXPECT_EQ(Pauses(), (std::vector<bool>{true}));
    EXPECT_FALSE(lifecycle.OutOfSight());  // still drawn: the player may watch it
    Feed({SDL_WINDOWEVENT_FOCUS_GAINED});
    EXPECT_EQ(Pauses(), (std::vector<bool>{true, false}));
}

TEST_F(AppLifecycleTest, MinimisingIsOnePauseUntilTheWindowIsBackAndFocused) {
    lifecycle.Start(false);
    Feed({SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED});
    EXPECT_TRUE(lifecycle.OutOfSight());
    Feed({SDL_WINDOWEVENT_RESTORED});
    EXPECT_FALSE(lifecycle.OutOfSight());
    EXPECT_TRUE(lifecycle.Paused());  // shown again, but not yet focused
    Feed({SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN});
    EXPECT_EQ(Pauses(), (std::vector<bool>{true, false, true, false}));
}

TEST_F(AppLifecycleTest, AWindowOpenedOutOfSightStartsPaused) {
    lifecycle.Start(true);
    EXPECT_TRUE(lifecycle.OutOfSight());
    EXPECT_EQ(Pauses(), (std::vector<bool>{true}));
}

TEST_F(AppLifecycleTest, ClosingTheWindowOrAQuitEventAsksToQuit) {
    Feed({SDL_WINDOWEVENT_CLOSE});
    EXPECT_TRUE(lifecycle.QuitRequested());
    AppLifecycle other;
    SDL_Event quit{};
    quit.type = SDL_QUIT;  // SDL's answer to SIGINT and SIGTERM
    other.Feed(quit);
    EXPECT_TRUE(other.QuitRequested());
}

}  // namespace

namespace {

// Leaving the window is a pause, and the game manager saves at every pause.

class FocusSavesTest : public GameManagerFixture {};

TEST_F(FocusSavesTest, LosingFocusSavesTheStore) {
    MakeManager();
    Step();
    Engine::Prefs::SetInt("Coins", 1234);  // changed in memory, not yet saved
    EXPECT_FALSE(Disk()->HasKey("Coins"));
    Desktop::AppLifecycle lifecycle;
    lifecycle.Start(false);
    lifecycle.Feed(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    Engine::Prefs::Close();  // waits for the writer, and drops whatever was never saved
    EXPECT_EQ(Disk()->GetInt("Coins"), 1234);
}

}  // namespace
