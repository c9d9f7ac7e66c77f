// The device language from the locale the process runs in.

#include "platform/engine/application.h"
#include "platform/engine/world.h"
#include "runtime/core/system_language.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Checks the language derived from a locale, first as a table of names, then through the
// environment and an explicit setting. In the table a script tag outweighs the region: zh-Hant-CN
// is traditional although zh_CN is simplified. The second test changes variables of the whole
// process, so it has to put them back before it ends.
TEST(SystemLanguage, LocaleNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"zh_CN.UTF-8", "ChineseSimplified"}, {"zh_SG", "ChineseSimplified"}, {"zh-Hans", "ChineseSimplified"},
        {"zh", "ChineseSimplified"},          {"zh_TW.UTF-8", "ChineseTraditional"}, {"zh_HK", "ChineseTraditional"},
        {"zh-Hant-CN", "ChineseTraditional"}, {"en_GB.UTF-8", "English"}, {"en", "English"},
        {"de_DE@euro", "German"},             {"fr-CA", "French"},     {"C", "Unknown"},
        {"C.UTF-8", "Unknown"},               {"POSIX", "Unknown"},    {"", "Unknown"},
        {"xx_YY", "Unknown"},
    };
    for (const auto& [locale, language] : cases) EXPECT_EQ(Engine::SystemLanguageOfLocale(locale), language) << locale;
}

TEST(SystemLanguage, EnvironmentUnlessSet) {
    Engine::World world;
    const char* saved[3] = {std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")};
    // setenv may invalidate what getenv returned, so the texts are copied here; afterwards the old
    // pointers tell only whether a variable was set.
    const std::string keep[3] = {saved[0] ? saved[0] : "", saved[1] ? saved[1] : "", saved[2] ? saved[2] : ""};
    setenv("LC_ALL", "", 1);  // empty ones do not count
    unsetenv("LC_MESSAGES");
    setenv("LANG", "zh_CN.UTF-8", 1);
    EXPECT_EQ(Engine::Application::SystemLanguage(), "ChineseSimplified");
    setenv("LC_ALL", "en_US.UTF-8", 1);
    EXPECT_EQ(Engine::Application::SystemLanguage(), "English");
    // LC_ALL still says en_US, so French shows that an explicit language outranks the environment.
    Engine::Application::SetSystemLanguage("French");
    EXPECT_EQ(Engine::Application::SystemLanguage(), "French");
    const char* names[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (int i = 0; i < 3; ++i) saved[i] ? setenv(names[i], keep[i].c_str(), 1) : unsetenv(names[i]);
}

}  // namespace
