// How item-bound components find their item: the four context modes,
// reference chains, following the selection, and the plain context
// components of each kind.

#include "structure/game_items/components/abstract_classes/game_item_context_base_runnable.h"

#include "platform/engine/registry.h"
#include "runtime/scene/json_fields.h"
#include "structure/characters/components/character_game_item_context.h"
#include "structure/levels/components/level_game_item_context.h"
#include "structure/players/components/player_game_item_context.h"
#include "structure/worlds/components/world_game_item_context.h"

#include "../support/game_manager_fixture.h"
#include "../support/log_capture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <vector>

using Keelwork::GameStructure::GameItems::Components::AbstractClasses::GameItemContextBase;
using Keelwork::GameStructure::GameItems::Components::AbstractClasses::GameItemContextBaseRunnable;
using Keelwork::GameStructure::GameItems::ObjectModel::GameItem;
using Keelwork::GameStructure::GameItems::ObjectModel::GameItemContext;
using Keelwork::GameStructure::GameItems::ObjectModel::IBaseGameItemManager;
using Keelwork::GameStructure::Levels::Components::LevelGameItemContext;
using Keelwork::GameStructure::Levels::ObjectModel::Level;
using Keelwork::GameStructure::GameManager;
using ContextMode = GameItemContext::ContextModeType;
using SetupMode = Keelwork::GameStructure::GameManager::GameItemSetupMode;

namespace {

// Records each run of its action: true for the first update.
class LevelRuns : public GameItemContextBaseRunnable<Level> {
    ZS_COMPONENT(LevelRuns)
public:
    std::vector<bool> runs;
    // Answers null while no manager is active, a state the last test creates with Restart; the
    // instance may only be asked for after this check.
    Manager* GetGameItemManager() override {
        return GameManager::IsActive() ? &GameManager::Instance()->Levels() : nullptr;
    }
    void RunMethod(bool isStart) override { runs.push_back(isStart); }
};
ZS_REGISTER_COMPONENT(LevelRuns);

// Starts a game with five levels, numbered from 1, of which level 1 is selected at first. Tests
// then move the selection and compare what each component finds.
class GameItemContextTest : public GameManagerFixture {
protected:
    GameItemContextTest() {
        MakeManager([](GameManager& manager) {
            manager.LevelSetupMode = SetupMode::Automatic;
            manager.NumberOfAutoCreatedLevels = 5;
        });
    }

    // Returns a reference, so a changed selection or a running enumeration is that of the game's
    // own collection and not of a copy.
    static auto& Levels() { return GameManager::Instance()->Levels(); }

    // A component whose context is set before it wakes, as a scene file sets it.
    template <class T>
    static T* Make(ContextMode mode, int number = 0, GameItemContextBase* referenced = nullptr) {
        // Created inactive so that mode, number and reference are all set before the component
        // wakes. The reference has to exist already, which means chains are built from their end
        // backwards.
        Engine::GameObject* object = Engine::GameObject::Create(std::string(T::StaticTypeName()));
        object->SetActive(false);
        T* component = object->AddComponent<T>();
        component->Context().SetContextMode(mode);
        component->Context().SetNumber(number);
        component->Context().SetReferencedGameItemContextBase(referenced);
        object->SetActive(true);
        return component;
    }
    // Uses -1 for no item, since 0 is a real number: the selected player has it.
    static int NumberOf(GameItem* item) { return item ? item->Number() : -1; }
};

TEST_F(GameItemContextTest, SelectedFollowsTheSelectionByNumberIsResolvedOnce) {
    auto* selected = Make<LevelGameItemContext>(ContextMode::Selected);
    auto* byNumber = Make<LevelGameItemContext>(ContextMode::ByNumber, 2);
    EXPECT_EQ(NumberOf(selected->GameItem()), 1);
    // This read also fixes the item. The number is changed to 5 further down, yet the component
    // keeps level 2, while the one in Selected mode moves from 1 to 4.
    EXPECT_EQ(NumberOf(byNumber->GameItem()), 2);

    Levels().SetSelected(4);
    byNumber->Context().SetNumber(5);
    EXPECT_EQ(NumberOf(selected->GameItem()), 4);
    EXPECT_EQ(NumberOf(byNumber->GameItem()), 2);  // kept from the first read
    EXPECT_EQ(selected->GetGameItem<Level>(), Levels().GetItem(4));

    // There are only five levels, so number 9 matches none and gives null.
    auto* unknown = Make<LevelGameItemContext>(ContextMode::ByNumber, 9);
    EXPECT_EQ(unknown->GameItem(), nullptr);
    // A value outside the enumeration, such as a damaged scene file might hold, must also give
    // null.
    auto* odd = Make<LevelGameItemContext>(static_cast<ContextMode>(7));
    EXPECT_EQ(odd->GameItem(), nullptr);
}

// A button list makes each copy while the enumeration stands on its item.
TEST_F(GameItemContextTest, FromLoopKeepsTheItemTheLoopStoodOnWhenItWasMade) {
    // Held under an inactive parent, like a template: it never wakes itself.
    Engine::GameObject* shelf = Engine::GameObject::Create("Shelf");
    shelf->SetActive(false);
    Engine::GameObject* button = Engine::GameObject::Create("LevelButton");
    button->SetParent(shelf);
    auto* original = button->AddComponent<LevelGameItemContext>();
    original->Context().SetContextMode(ContextMode::FromLoop);
    LevelGameItemContext* third = nullptr;
    // The copy has to be made inside the loop, because only then does the collection have a
    // current item for it to take.
    for (Level* level : Levels())
        if (level->Number() == 3) third = Engine::Instantiate(*original);
    ASSERT_NE(third, nullptr);
    // Once the loop ends there is no current item, so the copy can answer 3 later only if it kept
    // the level when it was made.
    EXPECT_EQ(Levels().BaseEnumeratorCurrent(), nullptr);
    // Selects a level other than 3, so a copy that fell back on the selection would answer 5 and
    // fail.
    Levels().SetSelected(5);
    Step();
    EXPECT_EQ(NumberOf(third->GameItem()), 3);
}

TEST_F(GameItemContextTest, ReferenceChainEndingInSelectedFollowsAndHearsTheSelection) {
    auto* root = Make<LevelGameItemContext>(ContextMode::Selected);
    auto* middle = Make<LevelGameItemContext>(ContextMode::Reference, 0, root);
    auto* runs = Make<LevelRuns>(ContextMode::Reference, 0, middle);
    // The mode is that of the chain's end: from the runner through middle to root, which is
    // Selected. This is what makes the runner listen for selection changes.
    EXPECT_EQ(runs->Context().GetReferencedContextMode(), ContextMode::Selected);
    Step();
    EXPECT_EQ(runs->runs, std::vector<bool>{true});

    Levels().SetSelected(3);
    EXPECT_EQ(NumberOf(runs->GameItem()), 3);
    // The second run comes straight from SetSelected, with no step between, and is marked false
    // because it is not the first update.
    EXPECT_EQ(runs->runs, (std::vector<bool>{true, false}));

    // Gone components leave the collection: a later change calls nobody.
    Engine::Destroy(&runs->GetGameObject());
    // Destroyed objects go away during a step, so the count is checked only after one.
    Step();
    Levels().SetSelected(2);
    // Root and middle still exist, yet the count is 0: plain contexts look the item up when asked
    // and do not subscribe.
    EXPECT_EQ(Levels().SelectedChanged.Count(), 0u);
}

TEST_F(GameItemContextTest, ReferenceToAFixedItemRunsOnceAndIgnoresTheSelection) {
    auto* root = Make<LevelGameItemContext>(ContextMode::ByNumber, 4);
    auto* runs = Make<LevelRuns>(ContextMode::Reference, 0, root);
    EXPECT_EQ(runs->Context().GetReferencedContextMode(), ContextMode::ByNumber);
    // The first update gives the single run. As the chain ends in a fixed number, selecting level
    // 2 adds no run and the item stays level 4.
    Step();
    Levels().SetSelected(2);
    EXPECT_EQ(runs->runs, std::vector<bool>{true});
    EXPECT_EQ(NumberOf(runs->GameItem()), 4);
}

TEST_F(GameItemContextTest, BrokenOrLoopingReferenceStandsForNothingAndIsReportedOnce) {
    // Must exist before the first read, which is when the error is logged.
    LogCapture log;
    auto* dangling = Make<LevelGameItemContext>(ContextMode::Reference);
    // A chain with no proper end reports Reference itself, which tells callers that no usable mode
    // was found.
    EXPECT_EQ(dangling->Context().GetReferencedContextMode(), ContextMode::Reference);
    EXPECT_EQ(dangling->GameItem(), nullptr);
    // Read a second time on purpose: the error count below must still be 1.
    EXPECT_EQ(dangling->GameItem(), nullptr);
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(log.HasError({"LevelGameItemContext", "Reference mode"}));

    auto* first = Make<LevelGameItemContext>(ContextMode::Reference);
    auto* second = Make<LevelGameItemContext>(ContextMode::Reference, 0, first);
    // The loop can be closed only once both components exist. Following it from second goes to
    // first and back to second, and the lookup has to stop there instead of going round for ever.
    first->Context().SetReferencedGameItemContextBase(second);
    EXPECT_EQ(second->Context().GetReferencedContextMode(), ContextMode::Reference);
    EXPECT_EQ(second->GameItem(), nullptr);

    // A target that is destroyed breaks the chain as well.
    auto* target = Make<LevelGameItemContext>(ContextMode::Selected);
    auto* follower = Make<LevelRuns>(ContextMode::Reference, 0, target);
    Engine::Destroy(&target->GetGameObject());
    Step();
    EXPECT_EQ(follower->GameItem(), nullptr);
}

// Copies point at their own copies of the referenced components.
TEST_F(GameItemContextTest, TemplateCopiesKeepTheirReferencesInside) {
    Engine::GameObject* root = Engine::GameObject::Create("LevelCard");
    root->SetActive(false);
    auto* card = root->AddComponent<LevelGameItemContext>();
    card->Context().SetContextMode(ContextMode::ByNumber);
    card->Context().SetNumber(2);
    Engine::GameObject* child = Engine::GameObject::Create("Label");
    child->SetParent(root);
    auto* label = child->AddComponent<LevelRuns>();
    label->Context().SetContextMode(ContextMode::Reference);
    label->Context().SetReferencedGameItemContextBase(card);

    // Copies the whole tree while it is inactive, so references are already redirected when the
    // copy wakes.
    Engine::GameObject* copy = Engine::Instantiate(*root);
    copy->SetActive(true);
    auto* copiedLabel = copy->GetComponentInChildren<LevelRuns>();
    ASSERT_NE(copiedLabel, nullptr);
    // Compares addresses, because the number alone would not tell: the original card also stands
    // for level 2.
    EXPECT_EQ(copiedLabel->Context().ReferencedGameItemContextBase(), copy->GetComponent<LevelGameItemContext>());
    EXPECT_EQ(NumberOf(copiedLabel->GameItem()), 2);
}

TEST_F(GameItemContextTest, SceneFileSetsTheContextAndItsReferenceById) {
    auto* card = Make<LevelGameItemContext>(ContextMode::ByNumber, 3);
    // Starts in Selected mode, which would give level 1, so the 3 read at the end can come only
    // from the settings.
    auto* label = Make<LevelRuns>(ContextMode::Selected);
    const auto settings =
        nlohmann::json::parse(R"({"Context": {"ContextMode": 3, "ReferencedGameItemContextBase": "card"}})");
    // The id names an object, while the field holds a component; reading the field has to find the
    // context on that object. Other ids resolve to null.
    auto resolve = [&](const std::string& id) { return id == "card" ? &card->GetGameObject() : nullptr; };
    Engine::ReadFields(*label, settings, resolve, "test");
    EXPECT_EQ(label->Context().ContextMode(), ContextMode::Reference);
    EXPECT_EQ(NumberOf(label->GameItem()), 3);
}

TEST_F(GameItemContextTest, PlainContextsAnswerTheirKindsCollectionOnlyOnceTheGameIsSetUp) {
    namespace GS = Keelwork::GameStructure;
    GameManager& game = *GameManager::Instance();
    auto* player = Make<GS::Players::Components::PlayerGameItemContext>(ContextMode::Selected);
    auto* world = Make<GS::Worlds::Components::WorldGameItemContext>(ContextMode::Selected);
    auto* level = Make<LevelGameItemContext>(ContextMode::Selected);
    auto* character = Make<GS::Characters::Components::CharacterGameItemContext>(ContextMode::Selected);
    // The casts bring each collection to the base type the component returns, so the comparison is
    // between pointers of the same type.
    EXPECT_EQ(player->GetIBaseGameItemManager(), static_cast<IBaseGameItemManager*>(&game.Players()));
    EXPECT_EQ(world->GetIBaseGameItemManager(), static_cast<IBaseGameItemManager*>(&game.Worlds()));
    EXPECT_EQ(level->GetIBaseGameItemManager(), static_cast<IBaseGameItemManager*>(&game.Levels()));
    EXPECT_EQ(character->GetIBaseGameItemManager(), static_cast<IBaseGameItemManager*>(&game.Characters()));
    EXPECT_EQ(NumberOf(player->GameItem()), 0);

    // Leaves the engine running without a manager. The reference and the components above belong
    // to the ended game and are not used past this point.
    Restart();
    auto* alone = Make<LevelGameItemContext>(ContextMode::Selected);
    EXPECT_EQ(alone->GetIBaseGameItemManager(), nullptr);
    EXPECT_EQ(alone->GameItem(), nullptr);
    auto* runs = Make<LevelRuns>(ContextMode::Selected);
    Step();
    // The action still runs for its first update, even with no collection and no item, so a
    // RunMethod must be ready to find GameItem null.
    EXPECT_EQ(runs->runs, std::vector<bool>{true});
}

}  // namespace
