// Single-instance components across scene loads.

#include "core/game_objects/components/singleton.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using Keelwork::GameObjects::Components::Singleton;
using Keelwork::GameObjects::Components::SingletonPersistant;

std::vector<std::string> g_calls;

template <class T>
class Recording : public T {
public:
    std::string Label;
    void Fields(Engine::FieldVisitor& v) override { ZS_FIELD(v, Label); }
    void GameSetup() override {
        T::GameSetup();
        g_calls.push_back(Label + ".GameSetup");
    }
    void SaveState() override { g_calls.push_back(Label + ".SaveState"); }
    void GameDestroy() override { g_calls.push_back(Label + ".GameDestroy"); }
};

class KeptManager : public Recording<SingletonPersistant<KeptManager>> {
    ZS_COMPONENT(KeptManager)
};
ZS_REGISTER_COMPONENT(KeptManager);

class SceneManagerLike : public Recording<Singleton<SceneManagerLike>> {
    ZS_COMPONENT(SceneManagerLike)
};
ZS_REGISTER_COMPONENT(SceneManagerLike);

class SingletonTest : public ::testing::Test {
protected:
    SingletonTest() {
        g_calls.clear();
        Engine::Resources::SetContentDir(content.Path());
        Write("Scenes/SceneList.json", R"(["One", "Two"])");
        for (const char* scene : {"One", "Two"})
            Write(std::string("Scenes/") + scene + ".json",
                  std::string(R"({"objects": [{"name": "Kept", "components": [{"type": "KeptManager", "Label": "kept)") +
                      scene + R"("}]}, {"name": "Local", "components": [{"type": "SceneManagerLike", "Label": "local)" +
                      scene + R"("}]}]})");
    }
    ~SingletonTest() override { Engine::Resources::SetContentDir({}); }

    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((content / path).parent_path());
        std::ofstream(content / path) << text;
    }

    TempDir content;
    Engine::World world;
};

TEST_F(SingletonTest, FirstPersistentInstanceOutlivesLoadsAndCopiesRemoveThemselves) {
    world.OpenScene("One");
    KeptManager* first = KeptManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(KeptManager::FullTypeName(), "KeptManager");
    Engine::SceneManager::LoadScene("Two");
    world.Step(0.02f);
    world.Step(0.02f);
    EXPECT_EQ(KeptManager::Instance(), first);
    EXPECT_EQ(Engine::FindObjectsOfType<KeptManager>(true).size(), 1u);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "keptOne.GameSetup"), 1);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "keptTwo.GameSetup"), 0);
    // The copy never set up, so it neither saves nor tears down.
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "keptTwo.SaveState"), 0);
}

TEST_F(SingletonTest, SceneSingletonIsReplacedByTheNextScenesCopy) {
    world.OpenScene("One");
    Engine::SceneManager::LoadScene("Two");
    world.Step(0.02f);
    const std::vector<std::string> expected{"localOne.SaveState", "localOne.GameDestroy", "localTwo.GameSetup"};
    auto first = std::find(g_calls.begin(), g_calls.end(), expected[0]);
    ASSERT_NE(first, g_calls.end());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), first));
    ASSERT_TRUE(SceneManagerLike::IsActive());
    EXPECT_EQ(SceneManagerLike::Instance()->Label, "localTwo");
}

TEST_F(SingletonTest, InstanceSavesOnPauseAndQuit) {
    world.OpenScene("One");
    g_calls.clear();
    Engine::Application::Pause(true);
    Engine::Application::Quit();
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "keptOne.SaveState"), 2);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "localOne.SaveState"), 2);
}

}  // namespace
