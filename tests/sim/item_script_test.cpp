// The game items as a script sees them: a fresh game's unlocks, a level
// opened by completing the one before, and what the next start reads back.

#include "tests/sim/script_start_fixture.h"

#include <string>

namespace {

// Reads the game items through the "item" command and checks the printed lines one at a time. The
// main test starts the game twice on one data folder: the first start lists the fresh state,
// completes the level and saves, and the second must read the new unlock back. The last test uses
// the base class's Start instead, because it expects failures and needs the exit code and the
// error text.
class ItemScriptTest : public ScriptStartTest {
protected:
    // One start of the game on this test's data folder; answers what it printed.
    std::string Start(const std::string& script) {
        // The base class must be named, since this method hides its Start. The check below is an
        // EXPECT because a GoogleTest ASSERT cannot be used in a function that returns a value.
        Run run = ScriptStartTest::Start(script);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return run.out;
    }

    // The added newline ties the match to the end of a line, so "Level 2 Price 300" does not match
    // a price of 3000. The start is not tied.
    static bool HasLine(const std::string& text, const std::string& line) {
        return text.find(line + "\n") != std::string::npos;
    }
};

TEST_F(ItemScriptTest, FreshGameCompletionAndRestart) {
    std::string script;
    // These queries come before complete-level in the script, so they show the unlocks of an
    // untouched game.
    for (int number = 1; number <= 10; ++number) script += "item Level " + std::to_string(number) + "\n";
    script += "item World 2\nitem Character 1\nitem Character 2\nprefs\ncomplete-level\nsave\nquit\n";
    const std::string fresh = Start(script);

    EXPECT_TRUE(HasLine(fresh, "Level 1 IsUnlocked 1")) << fresh;
    EXPECT_TRUE(HasLine(fresh, "Level 1 Selected 1"));
    // Level 6 is left out on purpose; it is checked on its own below with the opposite result.
    for (int number : {2, 3, 4, 5, 7, 8, 9, 10})
        EXPECT_TRUE(HasLine(fresh, "Level " + std::to_string(number) + " IsUnlocked 0")) << number;
    // Level 6 opens its theme, which is itself still locked.
    EXPECT_TRUE(HasLine(fresh, "Level 6 IsUnlocked 1"));
    EXPECT_TRUE(HasLine(fresh, "World 2 IsUnlocked 0"));
    EXPECT_TRUE(HasLine(fresh, "Character 1 IsUnlocked 1"));
    EXPECT_TRUE(HasLine(fresh, "Character 2 IsUnlocked 0"));
    EXPECT_TRUE(HasLine(fresh, "Level 3 int TotalZombies 10"));
    EXPECT_TRUE(HasLine(fresh, "Level 3 float ZombieSpeed 3.2"));
    EXPECT_TRUE(HasLine(fresh, "Character 2 float Damage 0.85"));
    EXPECT_TRUE(HasLine(fresh, "Level 2 Name 第2关 加油站"));
    EXPECT_TRUE(HasLine(fresh, "Level 2 ValueToUnlock 300"));
    EXPECT_TRUE(HasLine(fresh, "Character 2 ValueToUnlock 1000"));
    EXPECT_TRUE(HasLine(fresh, "Level 2 Price 300"));
    // One string over two lines, so the video count must directly follow the price.
    EXPECT_TRUE(HasLine(fresh, "Character 2 Price 1000\nCharacter 2 VideoCount 3"));
    EXPECT_FALSE(HasLine(fresh, "Level 1 Price 0")) << "a free level has no price";
    // "prefs" ran before complete-level, so the unlock must not be stored yet. The same line is
    // expected in the second start, which shows that completing the level wrote it.
    EXPECT_FALSE(HasLine(fresh, "P0.L2.IsU\tint\t1"));

    const std::string next = Start("prefs\nitem Level 2\nitem Level 1\nquit\n");
    EXPECT_TRUE(HasLine(next, "P0.L2.IsU\tint\t1")) << next;
    EXPECT_TRUE(HasLine(next, "Level 2 IsUnlocked 1"));
    EXPECT_TRUE(HasLine(next, "Level 1 Selected 1"));
}

TEST_F(ItemScriptTest, BadItemRequestsAreReported) {
    struct Case {
        const char* line;
        int exitCode;
        const char* message;
    };
    // Exit code 2 goes with words the command cannot read, such as an unknown kind or "x" as a
    // number. Code 1 goes with a well-formed request for something that does not exist: level 11.
    const Case cases[] = {
        {"item Gun 1", 2, "item kind must be Player, World, Level or Character, not 'Gun'"},
        {"item Level x", 2, "item number must be a whole number: x"},
        {"item Level 11", 1, "there is no Level 11"},
    };
    for (const Case& test : cases) {
        Run run = ScriptStartTest::Start(std::string(test.line) + "\nquit\n");
        EXPECT_EQ(run.exitCode, test.exitCode) << test.line;
        EXPECT_NE(run.err.find(test.message), std::string::npos) << run.err;
    }
}

}  // namespace
