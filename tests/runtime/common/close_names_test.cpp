/*
 * Runs CloseNames on a table of typed names against one fixed scene list and compares whole
 * results, so the order of the matches counts as well.
 */
#include "runtime/common/close_names.h"

#include <gtest/gtest.h>

namespace {

const std::vector<std::string> kScenes{"GameConfig", "MainMenu", "Menu1", "Menu2", "Level1", "Level10", "Sandbox"};

TEST(CloseNamesTest, TyposCaseAndPartsFindNamesNearestFirst) {
    struct Case {
        const char* typed;
        std::vector<std::string> expected;
    };
    // "Level11" is one edit from both Level1 and Level10, so the two appear in list order.
    const Case cases[] = {
        {"Sandbx", {"Sandbox"}},
        {"sandbox", {"Sandbox"}},
        {"Level", {"Level1", "Level10"}},       // a part of the name
        {"Menu3", {"Menu1", "Menu2"}},
        {"Level11", {"Level1", "Level10"}},
        {"Spaceship", {}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Engine::CloseNames(c.typed, kScenes), c.expected) << c.typed;
}

}  // namespace
