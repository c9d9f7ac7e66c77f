#include "platform/engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

std::vector<std::string> g_events;

// Records each hook as "name:Hook".
class Recorder : public Behaviour {
    ZS_COMPONENT(Recorder)
public:
    std::string Label = "r";
    void Fields(FieldVisitor& v) override { ZS_FIELD(v, Label); }
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override { Log("Update"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

private:
    void Log(const char* hook) { g_events.push_back(Label + ":" + hook); }
};
ZS_REGISTER_COMPONENT(Recorder);

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_events.clear(); }
    std::vector<std::string> Take() { return std::exchange(g_events, {}); }
    World world;
};

using Events = std::vector<std::string>;

TEST_F(LifecycleTest, AwakeAndEnableAtOnceStartBeforeFirstUpdate) {
    GameObject* object = GameObject::Create("a");
    object->AddComponent<Recorder>()->Label = "a";
    EXPECT_EQ(Take(), (Events{"r:Awake", "r:OnEnable"}));  // Label set after Awake
    world.Step(0.02f);
    EXPECT_EQ(Take(), (Events{"a:Start", "a:Update"}));
    world.Step(0.02f);
    EXPECT_EQ(Take(), (Events{"a:Update"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationOnly) {
    GameObject* parent = GameObject::Create("p");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("c");
    child->SetParent(parent);
    child->AddComponent<Recorder>();
    world.Step(0.02f);
    EXPECT_TRUE(Take().empty());
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Events{"r:Awake", "r:OnEnable"}));
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Events{"r:OnDisable", "r:OnEnable"}));
    world.Step(0.02f);
    EXPECT_EQ(Take(), (Events{"r:Start", "r:Update"}));
}

TEST_F(LifecycleTest, DisabledBehaviourAwakesButNeitherEnablesNorStarts) {
    GameObject* object = GameObject::Create("a");
    object->SetActive(false);
    auto* recorder = object->AddComponent<Recorder>();
    recorder->SetEnabled(false);
    object->SetActive(true);
    world.Step(0.02f);
    EXPECT_EQ(Take(), (Events{"r:Awake"}));
    recorder->SetEnabled(true);
    world.Step(0.02f);
    EXPECT_EQ(Take(), (Events{"r:OnEnable", "r:Start", "r:Update"}));
}

TEST_F(LifecycleTest, DestructionIsDeferredToTheEndOfTheFrame) {
    GameObject* object = GameObject::Create("a");
    object->AddComponent<Recorder>();
    Ref<GameObject> ref(object);
    world.Step(0.02f);
    Take();
    Destroy(object);
    EXPECT_TRUE(ref);
    EXPECT_EQ(object->Name(), "a");  // still usable
    world.Step(0.02f);
    EXPECT_EQ(Take(), (Events{"r:OnDisable", "r:OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(GameObject::Find("a"), nullptr);
}

}  // namespace
