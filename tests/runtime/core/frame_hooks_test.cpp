// The frame steps only components that have work, through per-hook lists kept
// up to date as components are switched on and off: these pin that the lists
// keep creation order and see every way a component can change state.

#include "platform/engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Engine;

namespace {

std::vector<std::string> g_updates;

class Ticker : public Behaviour {
    ZS_COMPONENT(Ticker)
public:
    std::string Label;
    void Update() override { g_updates.push_back(Label); }
};

// Switches another component on during its Update.
class Switcher : public Behaviour {
    ZS_COMPONENT(Switcher)
public:
    Ticker* target = nullptr;
    void Update() override {
        g_updates.push_back("switch");
        target->SetEnabled(true);
    }
};

// Overrides its hook as a private member: still a hook the frame must call.
class HiddenHook : public Behaviour {
    ZS_COMPONENT(HiddenHook)
private:
    void Update() override { g_updates.push_back("hidden"); }
};

// Adds a hook its base lacks.
class LateTicker : public Ticker {
    ZS_COMPONENT(LateTicker)
public:
    void LateUpdate() override { g_updates.push_back(Label + " late"); }
};

class FrameHooksTest : public ::testing::Test {
protected:
    void SetUp() override { g_updates.clear(); }
    // Steps the current world one frame and answers whose Update ran.
    std::vector<std::string> Frame() {
        g_updates.clear();
        World::Current().Step(0.02f);
        return g_updates;
    }
    Ticker* Make(const std::string& label) {
        auto* ticker = GameObject::Create(label)->AddComponent<Ticker>();
        ticker->Label = label;
        return ticker;
    }
    World world;
};

using Labels = std::vector<std::string>;

TEST_F(FrameHooksTest, SwitchedOffAndOnAComponentKeepsItsCreationOrder) {
    struct Case {
        const char* name;
        std::function<void(Ticker&)> off, on;
    };
    GameObject* inactive = GameObject::Create("inactive");
    inactive->SetActive(false);
    const Case cases[] = {
        {"disabled", [](Ticker& t) { t.SetEnabled(false); }, [](Ticker& t) { t.SetEnabled(true); }},
        {"object deactivated", [](Ticker& t) { t.GetGameObject().SetActive(false); },
         [](Ticker& t) { t.GetGameObject().SetActive(true); }},
        {"moved under an inactive parent", [&](Ticker& t) { t.GetGameObject().SetParent(inactive); },
         [](Ticker& t) { t.GetGameObject().SetParent(nullptr); }},
    };
    Ticker* first = Make("1");
    Make("2");
    Make("3");
    Frame();
    for (const Case& test : cases) {
        test.off(*first);
        EXPECT_EQ(Frame(), (Labels{"2", "3"})) << test.name;
        test.on(*first);
        EXPECT_EQ(Frame(), (Labels{"1", "2", "3"})) << test.name;
    }
}

// Enough of them leaving sweeps their slots away; coming back in any order
// they still update in creation order.
TEST_F(FrameHooksTest, ManySwitchedOffAndBackInReverseKeepCreationOrder) {
    std::vector<Ticker*> tickers;
    Labels all;
    for (int i = 0; i < 80; ++i) {
        tickers.push_back(Make(std::to_string(i)));
        all.push_back(std::to_string(i));
    }
    Frame();
    for (int i = 0; i < 60; ++i) tickers[static_cast<std::size_t>(i)]->SetEnabled(false);
    EXPECT_EQ(Frame(), Labels(all.begin() + 60, all.end()));
    for (int i = 59; i >= 0; --i) tickers[static_cast<std::size_t>(i)]->SetEnabled(true);
    EXPECT_EQ(Frame(), all);
}

// As in a walk over every component: one switched on behind the walk's
// position waits for the next frame, one ahead of it runs in this one.
TEST_F(FrameHooksTest, ComponentSwitchedOnDuringUpdateRunsThisFrameOnlyWhenItComesLater) {
    struct Case {
        bool targetFirst;
        Labels frame, next;
    };
    const Case cases[] = {
        {true, {"switch"}, {"target", "switch"}},
        {false, {"switch", "target"}, {"switch", "target"}},
    };
    for (const Case& test : cases) {
        World fresh;
        Ticker* target = test.targetFirst ? Make("target") : nullptr;
        auto* switcher = GameObject::Create("switcher")->AddComponent<Switcher>();
        switcher->target = target ? target : Make("target");
        Frame();
        switcher->target->SetEnabled(false);
        EXPECT_EQ(Frame(), test.frame) << "target first: " << test.targetFirst;
        EXPECT_EQ(Frame(), test.next) << "target first: " << test.targetFirst;
    }
}

TEST_F(FrameHooksTest, HooksHiddenAsPrivateOrAddedBySubclassesAreCalled) {
    GameObject::Create("hidden")->AddComponent<HiddenHook>();
    GameObject::Create("sub")->AddComponent<LateTicker>()->Label = "sub";
    Frame();
    EXPECT_EQ(Frame(), (Labels{"hidden", "sub", "sub late"}));
}

TEST_F(FrameHooksTest, ActiveInHierarchyFollowsEveryAncestor) {
    GameObject* root = GameObject::Create("root");
    GameObject* middle = GameObject::Create("middle");
    GameObject* leaf = GameObject::Create("leaf");
    middle->SetParent(root);
    leaf->SetParent(middle);
    root->SetActive(false);
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    middle->SetActive(false);
    root->SetActive(true);
    EXPECT_FALSE(leaf->ActiveInHierarchy());  // its parent is still off
    leaf->SetParent(root);
    EXPECT_TRUE(leaf->ActiveInHierarchy());
    EXPECT_FALSE(middle->ActiveInHierarchy());
}

}  // namespace
