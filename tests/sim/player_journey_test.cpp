// A new player's whole journey, played through the game's own screens on a
// fresh data folder: the menus, level 1 with its pause and settings windows,
// a death and its retry, the win along the route, the level end, the rate-us
// panel, and the free prize a later start offers; each later start finds what
// the earlier ones left.

#include "tests/sim/script_start_fixture.h"

#include "shell/free_prize/free_prize_manager.h"

#include <chrono>
#include <initializer_list>
#include <regex>
#include <string>

namespace {

namespace Clock = Keelwork::FreePrize::Clock;

class PlayerJourneyTest : public ScriptStartTest {
protected:
    PlayerJourneyTest() {
        Clock::Set([this] { return _now; });
    }
    ~PlayerJourneyTest() override { Clock::Set({}); }

    // Each part in turn, each after the one before.
    static void ExpectInOrder(const std::string& out, std::initializer_list<std::string> parts) {
        std::size_t at = 0;
        for (const std::string& part : parts) {
            const std::size_t found = out.find(part, at);
            ASSERT_NE(found, std::string::npos) << "missing, or out of order: \"" << part << "\"\n" << out;
            at = found + part.size();
        }
    }

    Clock::TimePoint _now = std::chrono::time_point_cast<Clock::Span>(std::chrono::system_clock::now());
};

// The title page, the main menu, the theme menu and level 1's menu, into level 1.
constexpr const char* kIntoLevel1 =
    "screen 1280 720\n"
    "host calls\n"
    "frames 3\n"
    "expect-scene MainMenu\n"
    "label Canvas/Coins\n"
    "ui\n"
    "click Canvas/Panel/Play\n"
    "frames 12\n"
    "expect-scene ThemeMenu\n"
    "ui\n"
    "click Canvas/Carousel/Content/Theme1\n"
    "frames 12\n"
    "expect-scene Menu1\n"
    "label Canvas/Carousel/Content/Level2/Lock\n"
    "click Canvas/Carousel/Content/Level2\n"
    "frames 12\n"
    "dialogs\n"
    "answer GeneralMessage Ok\n"
    "click Canvas/Carousel/Content/Level1\n"
    "frames 5\n"
    "expect-scene LoadingScene\n"
    "frames 25\n"
    "expect-scene Level1\n"
    "seconds 1\n";

// Part of the route, then the pause window, the settings window (the music
// slider pressed at three tenths) and back to the fight.
constexpr const char* kPauseAndSettings =
    "look 69.44 0\nmove 1 0 4.3\n"  // straight to checkpoint 1 (the start faces the first zombie)
    "level\n"
    "click LevelHud/Pause\n"
    "frames 12\n"
    "level\n"
    "dialogs\n"
    "click PauseWindow/Dialog/Panel/Options\n"
    "frames 12\n"
    "dialogs\n"
    "tap 724 575\n"
    "frames 2\n"
    "click DialogManager/Settings/Dialog/Panel/OkButton\n"
    "frames 12\n"
    "click PauseWindow/Dialog/Panel/Resume\n"
    "frames 12\n"
    "level\n";

// Standing still until the zombies have bitten the player to death, then the
// game-over screen's retry.
constexpr const char* kDieAndRetry =
    "seconds 30\n"
    "player\n"
    "dialogs\n"
    "label Lost\n"
    "label ZombieGotLabel\n"
    "host calls\n"
    "click GameOverScreen/Dialog/Panel/Retry\n"
    "frames 12\n"
    "expect-scene LoadingScene\n"
    "frames 20\n"
    "expect-scene Level1\n"
    "level\n";

// Level 1's route: east and north to checkpoint 1, over to checkpoint 2 in
// the west and the coins beside it, back east to checkpoint 3, then into the
// win volume in the north-west. The waves wait and the first zombie is gone,
// so nothing bites on the way.
constexpr const char* kWinAlongTheRoute =
    "seconds 1\n"
    "call Checkpoints GameWon\n"  // the route's clean-up holds the waves and clears the field
    "look 90 0\nmove 1 0 4\n"
    "look 0 0\nmove 1 0 3\n"
    "look 270 0\nmove 1 0 7\n"
    "look 180 0\nmove 1 0 1.5\n"
    "look 90 0\nmove 1 0 2\n"
    "look 270 0\nmove 1 0 2\n"
    "look 0 0\nmove 1 0 0.5\n"
    "level\n"
    "move 1 0 1\n"
    "look 90 0\nmove 1 0 7\n"
    "look 180 0\nmove 1 0 0.5\n"
    "look 0 0\nmove 1 0 1.5\n"
    "look 270 0\nmove 1 0 4.5\n"
    "seconds 1\n"
    "level\n"
    "dialogs\n"
    "label Won\n"
    "label CoinsResult\n"
    "label HeadShotsResult\n"
    "label TargetCoins\n"
    "host calls\n";

// From the level end back to the level menu, where level 2 is open now; out
// of level 2 through the pause window to the main menu, and the rate-us
// panel a played level brings: five stars, and it closes itself.
constexpr const char* kLevelTwoThenRate =
    "click GameOverScreen/Dialog/Panel/Menu\n"
    "frames 30\n"
    "expect-scene Menu1\n"
    "click Canvas/Carousel/Content/Level2\n"
    "frames 5\n"
    "expect-scene LoadingScene\n"
    "frames 25\n"
    "expect-scene Level2\n"
    "level\n"
    "click LevelHud/Pause\n"
    "frames 12\n"
    "click PauseWindow/Dialog/Panel/ExitLevel\n"
    "frames 12\n"
    "expect-scene MainMenu\n"
    "label Canvas/Coins\n"
    "ui\n"
    "click Canvas/Rate\n"
    "frames 12\n"
    "key escape\n"  // the quit question waits while the panel is open
    "frames 2\n"
    "dialogs\n"
    "click Canvas/RateUsPanel/Panel/Star5\n"
    "frames 2\n"
    "label Canvas/RateUsPanel/Panel/Thanks\n"
    "seconds 2\n"
    "ui\n"
    "quit\n";

TEST_F(PlayerJourneyTest, ANewPlayersFirstDaysAreKeptFromOneStartToTheNext) {
    Run first = Start(std::string(kIntoLevel1) + kPauseAndSettings + kDieAndRetry + kWinAlongTheRoute +
                      kLevelTwoThenRate);
    ASSERT_EQ(first.exitCode, 0) << first.err << first.out;
    const std::string& out = first.out;
    ExpectInOrder(out, {
        // The main menu of a fresh install: no coins, no prize yet, nothing to rate.
        "金币：0\n",
        "ui\tCanvas/Panel/Play\t1\t开始游戏\nui\tCanvas/Panel/Gun\t1\t选择武器\nui\tCanvas/Panel/Store\t1\t商店\n"
        "ui\tCanvas/Panel/Quit\t1\t退出\nui\t",
        // The themes; level 2 is locked, and coins cannot open it yet.
        "ui\tCanvas/Carousel/Content/Theme1\t1\t废弃都市\n",
        "未解锁\n",
        "dialog GeneralMessage title 解锁关卡\n",
        // The first checkpoint, then the pause window stops the level.
        "level CheckpointsReached 1\n",
        "level IsLevelPaused 1\n", "level TimeScale 0\n",
        "dialog PauseWindow title 暂停\ndialog PauseWindow buttons 继续游戏 | 重新开始 | 设置 | 主菜单\n",
        "dialog Settings title 设置\n",
        "level IsLevelPaused 0\n", "level TimeScale 1\n",
        // Bitten to death: the lost screen offers a retry, not the next level.
        "player health 0.0\n",
        "dialog GameOverScreen buttons 重试 | 主菜单\n",
        "任务失败\n你被僵尸吃掉了\n",
        "level IsLevelStarted 1\nlevel IsLevelFinished 0\n", "level CheckpointsReached 0\n",
        // The route walked to its end wins the level, with the coins picked up on the way.
        "level CheckpointsReached 2\n",
        "level IsLevelFinished 1\n",
        "dialog GameOverScreen buttons 下一关 | 主菜单\n",
        // Level 2 came with the win; the coins line speaks of the next level coins can open.
        "任务完成\n10\n0\n再收集440枚金币即可解锁新关卡\n",
        // Level 2 opens from its menu now; the main menu shows the coins and the rate button.
        "level IsLevelStarted 1\n", "level Number 2\n",
        "金币：10\n",
        "ui\tCanvas/Rate\t1\t给我们评分\n",
        "感谢您的评价！\n",
    });
    // Nothing to rate and no prize on the first menu; the panel closed after rating.
    const std::size_t firstLevelMenu = out.find("ui\tCanvas/Carousel");
    EXPECT_FALSE(Has(out.substr(0, firstLevelMenu), "Canvas/Rate\t")) << out;
    EXPECT_FALSE(Has(out, "Canvas/FreePrize/Claim")) << out;
    EXPECT_FALSE(Has(out.substr(out.rfind("感谢您的评价！")), "RateUsPanel")) << out;
    EXPECT_FALSE(Has(out, "dialog GeneralMessage text 确定要退出游戏吗？")) << out;
    // By the win the host had been asked for five native adverts: the play
    // button, the two level buttons, the pause window and the retry; the
    // level-end flow's hooks show nothing.
    std::string fiveAdverts;
    for (int i = 0; i < 5; ++i) fiveAdverts += "host call ADShowNative\n";
    EXPECT_TRUE(Has(out, "新关卡\n" + fiveAdverts + "level ")) << out;

    // Half an hour later the game starts again on the same data folder.
    _now += std::chrono::minutes(31);
    Run second = Start(
        "screen 1280 720\n"
        "frames 3\n"
        "expect-scene MainMenu\n"
        "prefs\n"
        "label Canvas/Coins\n"
        "ui\n"
        "click Canvas/FreePrize/Claim\n"
        "frames 12\n"
        "dialogs\n"
        "answer GeneralMessage Ok\n"
        "click Canvas/FreePrize/Claim\n"  // pressed again at once, before the button goes
        "frames 12\n"
        "dialogs\n"
        "seconds 1\n"
        "label Canvas/Coins\n"
        "ui\n"
        "click Canvas/Panel/Play\n"
        "frames 12\n"
        "click Canvas/Carousel/Content/Theme1\n"
        "frames 12\n"
        "click Canvas/Carousel/Content/Level2\n"
        "frames 40\n"
        "expect-scene Level2\n"
        "level\n"
        "click LevelHud/Pause\n"
        "frames 12\n"
        "click PauseWindow/Dialog/Panel/Options\n"
        "frames 12\n"
        "dump MusicVolume\n"
        "quit\n");
    ASSERT_EQ(second.exitCode, 0) << second.err << second.out;
    std::smatch prize;
    ASSERT_TRUE(std::regex_search(second.out, prize, std::regex("dialog GeneralMessage text 恭喜获得(\\d+)金币！\n")))
        << second.out;
    const int amount = std::stoi(prize[1]);
    EXPECT_GE(amount, 10);
    EXPECT_LE(amount, 19);
    ExpectInOrder(second.out, {
        // What the first start left: the music volume, the unlocked level, the rating, the coins.
        "BackGroundAudioVolume\tfloat\t0.3",
        "P0.L2.IsU\tint\t1\n",
        "P0.TotalCoins\tint\t10\n",
        "RateUs\tint\t50\n",
        "金币：10\n",
        "ui\tCanvas/FreePrize/Claim\t1\t免费奖励\n",
        "dialog GeneralMessage title 免费奖励\n",
        "金币：" + std::to_string(10 + amount) + "\n",
        "level IsLevelStarted 1\n", "level Number 2\n",
        "\"Value\": 0.3",
    });
    EXPECT_FALSE(Has(second.out, "Canvas/Rate\t")) << "a player who rated is not asked again";
    EXPECT_FALSE(Has(out.substr(out.rfind("感谢您的评价！")), "Canvas/Rate\t")) << "nor once the rating is given";
    // Collected once, however quick the second press; then the prize waits for its next cycle.
    const std::size_t collected = second.out.find("dialog GeneralMessage buttons");
    EXPECT_FALSE(Has(second.out.substr(collected + 1), "dialog GeneralMessage")) << second.out;
    EXPECT_FALSE(Has(second.out.substr(second.out.find("金币：" + std::to_string(10 + amount))), "FreePrize/Claim"));

    // The coins are there a third time; the store sells what its buttons say,
    // and no reward takes the adverts away, so none claims to.
    Run third = Start(
        "frames 3\nexpect-scene MainMenu\nprefs\nclick Canvas/Panel/Store\nframes 12\nexpect-scene Store\nui\nquit\n");
    ASSERT_EQ(third.exitCode, 0) << third.err << third.out;
    EXPECT_TRUE(Has(third.out, "ui\tCanvas/Panel/UnlockAllLevels\t1\t解锁全部关卡\n")) << third.out;
    EXPECT_FALSE(Has(third.out, "去除广告")) << third.out;
    EXPECT_TRUE(Has(third.out, "P0.TotalCoins\tint\t" + std::to_string(10 + amount) + "\n")) << third.out;
    EXPECT_TRUE(Has(third.out, "P0.SelectedLevel\tint\t2\n")) << third.out;
}

}  // namespace
