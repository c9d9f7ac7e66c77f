/*
 * Covers the process-wide side of preferences: the static Prefs calls, the text forms of values,
 * and the choice of data folder. Prefs works on a memory store until OpenDefault switches it to
 * the file in the folder DataDir names, and Close switches it back. Both keep state between tests,
 * so each test here that changes it puts it back at the end.
 */
#include "platform/data_dir.h"
#include "platform/prefs.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

using Engine::Prefs;
namespace DataDir = Engine::DataDir;

namespace {

TEST(Prefs, UsesMemoryUntilOpenedAndTheFileAfterwards) {
    TempDir dir;
    // Another test in this process may have left a file open.
    Prefs::Close();
    Prefs::SetInt("Early", 1);
    EXPECT_EQ(Prefs::GetInt("Early"), 1);
    EXPECT_FALSE(Prefs::Save()) << "nothing to write to yet";

    // The folder must be set before OpenDefault, which takes its file from there.
    DataDir::SetPath(dir / "data");
    Prefs::OpenDefault();
    EXPECT_EQ(Prefs::Store().File(), dir / "data" / "prefs.db");
    // Opening starts from what the file holds; values set in memory before are not merged in.
    EXPECT_FALSE(Prefs::HasKey("Early"));
    Prefs::SetString("Language", "English");
    EXPECT_TRUE(Prefs::Save());

    Prefs::Close();
    EXPECT_EQ(Prefs::GetString("Language", "none"), "none");
    Prefs::OpenDefault();
    EXPECT_EQ(Prefs::GetString("Language"), "English");

    Prefs::Close();
    // An empty path removes the override, so later tests follow the environment again.
    DataDir::SetPath({});
}

TEST(Prefs, ValuesPrintForTheDump) {
    EXPECT_EQ(Engine::PrefValueText(Engine::PrefValue(-42)), "-42");
    // The float nearest to 0.1 is about 0.100000001; the text must be the short form, not those
    // digits.
    EXPECT_EQ(Engine::PrefValueText(Engine::PrefValue(0.1f)), "0.1");
    EXPECT_EQ(Engine::PrefValueText(Engine::PrefValue(1.0f)), "1");
    EXPECT_EQ(Engine::PrefValueText(Engine::PrefValue(std::string("简体 中文"))), "简体 中文");
    EXPECT_STREQ(Engine::PrefTypeName(Engine::PrefType::Float), "float");
}

// Sets an environment variable for one scope; none unsets it.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : _name(name) {
        // Copied into a string because the pointer from getenv may become invalid once the
        // variable is changed.
        if (const char* old = std::getenv(name)) _old = old;
        Apply(name, value);
    }
    ~ScopedEnv() { Apply(_name, _old); }

private:
    static void Apply(const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

    // Only the pointer is kept, so the name must outlive the object; the callers pass literals.
    const char* _name;
    std::optional<std::string> _old;
};

TEST(DataDir, FollowsTheEnvironmentUnlessSet) {
    struct Case {
        std::optional<std::string> xdg;
        std::string expected;
    };
    // Only an absolute XDG_DATA_HOME counts. Empty and relative values are treated like an unset
    // one and fall back to the folder under HOME.
    const Case cases[] = {
        {"/xdg", "/xdg/zombie-shooter"},
        {std::nullopt, "/home/player/.local/share/zombie-shooter"},
        {"", "/home/player/.local/share/zombie-shooter"},
        {"relative/path", "/home/player/.local/share/zombie-shooter"},
    };
    ScopedEnv home("HOME", "/home/player");
    for (const Case& c : cases) {
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(DataDir::Path(), c.expected) << c.xdg.value_or("(unset)");
    }

    TempDir dir;
    DataDir::SetPath(dir / "a" / "b");
    EXPECT_EQ(DataDir::PrefsFile(), dir / "a" / "b" / "prefs.db");
    EXPECT_TRUE(DataDir::Ensure());
    EXPECT_TRUE(std::filesystem::is_directory(dir / "a" / "b"));
    DataDir::SetPath({});
}

}  // namespace
