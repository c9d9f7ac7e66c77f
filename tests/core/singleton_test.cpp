/*
 * Checks the life of singleton components through the order in which their setup, save and destroy
 * hooks run. Each stub appends its object's name and the hook to the shared g_events list; SetUp
 * clears it before a test and Take empties it while reading, so a comparison covers everything
 * since then. Destruction and scene loads need a world.Step before their effect is looked at.
 */
#include "core/game_objects/components/singleton.h"

#include "platform/engine.h"
#include "platform/resources.h"

#include <gtest/gtest.h>

#include <vector>

using Keelwork::GameObjects::Components::Singleton;
using Keelwork::GameObjects::Components::SingletonPersistant;

namespace {

std::vector<std::string> g_events;

template <class Base>
class Recorded : public Base {
public:
    void GameSetup() override {
        // The base does its own setup before the event is recorded. The two hooks below do not
        // call the base.
        Base::GameSetup();
        g_events.push_back(this->Name() + ".GameSetup");
    }
    void SaveState() override { g_events.push_back(this->Name() + ".SaveState"); }
    void GameDestroy() override { g_events.push_back(this->Name() + ".GameDestroy"); }
};

class SceneManagerStub : public Recorded<Singleton<SceneManagerStub>> {
    ZS_COMPONENT(SceneManagerStub)
};

class PersistentStub : public Recorded<SingletonPersistant<PersistentStub>> {
    ZS_COMPONENT(PersistentStub)
};

template <class T>
T* Make(const char* name) {
    return Engine::GameObject::Create(name)->AddComponent<T>();
}

class SingletonTest : public ::testing::Test {
protected:
    // LoadScene finds the scene "Alpha" under this directory, so it has to be set before the test
    // body runs.
    SingletonTest() { Engine::Resources::SetContentDir(ZS_TEST_DATA_DIR "/content"); }
    ~SingletonTest() override { Engine::Resources::SetContentDir({}); }
    void SetUp() override { g_events.clear(); }
    std::vector<std::string> Take() { return std::exchange(g_events, {}); }
    Engine::World world;
};

using Events = std::vector<std::string>;

TEST_F(SingletonTest, DestroyedInstanceSavesAndTheNextOneTakesItsPlace) {
    SceneManagerStub* first = Make<SceneManagerStub>("first");
    EXPECT_EQ(SceneManagerStub::Instance(), first);
    EXPECT_EQ(SceneManagerStub::FullTypeName(), "SceneManagerStub");
    Engine::Destroy(&first->GetGameObject());
    world.Step(0.02f);
    EXPECT_FALSE(SceneManagerStub::IsActive());
    SceneManagerStub* second = Make<SceneManagerStub>("second");
    EXPECT_EQ(SceneManagerStub::Instance(), second);
    // The old instance saves before its destroy hook, and both come before the setup of its
    // successor.
    EXPECT_EQ(Take(), (Events{"first.GameSetup", "first.SaveState", "first.GameDestroy", "second.GameSetup"}));
}

TEST_F(SingletonTest, PersistentInstanceOutlivesSceneLoadsAndLaterCopiesRemoveThemselves) {
    PersistentStub* first = Make<PersistentStub>("first");
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Alpha"));
    world.Step(0.02f);
    // The copy leaves no event at all: it is gone after the next step without having run
    // GameSetup.
    Make<PersistentStub>("copy");
    world.Step(0.02f);
    EXPECT_EQ(PersistentStub::Instance(), first);
    EXPECT_EQ(Engine::FindObjectsOfType<PersistentStub>().size(), 1u);
    // Pausing the application makes the surviving instance save, which gives the single SaveState
    // below.
    Engine::Application::Pause(true);
    EXPECT_EQ(Take(), (Events{"first.GameSetup", "first.SaveState"}));
}

}  // namespace
