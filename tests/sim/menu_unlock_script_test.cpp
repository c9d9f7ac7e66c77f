// The menus as a player meets them, in scripts on a fresh data folder: a
// level bought with coins in its theme's menu (asked, paid, shown unlocked,
// kept by the next start; too few coins: nothing taken, the window says
// why), a gun's unlock windows with its picture, and a gun unlocked by
// rewarded videos in the gun screen, its count going down across a language
// switch.

#include "tests/sim/script_start_fixture.h"

#include <optional>
#include <string>

namespace {

class MenuUnlockScriptTest : public ScriptStartTest {
protected:
    // Grants coins through the player's coin key, read by the next start.
    void GrantCoins(int coins) {
        Run run = Start("set-pref P0.TotalCoins int " + std::to_string(coins) + "\nsave\nquit\n");
        ASSERT_EQ(run.exitCode, 0) << run.err;
    }
    // Whether the lock shows in a dump of a button: the last "active" before
    // the lock's name is the lock's own (it has no children).
    static std::optional<bool> LockShown(const std::string& dump) {
        const std::size_t name = dump.find("\"name\": \"Lock\"");
        const std::size_t active = name == std::string::npos ? name : dump.rfind("\"active\": ", name);
        if (active == std::string::npos) return std::nullopt;
        return dump.compare(active, 14, "\"active\": true") == 0;
    }
    // The first slider value in a dump.
    static float SliderValue(const std::string& dump) {
        const std::size_t at = dump.find("\"Value\": ");
        return at == std::string::npos ? -1 : std::stof(dump.substr(at + 9));
    }
    static constexpr const char* kToMenu1 = "frames 3\ngoto Menu1\nframes 10\nexpect-scene Menu1\n";
};

TEST_F(MenuUnlockScriptTest, ALevelIsBoughtWithCoinsAndTheNextStartStillHasIt) {
    GrantCoins(500);
    Run buy = Start(std::string(kToMenu1) +
                    "dump Level2\n"
                    "click Canvas/Carousel/Content/Level2\n"
                    "frames 3\n"
                    "dialogs\n"
                    "item Player 0\n"
                    "answer GeneralMessage Ok\n"
                    "frames 3\n"
                    "dialogs\n"
                    "answer GeneralMessage Ok\n"
                    "frames 3\n"
                    "item Player 0\n"
                    "dump Level2\n"
                    "quit\n");
    ASSERT_EQ(buy.exitCode, 0) << buy.err << buy.out;
    const std::size_t asked = buy.out.find("dialog GeneralMessage text 花费300金币解锁第2关 加油站？\n");
    ASSERT_NE(asked, std::string::npos) << buy.out;
    EXPECT_TRUE(Has(buy.out, "dialog GeneralMessage buttons 确定 | 取消\n"));
    EXPECT_TRUE(Has(buy.out.substr(asked), "Player 0 Coins 500\n")) << "nothing is taken while it asks";
    EXPECT_TRUE(Has(buy.out, "dialog GeneralMessage text 您解锁了第2关 加油站！\n")) << buy.out;
    EXPECT_TRUE(Has(buy.out, "Player 0 Coins 200\n")) << buy.out;
    // Each dump of the button ends with its own name, after its children.
    const std::size_t firstDumpEnd = buy.out.find("\"name\": \"Level2\"");
    ASSERT_NE(firstDumpEnd, std::string::npos) << buy.out;
    EXPECT_EQ(LockShown(buy.out.substr(0, firstDumpEnd)), true) << "locked before";
    EXPECT_EQ(LockShown(buy.out.substr(firstDumpEnd + 1)), false) << "shown unlocked after: " << buy.out;

    Run next = Start("frames 3\nitem Level 2\nitem Player 0\nquit\n");
    ASSERT_EQ(next.exitCode, 0) << next.err;
    EXPECT_TRUE(Has(next.out, "Level 2 IsUnlocked 1\n")) << next.out;
    EXPECT_TRUE(Has(next.out, "Player 0 Coins 200\n")) << next.out;
}

TEST_F(MenuUnlockScriptTest, TheUnlockWindowsOfAGunShowItsPicture) {
    GrantCoins(1500);
    Run buy = Start("frames 3\ngoto GunSelect\nframes 10\nexpect-scene GunSelect\n"
                    "click Canvas/Carousel/Content/Gun2\nframes 3\ndialogs\n"
                    "answer GeneralMessage Ok\nframes 3\ndialogs\nquit\n");
    ASSERT_EQ(buy.exitCode, 0) << buy.err << buy.out;
    const std::size_t asked = buy.out.find("dialog GeneralMessage text 花费1000金币解锁霰弹枪？\n");
    const std::size_t got = buy.out.find("dialog GeneralMessage text 已获得霰弹枪！\n");
    ASSERT_NE(asked, std::string::npos) << buy.out;
    ASSERT_NE(got, std::string::npos) << buy.out;
    EXPECT_TRUE(Has(buy.out.substr(asked, got - asked), "dialog GeneralMessage picture Gun2\n")) << buy.out;
    EXPECT_TRUE(Has(buy.out.substr(got), "dialog GeneralMessage picture Gun2\n")) << buy.out;
}

TEST_F(MenuUnlockScriptTest, WithTooFewCoinsNothingIsTakenAndTheWindowSaysWhy) {
    GrantCoins(100);
    Run run = Start(std::string(kToMenu1) +
                    "click Canvas/Carousel/Content/Level2\n"
                    "frames 3\n"
                    "dialogs\n"
                    "answer GeneralMessage Ok\n"
                    "frames 3\n"
                    "dialogs\n"
                    "item Player 0\n"
                    "item Level 2\n"
                    "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    EXPECT_TRUE(Has(run.out, "dialog GeneralMessage text 金币不足，完成更多关卡来赚取金币吧！\n")) << run.out;
    EXPECT_TRUE(Has(run.out, "dialog GeneralMessage buttons 确定\n"));
    EXPECT_EQ(run.out.find("dialog GeneralMessage", run.out.find("Player 0 Number")), std::string::npos)
        << "one window only";
    EXPECT_TRUE(Has(run.out, "Player 0 Coins 100\n")) << run.out;
    EXPECT_TRUE(Has(run.out, "Level 2 IsUnlocked 0\n"));
}

TEST_F(MenuUnlockScriptTest, FourRewardedVideosUnlockGunThreeAndALanguageSwitchKeepsItsCount) {
    std::string script =
        "frames 3\ngoto GunSelect\nframes 10\nexpect-scene GunSelect\nhost adtag\n"
        "seconds 3\ndump Damage\n"
        "click Canvas/Next\nframes 2\nclick Canvas/Next\nseconds 4\n"
        "item Character 3\n"
        "dump Damage\n"
        "label Canvas/GunInfo/VideoRow/WatchVideoCount\n";
    for (int video = 1; video <= 4; ++video) {
        if (video == 3) script += "language English\nframes 2\n";
        script +=
            "click Canvas/GunInfo/VideoRow/WatchVideo\nframes 12\n"
            "answer RewardDialog Yes\nframes 2\n"
            "host answer reward\nframes 2\n"
            "label Canvas/GunInfo/VideoRow/WatchVideoCount\n";
    }
    script += "item Character 3\nui\nprefs\nquit\n";
    Run run = Start(script);
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    EXPECT_TRUE(Has(run.out, "Character 3 Selected 1\nCharacter 3 IsUnlocked 0\n")) << run.out;
    // Gun 1's damage, then gun 3's.
    const std::size_t moved = run.out.find("Character 3 Number");
    EXPECT_NEAR(SliderValue(run.out.substr(0, moved)), 0.3f, 1e-3f) << run.out;
    EXPECT_NEAR(SliderValue(run.out.substr(moved)), 0.4f, 1e-3f) << run.out;
    EXPECT_TRUE(Has(run.out, "}\n4\n3\n2\n1\n0\n")) << "the count before and after each video: " << run.out;
    EXPECT_TRUE(Has(run.out, "Character 3 IsUnlocked 1\n")) << run.out;
    EXPECT_TRUE(Has(run.out, "ui\tCanvas/GunInfo/VideoRow/WatchVideo\t0\t")) << "nothing left to watch for";
    EXPECT_TRUE(Has(run.out, "冲锋枪VideoCount\tint\t0\n")) << "the key keeps the gun's first-language name";
    EXPECT_TRUE(Has(run.out, "P0.C3.IsU\tint\t1\n")) << run.out;
}

}  // namespace
