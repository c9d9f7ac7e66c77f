/*
 * Checks how scene files, templates and Instantiate build objects, and how scenes are switched,
 * searched and sent named operations. The fixture points Resources at the test content and owns a
 * World; tests open a scene or build objects from inline JSON, then read the Probe components to
 * see what arrived. Probe records its own Awake and reports its OnDestroy to a global list, since
 * it is gone by the time a test looks. Scene changes, destruction and delayed calls take effect
 * only as World::Step runs, so tests step the world before checking them. Faulty content is
 * expected to be logged and replaced by defaults, not thrown.
 */
#include "platform/engine.h"
#include "platform/resources.h"
#include "runtime/scene/scene_file.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>
#include "runtime/scene/scene_file.h"
#include "runtime/scene/tree_copy.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using namespace Engine;

namespace {

// Labels in the order OnDestroy ran. A component that never woke adds nothing.
std::vector<std::string> g_destroyed;

// A component with every kind of setting a scene file can carry.
class Probe : public Behaviour {
    ZS_COMPONENT(Probe)
public:
    std::string Label;
    int Count = 0;
    float Speed = 1;
    Quat Facing{1, 0, 0, 0};
    Ref<GameObject> Target;
    Ref<Probe> Partner;
    std::vector<int> Numbers;
    // Left out of Fields, so it is not copied with the settings: on a copy it tells whether that
    // copy's own Awake has run.
    bool awoken = false;

    // The member names double as the JSON keys in scene files and appear in errors as
    // "Probe.Count".
    void Fields(FieldVisitor& v) override {
        ZS_FIELD(v, Label);
        ZS_FIELD(v, Count);
        ZS_FIELD(v, Speed);
        ZS_FIELD(v, Facing);
        ZS_FIELD(v, Target);
        ZS_FIELD(v, Partner);
        ZS_FIELD(v, Numbers);
    }
    // These names are what SendMessage, BroadcastMessage and Invoke look up. Bump takes no
    // argument and Rename takes the text sent along.
    void Operations(OperationList& ops) override {
        ops.Add("Bump", [this] { ++Count; });
        ops.Add("Rename", [this](const std::string& text) { Label = text; });
    }
    void Awake() override { awoken = true; }
    void OnDestroy() override { g_destroyed.push_back(Label); }
};
// Scene JSON names its component types by string, so the type has to be registered under that
// name.
ZS_REGISTER_COMPONENT(Probe);

// Its first delayed call cancels the other.
class Fuse : public Behaviour {
    ZS_COMPONENT(Fuse)
public:
    int explosions = 0;
    void Operations(OperationList& ops) override {
        // Cancels by name, while the other call may already be due in the same frame.
        ops.Add("Defuse", [this] { CancelInvoke("Explode"); });
        ops.Add("Explode", [this] { ++explosions; });
    }
};

class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        Resources::SetContentDir(ZS_TEST_DATA_DIR "/content");
        // The list is global, so labels from an earlier test would otherwise be counted here.
        g_destroyed.clear();
    }
    ~SceneTest() override { Resources::SetContentDir({}); }

    // Finds inactive objects too. Null means either that there is no such object or that it has no
    // Probe.
    Probe* ProbeOn(const char* name) {
        GameObject* object = GameObject::Find(name, true);
        return object ? object->GetComponent<Probe>() : nullptr;
    }
    void Open(const std::string& name) { world.OpenScene(name); }

    World world;
};

TEST_F(SceneTest, SceneFileBuildsObjectsWithSettingsAndReferences) {
    Open("Alpha");
    EXPECT_EQ(SceneManager::ActiveScene().name, "Alpha");
    EXPECT_EQ(SceneManager::ActiveScene().buildIndex, 0);
    Probe* local = ProbeOn("Local");
    Probe* child = ProbeOn("Child");
    ASSERT_TRUE(local && child);
    // The two objects refer to each other, so whichever is built first points at one that comes
    // later. References therefore cannot be settled object by object in a single pass.
    EXPECT_EQ(local->Target.Get(), &child->GetGameObject());
    EXPECT_EQ(child->Target.Get(), &local->GetGameObject());
    EXPECT_TRUE(local->awoken);
    EXPECT_FALSE(child->awoken);  // authored inactive
    EXPECT_EQ(child->GetGameObject().Tag(), "Flesh");
    EXPECT_EQ(child->GetGameObject().Layer(), 13);
    Vec3 position = local->GetTransform().Position();
    EXPECT_FLOAT_EQ(position.z, 3);
    // The direction is computed from the rotation, so it is compared with a tolerance.
    EXPECT_NEAR(local->GetTransform().Forward().x, 1, 1e-5);
}

TEST_F(SceneTest, TemplateInstanceInASceneKeepsItsInnerReferences) {
    Open("Alpha");
    Probe* pair = ProbeOn("PairCopy");
    Probe* inner = ProbeOn("Inner");
    ASSERT_TRUE(pair && inner);
    // Both references must lead to the objects of this instance and not to those of the template
    // it came from.
    EXPECT_EQ(pair->Target.Get(), &inner->GetGameObject());
    EXPECT_EQ(inner->Target.Get(), &pair->GetGameObject());
    EXPECT_FLOAT_EQ(pair->GetTransform().Position().x, 5);
    EXPECT_EQ(GameObject::Find("Pair", true), nullptr);  // the template itself is never found
}

TEST_F(SceneTest, InstantiateRemapsInnerReferencesAndKeepsOuterOnes) {
    GameObject* outside = GameObject::Create("outside");
    GameObject* original = GameObject::Create("original");
    GameObject* inner = GameObject::Create("inner");
    inner->SetParent(original);
    auto* probe = original->AddComponent<Probe>();
    auto* innerProbe = inner->AddComponent<Probe>();
    // Target and Partner point inside the copied tree, one at an object and one at a component;
    // the inner probe's Target points outside it. Only the first two may change in the copy.
    probe->Target = inner;
    probe->Partner = innerProbe;
    innerProbe->Target = outside;
    probe->Numbers = {1, 2, 3};

    GameObject* copy = Instantiate(*original, Vec3{0, 1, 0}, Quat{1, 0, 0, 0});
    auto* copied = copy->GetComponent<Probe>();
    GameObject* copiedInner = &copy->GetTransform().Find("inner")->GetGameObject();
    EXPECT_EQ(copied->Target.Get(), copiedInner);
    EXPECT_EQ(copied->Partner.Get(), copiedInner->GetComponent<Probe>());
    EXPECT_EQ(copiedInner->GetComponent<Probe>()->Target.Get(), outside);
    EXPECT_EQ(copied->Numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(copied->awoken);             // Awake ran inside the call
    EXPECT_FALSE(copied->Started());         // Start waits for the first update
    world.Step(0.02f);
    EXPECT_TRUE(copied->Started());
}

// Lists a setting only while some state that is not a setting is on.
class Shifty : public Behaviour {
    ZS_COMPONENT(Shifty)
public:
    std::string Extra;
    int After = 0;
    // Not listed in Fields, so a copy starts with it off. The original then lists Extra and After,
    // while its copy lists After alone, and the saved values no longer line up.
    bool showExtra = false;
    void Fields(FieldVisitor& v) override {
        if (showExtra) ZS_FIELD(v, Extra);
        ZS_FIELD(v, After);
    }
};
ZS_REGISTER_COMPONENT(Shifty);

TEST_F(SceneTest, ACopyWhoseSettingsChangeShapeIsLoggedNotThrown) {
    LogCapture logs;
    GameObject* original = GameObject::Create("shifty");
    auto* shifty = original->AddComponent<Shifty>();
    shifty->showExtra = true;
    shifty->Extra = "text";
    shifty->After = 4;
    GameObject* copy = Instantiate(*original);
    ASSERT_NE(copy, nullptr);
    // The original's 4 is not carried over, and neither is "text" forced into the number.
    EXPECT_EQ(copy->GetComponent<Shifty>()->After, 0);  // the default stands
    EXPECT_TRUE(logs.HasError({"Shifty", "changed shape"}));
}

TEST_F(SceneTest, CopyMadeInactiveCanBeConfiguredBeforeItWakes) {
    GameObject* original = GameObject::Create("original");
    original->AddComponent<Probe>();
    original->SetActive(false);
    GameObject* copy = Instantiate(*original);
    auto* probe = copy->GetComponent<Probe>();
    // The original woke when its Probe was added, but its copy was made inactive and has not.
    EXPECT_FALSE(probe->awoken);
    probe->Count = 9;
    copy->SetActive(true);
    EXPECT_TRUE(probe->awoken);
    // Waking does not reset settings, so the 9 set beforehand survives.
    EXPECT_EQ(probe->Count, 9);
}

TEST_F(SceneTest, LoadingASceneKeepsMarkedObjectsAndDestroysTheRestAtEndOfFrame) {
    Open("Alpha");
    // A Ref turns false once its object is destroyed, so it can be tested afterwards where a plain
    // pointer could not.
    Ref<GameObject> local = GameObject::Find("Local");
    ASSERT_TRUE(SceneManager::LoadScene("Beta"));
    // LoadScene only books the change: the old scene and its objects stay until the next Step
    // completes.
    EXPECT_EQ(SceneManager::ActiveScene().name, "Alpha");  // the caller keeps running
    EXPECT_TRUE(local);
    world.Step(0.02f);
    EXPECT_EQ(SceneManager::ActiveScene().name, "Beta");
    EXPECT_FALSE(local);
    EXPECT_NE(ProbeOn("Keeper"), nullptr);
    EXPECT_NE(ProbeOn("BetaObject"), nullptr);
    // The child never woke (it was authored inactive), so it gets no OnDestroy.
    std::sort(g_destroyed.begin(), g_destroyed.end());
    // Sorted because the order of destruction is not part of the promise. The kept object's label
    // must be missing too.
    EXPECT_EQ(g_destroyed, (std::vector<std::string>{"inner", "local", "pair"}));
}

TEST_F(SceneTest, UnknownSceneLogsAnErrorAndTheSceneStays) {
    Open("Alpha");
    LogCapture logs;
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    // The asynchronous form reports an unknown scene with a null operation, so callers must check
    // before they poll it.
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    world.Step(0.02f);
    EXPECT_TRUE(logs.HasError({"Nowhere"}));
    EXPECT_EQ(SceneManager::ActiveScene().name, "Alpha");
}

TEST_F(SceneTest, AsyncLoadReportsProgressOverSeveralFrames) {
    Open("Alpha");
    auto operation = SceneManager::LoadSceneAsync("Beta");
    ASSERT_TRUE(operation);
    std::vector<float> progress;
    // The limit of ten frames turns a load that never ends into a failure instead of a hang.
    for (int frame = 0; frame < 10 && !operation->IsDone(); ++frame) {
        world.Step(0.02f);
        progress.push_back(operation->Progress());
    }
    ASSERT_TRUE(operation->IsDone());
    EXPECT_GE(progress.size(), 3u);
    // Progress may stand still between frames but must not fall.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(SceneManager::ActiveScene().name, "Beta");
}

TEST_F(SceneTest, ANewerAsyncLoadEndsThePendingOne) {
    Open("Alpha");
    auto first = SceneManager::LoadSceneAsync("Beta");
    auto second = SceneManager::LoadSceneAsync("Alpha");
    ASSERT_TRUE(first && second);
    // The first operation is done as soon as the second is requested, before any frame has run.
    // Code that waits on it is released, but done does not mean that its scene was opened.
    EXPECT_TRUE(first->IsDone());
    for (int frame = 0; frame < 10 && !second->IsDone(); ++frame) world.Step(0.02f);
    EXPECT_TRUE(second->IsDone());
    EXPECT_EQ(SceneManager::ActiveScene().name, "Alpha");
}

TEST_F(SceneTest, MalformedSceneContentIsLoggedAndSkipped) {
    LogCapture logs;
    Open("Broken");
    Probe* odd = ProbeOn("Odd");
    ASSERT_NE(odd, nullptr);
    // The bad value leaves the default of 0, and the object and its Probe are still built.
    EXPECT_EQ(odd->Count, 0);
    EXPECT_TRUE(logs.HasError({"NoSuchComponent"}));
    EXPECT_TRUE(logs.HasError({"Probe.Count"}));
    EXPECT_TRUE(logs.HasError({"not a JSON object"}));
}

TEST_F(SceneTest, SettingsOfTheWrongJsonTypeAreLoggedNotThrown) {
    // Each entry has at least one setting of the wrong type, and each must still give exactly one
    // root: the fault costs that setting or component, not the object.
    const char* cases[] = {
        R"([{ "name": 5, "components": [{ "type": "Probe" }] }])",
        R"([{ "name": "Typed", "components": [{ "type": 7 }] }])",
        R"([{ "name": "Kept", "keepAcrossLoads": "yes" }])",
        R"([{ "name": ["x"], "position": "here" }])",
        R"([{ "template": "Templates/Pair", "name": 3 }])",
    };
    for (const char* text : cases) {
        LogCapture logs;
        std::vector<GameObject*> roots;
        // The list is declared outside because the assignment happens inside the macro's own
        // scope.
        EXPECT_NO_THROW(roots = SceneFile::BuildObjects(nlohmann::json::parse(text), "cases")) << text;
        EXPECT_EQ(roots.size(), 1u) << text;
        EXPECT_FALSE(logs.Errors().empty()) << text;
    }
}

TEST_F(SceneTest, NumbersTooLargeForAFloatAreLoggedAndDefaulted) {
    LogCapture logs;
    // Both numbers fit a double but exceed the largest float, about 3.4e38. Converted unchecked,
    // they would not give a usable finite value.
    auto roots = SceneFile::BuildObjects(nlohmann::json::parse(R"([{ "name": "Far", "position": [1e300, 0, 0],
        "components": [{ "type": "Probe", "Speed": -1e39 }] }])"), "cases");
    ASSERT_EQ(roots.size(), 1u);
    // One bad coordinate sends the whole position back to its default.
    EXPECT_EQ(roots[0]->GetTransform().LocalPosition(), Vec3(0, 0, 0));
    EXPECT_FLOAT_EQ(roots[0]->GetComponent<Probe>()->Speed, 1.0f);
    EXPECT_TRUE(logs.HasError({"'position' of 'Far'"}));
    EXPECT_TRUE(logs.HasError({"Probe.Speed"}));
}

TEST_F(SceneTest, ARotationWithNoDirectionIsLoggedAndDefaulted) {
    // Neither can be normalised. The first has length zero; in the second each part fits a float,
    // but 3e38 squared is about 9e76, so the squared length overflows.
    for (const char* facing : {"[0, 0, 0, 0]", "[3e38, 3e38, 0, 1]"}) {
        LogCapture logs;
        std::string text = std::string(R"([{ "components": [{ "type": "Probe", "Facing": )") + facing + "}] }]";
        auto roots = SceneFile::BuildObjects(nlohmann::json::parse(text), "cases");
        ASSERT_EQ(roots.size(), 1u);
        EXPECT_EQ(roots[0]->GetComponent<Probe>()->Facing, Quat(1, 0, 0, 0)) << facing;
        EXPECT_TRUE(logs.HasError({"Probe.Facing"})) << facing;
    }
}

TEST_F(SceneTest, TemplatesThatIncludeThemselvesAreRefused) {
    LogCapture logs;
    // A template that directly contains itself gives nothing at all, whereas a loop through a
    // second template loses only the part that closes it.
    EXPECT_EQ(LoadTemplate("Templates/Self"), nullptr);
    GameObject* loop = LoadTemplate("Templates/LoopA");
    ASSERT_NE(loop, nullptr);  // the inner loop-back is skipped
    ASSERT_EQ(loop->ChildCount(), 1);
    // The one child is kept, but its link back to LoopA has been dropped, so it has no children.
    EXPECT_EQ(loop->Children()[0]->ChildCount(), 0);
    EXPECT_TRUE(logs.HasError({"Templates/LoopA", "includes itself"}));
}

TEST_F(SceneTest, ADestroyedTemplateIsLoadedAfresh) {
    Destroy(LoadTemplate("Templates/Pair"));
    // Destruction completes during the step; only then is the template really gone and the next
    // load has to build it again.
    world.Step(0.02f);
    GameObject* again = LoadTemplate("Templates/Pair");
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->IsDestroyed());
    EXPECT_EQ(again->ChildCount(), 1);
}

TEST_F(SceneTest, TemplatePathsMayNotLeaveTheResources) {
    LogCapture logs;
    EXPECT_EQ(LoadTemplate("../Scenes/Alpha"), nullptr);
    // This path is well formed but names nothing. The next one shows that backslashes are
    // accepted, so the null here is not caused by the separator.
    EXPECT_EQ(LoadTemplate("Templates\\Nope"), nullptr);
    EXPECT_NE(LoadTemplate("Templates\\Pair"), nullptr);
    EXPECT_TRUE(logs.HasError({"../Scenes/Alpha"}));
}

TEST_F(SceneTest, OperationsByNameOnOneObjectAHierarchyOrAfterADelay) {
    Open("Alpha");
    GameObject* local = GameObject::Find("Local");
    EXPECT_TRUE(local->SendMessage("Rename", "renamed"));
    EXPECT_EQ(ProbeOn("Local")->Label, "renamed");
    // False means that no component on the object offers the operation.
    EXPECT_FALSE(local->SendMessage("Missing"));
    // The child was authored inactive; once active it gets the broadcast as well, so the two
    // counts add up to 1 + 1 = 2.
    ProbeOn("Child")->GetGameObject().SetActive(true);
    EXPECT_TRUE(local->BroadcastMessage("Bump"));
    EXPECT_EQ(ProbeOn("Local")->Count + ProbeOn("Child")->Count, 2);

    Probe* probe = ProbeOn("Local");
    probe->Invoke("Bump", 0.5f);
    EXPECT_TRUE(probe->IsInvoking("Bump"));
    Time::SetTimeScale(0);  // delayed calls run on scaled time
    // Fifty steps of 0.02 make one full second, twice the delay, yet the count stays at the 1 left
    // by the broadcast.
    for (int i = 0; i < 50; ++i) world.Step(0.02f);
    EXPECT_EQ(probe->Count, 1);
    Time::SetTimeScale(1);
    // Thirty steps add 0.6 scaled seconds, past the 0.5 delay, so the call runs once and is no
    // longer pending.
    for (int i = 0; i < 30; ++i) world.Step(0.02f);
    EXPECT_EQ(probe->Count, 2);
    EXPECT_FALSE(probe->IsInvoking());
}

TEST_F(SceneTest, ADelayedCallCancelledByOneDueInTheSameFrameDoesNotRun) {
    auto* fuse = GameObject::Create("fuse")->AddComponent<Fuse>();
    // Both calls fall due together, and Defuse was booked first. A loop that gathered the due
    // calls and then ran them all would still set off Explode.
    fuse->Invoke("Defuse", 0.1f);
    fuse->Invoke("Explode", 0.1f);
    // Ten steps of 0.02 make 0.2 seconds, well past the shared delay of 0.1.
    for (int i = 0; i < 10; ++i) world.Step(0.02f);
    EXPECT_EQ(fuse->explosions, 0);
    EXPECT_FALSE(fuse->IsInvoking());
}

TEST_F(SceneTest, FindByNameTagAndTypeHonoursInactiveObjects) {
    Open("Alpha");
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
    EXPECT_NE(GameObject::Find("Child", true), nullptr);
    // The child carries this tag but is inactive, and this search passes over inactive objects.
    EXPECT_EQ(GameObject::FindWithTag("Flesh"), nullptr);
    EXPECT_EQ(FindObjectsOfType<Probe>().size(), 4u);      // keeper, local, pair, inner
    EXPECT_EQ(FindObjectsOfType<Probe>(true).size(), 5u);  // and the inactive child
    GameObject* local = GameObject::Find("Local");
    // The search begins with the object itself, before its children.
    EXPECT_EQ(local->GetComponentInChildren<Probe>(), local->GetComponent<Probe>());
    EXPECT_EQ(local->GetComponentsInChildren<Probe>(true).size(), 2u);
    // The upward search begins with the object itself too, so it finds "child" and not the
    // parent's "local". Being inactive does not hide its own component.
    EXPECT_EQ(GameObject::Find("Child", true)->GetComponentInParent<Probe>()->Label, "child");
}

}  // namespace

TEST_F(SceneTest, ComponentsSwitchedOffInAFileOrAnOriginalStartSwitchedOffInTheirCopies) {
    // The second component leaves out "enabled", which must then count as on.
    const auto objects = nlohmann::json::parse(R"([{"name": "Body", "components": [
        {"type": "Probe", "Label": "remover", "enabled": false}, {"type": "Probe", "Label": "brain"}]}])");
    std::vector<GameObject*> built = SceneFile::BuildObjects(objects, "test");
    ASSERT_EQ(built.size(), 1u);
    ReleaseStaged(*built[0]);
    // Components come back in the order of the file, so index 0 is "remover" and index 1 is
    // "brain".
    auto probes = built[0]->GetComponents<Probe>();
    ASSERT_EQ(probes.size(), 2u);
    EXPECT_FALSE(probes[0]->Enabled());
    EXPECT_TRUE(probes[1]->Enabled());

    GameObject* copy = Instantiate(*built[0]);
    auto copied = copy->GetComponents<Probe>();
    // Probe's Fields does not list the enabled state, so Instantiate has to carry it over apart
    // from the settings.
    EXPECT_FALSE(copied[0]->Enabled());
    EXPECT_TRUE(copied[1]->Enabled());
}
