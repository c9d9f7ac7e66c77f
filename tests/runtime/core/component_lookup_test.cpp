// Component look-ups keep the answer to "is this class a T?" per class: these
// pin that they still answer by the class tree (a base finds the first of
// its kinds, in order), and stay right when more classes are asked about
// than the kept answers have room for.

#include "platform/engine.h"

#include <gtest/gtest.h>

#include <utility>

using namespace Engine;

namespace {

class Figure : public Behaviour {
    ZS_COMPONENT(Figure)
};
class Round : public Figure {
    ZS_COMPONENT(Round)
};
class Ball : public Round {
    ZS_COMPONENT(Ball)
};
class Caption : public Behaviour {
    ZS_COMPONENT(Caption)
};
// Outside the component tree, as handler interfaces are.
struct Touchable {
    virtual ~Touchable() = default;
};
class Switch : public Caption, public Touchable {
    ZS_COMPONENT(Switch)
};

template <int N>
class Numbered : public Behaviour {
    ZS_COMPONENT(Numbered)
};

}  // namespace

TEST(ComponentLookupTest, ABaseFindsTheFirstComponentOfItsKindsInOrder) {
    World world;
    GameObject* object = GameObject::Create("Things");
    auto* label = object->AddComponent<Caption>();
    auto* round = object->AddComponent<Round>();
    auto* ball = object->AddComponent<Ball>();
    auto* button = object->AddComponent<Switch>();
    // Asked twice: the second answer comes from what the first one kept.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(object->GetComponent<Figure>(), round);
        EXPECT_EQ(object->GetComponent<Round>(), round);
        EXPECT_EQ(object->GetComponent<Ball>(), ball);
        EXPECT_EQ(object->GetComponent<Caption>(), label);
        EXPECT_EQ(object->GetComponent<Switch>(), button);
        EXPECT_EQ(object->GetComponent<Touchable>(), static_cast<Touchable*>(button));
        EXPECT_EQ(object->GetComponents<Figure>(), (std::vector<Figure*>{round, ball}));
        EXPECT_EQ(object->GetComponents<Caption>(), (std::vector<Caption*>{label, button}));
        EXPECT_EQ(FindObjectsOfType<Round>(), (std::vector<Round*>{round, ball}));
    }
    GameObject* plain = GameObject::Create("Plain");
    plain->AddComponent<Caption>();
    EXPECT_EQ(plain->GetComponent<Figure>(), nullptr);
    EXPECT_EQ(plain->GetComponent<Switch>(), nullptr);
    EXPECT_EQ(plain->GetComponent<Touchable>(), nullptr);
}

// Far more classes than the answers kept per T: each look-up still finds its own.
TEST(ComponentLookupTest, ManyClassesAskedAboutInTurnEachFindTheirOwn) {
    World world;
    GameObject* object = GameObject::Create("Many");
    [&]<int... N>(std::integer_sequence<int, N...>) {
        (object->AddComponent<Numbered<N>>(), ...);
        for (int pass = 0; pass < 3; ++pass) {
            int found = 0;
            ((found += object->GetComponent<Numbered<N>>() == object->Components()[N].get()), ...);
            EXPECT_EQ(found, static_cast<int>(sizeof...(N))) << "pass " << pass;
            int others = 0;
            ((others += object->GetComponents<Numbered<N>>().size() != 1), ...);
            EXPECT_EQ(others, 0) << "pass " << pass;
            EXPECT_EQ(object->GetComponent<Figure>(), nullptr);
        }
    }(std::make_integer_sequence<int, 150>{});
}
