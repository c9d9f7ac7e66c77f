// Variant names and scene changes through the game manager, on the game's own
// scene list.

#include "platform/loading.h"
#include "structure/game_manager/game_manager.h"

#include "../support/game_manager_fixture.h"

#include <gtest/gtest.h>

#include <optional>

using Keelwork::GameStructure::GameManager;

namespace {

class GameManagerScenesTest : public GameManagerFixture {};

TEST_F(GameManagerScenesTest, IdentifierBasePrefixesSceneNames) {
    // The call is static and has to work before a manager exists; the name then comes back
    // unchanged.
    EXPECT_EQ(GameManager::GetIdentifierScene("Menu1"), "Menu1");  // no game manager
    GameManager* manager = MakeManager();
    EXPECT_FALSE(GameManager::GetIdentifierBase());
    EXPECT_EQ(GameManager::GetIdentifierScene("Menu1"), "Menu1");
    manager->IdentifierBase = "Pro";
    EXPECT_EQ(GameManager::GetIdentifierBase(), "Pro");
    EXPECT_EQ(GameManager::GetIdentifierScene("Menu1"), "Pro-Menu1");
}

TEST_F(GameManagerScenesTest, ResourcesAreTriedVariantFirstThenPlainThenDefault) {
    struct Case {
        const char* base;
        bool fallback;
        std::vector<std::string> paths;
    };
    // With "Pro" and fallback on, the order is the variant folder, the plain path, then Default;
    // with fallback off only the variant path is left. The backslash inside the name is kept as it
    // is, and only the prefixes are joined with a slash.
    const Case cases[] = {
        {"", true, {"Level\\Level_3", "Default/Level\\Level_3"}},
        {"", false, {}},
        {"Pro", true, {"Pro/Level\\Level_3", "Level\\Level_3", "Default/Level\\Level_3"}},
        {"Pro", false, {"Pro/Level\\Level_3"}},
    };
    GameManager* manager = MakeManager();
    for (const Case& test : cases) {
        manager->IdentifierBase = test.base;
        EXPECT_EQ(GameManager::ResourcePaths("Level\\Level_3", test.fallback), test.paths)
            << test.base << " " << test.fallback;
    }
    // Finds a resource only under Default/ and returns its path, so the result shows which of the
    // tried paths was accepted.
    auto onlyDefault = [](std::string_view path) -> std::optional<std::string> {
        if (path.starts_with("Default/")) return std::string(path);
        return std::nullopt;
    };
    // The loop above leaves the base at "Pro", so two paths fail before Default/Dialog is found.
    // With fallback off the search never gets that far.
    EXPECT_EQ(GameManager::LoadResourceWith("Dialog", true, onlyDefault), "Default/Dialog");
    EXPECT_FALSE(GameManager::LoadResourceWith("Dialog", false, onlyDefault));
}

TEST_F(GameManagerScenesTest, LevelGoesThroughTheLoadingSceneOtherScenesLoadDirectly) {
    MakeManager();
    GameManager::LoadSceneWithTransitions("MainMenu");
    Step();
    EXPECT_EQ(Engine::SceneManager::ActiveScene().name, "MainMenu");

    std::vector<std::string> seen;
    GameManager::LoadSceneWithTransitions("Level1");
    // The loading scene's inputs are set by the call itself, before the next frame runs.
    EXPECT_EQ(Engine::LoadingScene::PreviousScene(), "MainMenu");
    EXPECT_FLOAT_EQ(Engine::LoadingScene::WaitTime(), 0);
    // Thirty frames are an upper bound for the whole change. A name is added only when it differs
    // from the last, so the list holds the order of scenes and not their length in frames. It
    // begins with MainMenu because that scene is still active after the first step.
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        std::string active = Engine::SceneManager::ActiveScene().name;
        if (seen.empty() || seen.back() != active) seen.push_back(active);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"MainMenu", "LoadingScene", "Level1"}));
    ASSERT_NE(GameManager::Instance(), nullptr);  // it survives every load
}

}  // namespace
