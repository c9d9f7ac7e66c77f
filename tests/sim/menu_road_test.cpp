// The whole road of a level through the game's own screens, driven only by
// clicks, keys and the level commands, on a fresh data folder.

#include "tests/sim/script_start_fixture.h"

#include <string>

namespace {

// Walks the game's own screens the way a player does, by clicking buttons and pressing the back
// key, and checks which scene, dialog or label follows. Two tests share kToLevel1, which goes from
// the title page to level 1 and lets 65 seconds pass there; one then wins and the other loses. The
// rest use shorter paths of their own. The frame counts between commands matter, because a button
// acts only after its press animation and a scene change takes further frames, so an expect-scene
// placed too early would fail.
class MenuRoadTest : public ScriptStartTest {
protected:

    // From the title page to level 1 through the loading scene (the press
    // animations take a few frames before each button acts).
    static constexpr const char* kToLevel1 =
        "host calls\n"
        "frames 3\n"
        "expect-scene MainMenu\n"
        "click Canvas/Panel/Play\n"
        "frames 12\n"
        "expect-scene ThemeMenu\n"
        "click Canvas/Carousel/Content/Theme1\n"
        "frames 12\n"
        "expect-scene Menu1\n"
        "click Canvas/Carousel/Content/Level1\n"
        "frames 5\n"
        "expect-scene LoadingScene\n"
        "dump ProgressSlider\n"
        "frames 3\n"
        "dump ProgressSlider\n"
        "frames 2\n"
        "dump ProgressSlider\n"
        "frames 20\n"
        "expect-scene Level1\n"
        "call Checkpoints GameWon\n"  // waves held and the field cleared: a minute of the road, not of the fight
        "seconds 65\n";
};

TEST_F(MenuRoadTest, WonLevelShowsItsResultAndContinuesToLevelTwo) {
    // After the win the four labels are read one after another so they can be matched as one
    // block. Continue then leads through the loading scene to level 2, and the store is dumped
    // only once that level is running.
    Run run = Start(std::string(kToLevel1) +
                    "level gameover won\n"
                    "frames 2\n"
                    "label Won\n"
                    "label TimeResult\n"
                    "label CoinsResult\n"
                    "label NotWon\n"
                    "ui\n"
                    "click GameOverScreen/Dialog/Panel/Continue\n"
                    "frames 12\n"
                    "expect-scene LoadingScene\n"
                    "frames 20\n"
                    "expect-scene Level2\n"
                    "host calls\n"
                    "pause\n"
                    "prefs\n"
                    "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    // kToLevel1 dumps the progress slider three times while the level loads, 5, 8 and 10 frames
    // after the click on Level1. These three checks are the stages of that bar.
    EXPECT_TRUE(Has(run.out, "\"Value\": 0.0")) << "the bar starts empty";
    EXPECT_TRUE(Has(run.out, "\"Value\": 0.3")) << "and fills while the level loads";
    EXPECT_TRUE(Has(run.out, "\"Value\": 1.0")) << "and is full before the level takes over";
    // The 65 seconds spent in the level appear as 01.05, one minute and five seconds. No coin was
    // earned, hence the 0.
    EXPECT_TRUE(Has(run.out, "任务完成\n01.05\n0\n☆\n")) << run.out;
    // The column after the path is 1 when a click would reach the button and 0 when something
    // covers it.
    EXPECT_TRUE(Has(run.out, "ui\tGameOverScreen/Dialog/Panel/Continue\t1\t下一关\n")) << run.out;
    EXPECT_FALSE(Has(run.out, "GameOverScreen/Dialog/Panel/Retry")) << "a won level offers no retry";
    // The main menu's play button, the level button and the game-over continue each ask for a native advert.
    EXPECT_EQ(CountOf(run.out, "host call ADShowNative\n"), 3u) << run.out;
    // The win opens level 2 and the move onward also leaves it as the selected level.
    EXPECT_TRUE(Has(run.out, "P0.L2.IsU\tint\t1\n")) << run.out;
    EXPECT_TRUE(Has(run.out, "P0.SelectedLevel\tint\t2\n")) << run.out;
    EXPECT_TRUE(Has(run.out, "ZombieDummyPref\tint\t1\nRemoveAds\tint\t0\n") ||
                (Has(run.out, "RemoveAds\tint\t0\n") && Has(run.out, "ZombieDummyPref\tint\t1\n")));
}

TEST_F(MenuRoadTest, LostLevelOffersRetryWhichReloadsIt) {
    // Takes the same road as the won level up to the result, so the differences below come from
    // the loss alone.
    Run run = Start(std::string(kToLevel1) +
                    "level gameover lost\n"
                    "frames 2\n"
                    "label Lost\n"
                    "ui\n"
                    "click GameOverScreen/Dialog/Panel/Retry\n"
                    "frames 12\n"
                    "expect-scene LoadingScene\n"
                    "frames 20\n"
                    "expect-scene Level1\n"
                    "level\n"
                    "pause\n"
                    "prefs\n"
                    "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    EXPECT_TRUE(Has(run.out, "任务失败\n")) << run.out;
    EXPECT_TRUE(Has(run.out, "ui\tGameOverScreen/Dialog/Panel/Retry\t1\t重试\n")) << run.out;
    EXPECT_FALSE(Has(run.out, "GameOverScreen/Dialog/Panel/Continue")) << run.out;
    // The script prints the level's state only once, after the retry, so these lines cannot come
    // from the lost run. A finished flag of 0 shows that the level began afresh.
    EXPECT_TRUE(Has(run.out, "level IsLevelStarted 1\nlevel IsLevelFinished 0\n")) << "level 1 runs again";
    // The key is searched without a value, so even a stored 0 would fail this check.
    EXPECT_FALSE(Has(run.out, "P0.L2.IsU")) << "a lost level unlocks nothing";
}

TEST_F(MenuRoadTest, BackKeyLeadsEachMenuToItsParentAndAsksBeforeQuitting) {
    // Visits each menu and goes back with escape: Store and GunSelect return to the main menu,
    // Menu1 returns to ThemeMenu and that to the main menu. On the main menu itself escape opens a
    // question, and No must leave the player there. The Quit button asks through the same dialog.
    // The script has to keep running after Yes, because the host's calls are read only then.
    Run run = Start(
        "host adtag\n"
        "frames 3\n"
        "key escape\n"
        "frames 2\n"
        "dialogs\n"
        "answer GeneralMessage No\n"
        "frames 2\n"
        "expect-scene MainMenu\n"
        "click Canvas/Panel/Store\n"
        "frames 12\n"
        "expect-scene Store\n"
        "key escape\n"
        "frames 2\n"
        "expect-scene MainMenu\n"
        "click Canvas/Panel/Gun\n"
        "frames 12\n"
        "expect-scene GunSelect\n"
        "key escape\n"
        "frames 2\n"
        "expect-scene MainMenu\n"
        "click Canvas/Panel/Play\n"
        "frames 12\n"
        "click Canvas/Carousel/Content/Theme1\n"
        "frames 12\n"
        "expect-scene Menu1\n"
        "key escape\n"
        "frames 2\n"
        "expect-scene ThemeMenu\n"
        "key escape\n"
        "frames 2\n"
        "expect-scene MainMenu\n"
        "click Canvas/Panel/Quit\n"
        "frames 12\n"
        "answer GeneralMessage Yes\n"
        "frames 2\n"
        "host calls\n");
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    EXPECT_TRUE(Has(run.out, "dialog GeneralMessage text 确定要退出游戏吗？\n")) << run.out;
    EXPECT_TRUE(Has(run.out, "host call ADShowQuit\n")) << "yes leaves through the quit advert";
}

TEST_F(MenuRoadTest, HudCountsAndItsPauseButtonOpensThePauseWindow) {
    // Pauses by clicking the HUD's own button instead of using the "level pause" command, so the
    // button's link to the pause window is tested too.
    Run run = Start(
        "goto Level1\n"
        "frames 20\n"
        "expect-scene Level1\n"
        "label Coins\n"
        "label HeadShots\n"
        "click LevelHud/Pause\n"
        "frames 12\n"
        "level\n"
        "dialogs\n"
        "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    // The two labels are read back to back, so one string checks both counters at their starting
    // value of 0.
    EXPECT_TRUE(Has(run.out, "金币：0\n爆头：0\n")) << run.out;
    EXPECT_TRUE(Has(run.out, "level IsLevelPaused 1\n")) << run.out;
    EXPECT_TRUE(Has(run.out, "dialog PauseWindow title 暂停\n")) << run.out;
}

// The kit's HUD (its health label among the GUI lines) gives way to the
// pause window and the game-over screen, and the pause button under either
// is listed as `click` finds it: covered.
TEST_F(MenuRoadTest, TheHudGivesWayToThePauseWindowAndTheGameOverScreen) {
    // "gui" is run in four situations: playing, paused, resumed and finished. Each time another
    // command's output marks where one stretch ends and the next begins: the dialogs for the pause
    // and the game over, the level state for the resume.
    Run run = Start(
        "goto Level1\n"
        "frames 20\n"
        "expect-scene Level1\n"
        "gui\n"
        "click LevelHud/Pause\n"
        "frames 12\n"
        "dialogs\n"
        "gui\n"
        "ui\n"
        "click PauseWindow/Dialog/Panel/Resume\n"
        "frames 12\n"
        "level\n"
        "gui\n"
        "level gameover won\n"
        "frames 2\n"
        "dialogs\n"
        "gui\n"
        "ui\n"
        "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    const std::string& out = run.out;
    const std::size_t paused = out.find("dialog PauseWindow title"), resumed = out.find("level IsLevelPaused 0"),
                      over = out.find("dialog GameOverScreen");
    // The marks must exist and come in this order before the output is cut. The lengths below are
    // unsigned differences, so a mark out of place would give a wrong stretch, not an error.
    ASSERT_TRUE(paused != std::string::npos && resumed > paused && over != std::string::npos && over > resumed) << out;
    // Looks for the health label within one stretch only. It should be there while the level is
    // played and absent while a window is up.
    auto hudIn = [&](std::size_t from, std::size_t to) { return Has(out.substr(from, to - from), " 生命\n"); };
    EXPECT_TRUE(hudIn(0, paused)) << out;
    EXPECT_FALSE(hudIn(paused, resumed)) << out;
    EXPECT_TRUE(hudIn(resumed, over)) << out;
    EXPECT_FALSE(hudIn(over, out.size())) << out;
    // "ui" is listed twice, once under the pause window and once under the game-over screen, and
    // the pause button must be covered both times. The next check rules out a listing in which it
    // could be clicked.
    EXPECT_EQ(CountOf(out, "ui\tLevelHud/Pause\t0\t"), 2u) << out;
    EXPECT_FALSE(Has(out, "ui\tLevelHud/Pause\t1\t")) << out;
}

TEST_F(MenuRoadTest, FirstRunKeysAreWrittenOnceAndLaterRunsLeaveThem) {
    // The three frames come first so that the first-run keys are already written when the script
    // replaces one. The value 7 differs from the 0 a fresh game stores, so finding it again in the
    // second start shows that the key was not rewritten.
    Run first = Start("frames 3\nexpect-scene MainMenu\nset-pref RemoveAds int 7\nsave\nquit\n");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    Run second = Start("frames 3\nprefs\nquit\n");
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_TRUE(Has(second.out, "RemoveAds\tint\t7\n")) << second.out;
    EXPECT_TRUE(Has(second.out, "ZombieDummyPref\tint\t1\n")) << second.out;
}

TEST_F(MenuRoadTest, TheGunInTheCarouselsCentreIsTakenAndALockedOneAsksForCoins) {
    // A fresh game has no coins, so clicking the locked second gun can only bring up the unlock
    // question. The question is left unanswered, and the items are then read to show that neither
    // the choice nor the coins changed.
    Run run = Start(
        "frames 3\n"
        "click Canvas/Panel/Gun\n"
        "frames 12\n"
        "ui\n"
        "click Canvas/Carousel/Content/Gun2\n"
        "frames 12\n"
        "dialogs\n"
        "item Character 1\n"
        "item Player 0\n"
        "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    EXPECT_TRUE(Has(run.out, "Character 1 Selected 1\n")) << "the gun in the centre stays chosen";
    EXPECT_TRUE(Has(run.out, "ui\tCanvas/Carousel/Content/Gun1\t1\t手枪\n")) << run.out;
    // The locked gun is listed with 1 as well: it can be clicked, and the click is what leads to
    // the dialog.
    EXPECT_TRUE(Has(run.out, "ui\tCanvas/Carousel/Content/Gun2\t1\t霰弹枪\n")) << run.out;
    EXPECT_TRUE(Has(run.out, "dialog GeneralMessage title 解锁武器\n")) << "too few coins for the shotgun";
    EXPECT_TRUE(Has(run.out, "Player 0 Coins 0\n")) << run.out;
}

}  // namespace
