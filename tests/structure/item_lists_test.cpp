// Lists made per item: one button per item of a kind, each standing for its
// own item with the list's settings, and one star icon per star of the level
// showing whether that star is won.

#include "structure/levels/components/create_level_buttons.h"
#include "structure/levels/components/create_star_icons.h"
#include "structure/levels/components/enable_based_upon_number_of_stars_won.h"
#include "structure/levels/components/level_button.h"
#include "structure/levels/object_model/level.h"

#include "structure/generic_game_items/components/create_generic_game_item_buttons.h"
#include "structure/generic_game_items/components/generic_game_item_button.h"
#include "structure/generic_game_items/components/generic_game_item_manager.h"
#include "structure/generic_game_items/components/unlock_generic_game_item_button.h"
#include "structure/players/components/player_button.h"
#include "structure/players/object_model/player.h"

#include "core/game_objects/game_object_helper.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

#include "item_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Keelwork::GameObjects::GameObjectHelper;
using Keelwork::GameStructure::GameItems::Components::AbstractClasses::GameItemButtonBase;
using Keelwork::GameStructure::GameItems::ObjectModel::GameItemContext;
using Keelwork::GameStructure::GameItems::ObjectModel::GameItem;
using Keelwork::GameStructure::GenericGameItems::Components::CreateGenericGameItemButtons;
using Keelwork::GameStructure::GenericGameItems::Components::GenericGameItemButton;
using Keelwork::GameStructure::GenericGameItems::Components::GenericGameItemManager;
using Keelwork::GameStructure::GenericGameItems::Components::UnlockGenericGameItemButton;
using Keelwork::GameStructure::Levels::Components::CreateLevelButtons;
using Keelwork::GameStructure::Players::Components::PlayerButton;
using Keelwork::GameStructure::Levels::Components::CreateStarIcons;
using Keelwork::GameStructure::Levels::Components::EnableBasedUponNumberOfStarsWon;
using Keelwork::GameStructure::Levels::Components::LevelButton;
using Mode = Keelwork::GameStructure::GameManager::GameItemSetupMode;
using Unlock = Keelwork::GameStructure::GameManager::UnlockModeType;

// Builds lists of buttons and star icons from small JSON templates and checks the copies they
// make. The constructor writes the templates and creates a manager with three coin-priced levels;
// MakeOn then puts a list component on an object and activates it once its prefab and settings are
// in place. After a Step the tests read the copies as children of the list object, comparing them
// with the items in the manager's collections. The star tests also change the level's star mask
// afterwards and expect the existing icons to follow.
class ItemListsTest : public ItemFixture {
protected:
    ItemListsTest() {
        // The child names matter: the first test looks up "Name", "Number" and "Lock" by name.
        // Number has its own ShowLevelInfo, whose "{0}" is expected to come out as the level's
        // number.
        Write("UI/LevelButton.json", R"({"name": "Level", "components": [{"type": "LevelButton"}],
            "children": [{"name": "Name", "components": [{"type": "Text"}]}, {"name": "Lock"},
                         {"name": "Number", "components": [{"type": "Text"},
                             {"type": "ShowLevelInfo", "Context": {"ContextMode": 2},
                              "Text": {"IsLocalised": false, "Data": "{0}"}}]}]})");
        // The two condition fields refer to children by their "id", not their name; the ids "won"
        // and "notwon" tie the switch to the parts it turns on and off.
        Write("UI/Star.json", R"({"name": "Star", "components": [
                {"type": "EnableBasedUponNumberOfStarsWon", "ConditionMetGameObject": "won",
                 "ConditionNotMetGameObject": "notwon"}],
            "children": [{"name": "Won", "id": "won"}, {"name": "NotWon", "id": "notwon"}]})");
        manager = MakeManager([](GameManager& m) {
            m.LevelSetupMode = Mode::Automatic;
            m.NumberOfAutoCreatedLevels = 3;
            m.LevelUnlockMode = Unlock::Coins;
            m.CoinsToUnlockLevels = 100;
        });
    }
    // The object stays inactive while the component is added and set up, so the component wakes
    // with its prefab path and settings already there. Activating earlier would let it start on
    // defaults.
    template <class T>
    T* MakeOn(const std::string& name, const std::string& prefab, const std::function<void(T&)>& configure = {}) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->SetActive(false);
        T* component = object->AddComponent<T>();
        component->Prefab.SetPath(prefab);
        // An empty std::function throws when called, so the default argument has to be skipped.
        if (configure) configure(*component);
        object->SetActive(true);
        return component;
    }
    static std::vector<std::string> ChildNames(const Engine::GameObject& object) {
        std::vector<std::string> names;
        for (const Engine::GameObject* child : object.Children()) names.push_back(child->Name());
        return names;
    }
    // The lookup must find parts that are switched off too, because the tests ask about hidden
    // ones and the result is dereferenced unchecked.
    static bool Shown(Engine::GameObject* star, const char* part) {
        return GameObjectHelper::GetChildNamedGameObject(star, part, true)->ActiveSelf();
    }

    GameManager* manager = nullptr;
};

TEST_F(ItemListsTest, EachLevelGetsAButtonStandingForItWithTheListsSettings) {
    auto* list = MakeOn<CreateLevelButtons>("List", "UI/LevelButton", [](CreateLevelButtons& c) {
        c.SelectionMode = GameItemButtonBase::SelectionModeType::Select;
        c.ClickUnlockedSceneToLoad = "Level{0}";
        c.SetClickToUnlock(true);
    });
    Step();
    // ASSERT guards the loop below, which indexes three children without a further check.
    ASSERT_EQ(ChildNames(list->GetGameObject()), (std::vector<std::string>{"Level1", "Level2", "Level3"}));
    for (int number = 1; number <= 3; ++number) {
        // Children count from 0 and levels from 1, so level 3 is read at index 2.
        Engine::GameObject* copy = list->GetGameObject().Children()[static_cast<std::size_t>(number - 1)];
        auto* button = copy->GetComponent<LevelButton>();
        ASSERT_NE(button->GameItem(), nullptr);
        EXPECT_EQ(button->GameItem()->Number(), number);
        // FromLoop means that a button takes its item from the walk over the levels that was under
        // way when it was made. That is how copies of one template come to stand for different
        // levels.
        EXPECT_EQ(button->Context().ContextMode(), GameItemContext::ContextModeType::FromLoop);
        EXPECT_EQ(button->SelectionMode, GameItemButtonBase::SelectionModeType::Select);
        // The placeholder is copied as it stands; the list does not fill in the level's number
        // when it hands the setting to a button.
        EXPECT_EQ(button->ClickUnlockedSceneToLoad, "Level{0}");
        EXPECT_TRUE(button->ClickToUnlock());
        const auto* level = manager->Levels().GetItem(number);
        EXPECT_EQ(GameObjectHelper::GetChildComponentOnNamedGameObject<Engine::Text>(copy, "Name", true)->GetText(),
                  level->Name());
        EXPECT_EQ(GameObjectHelper::GetChildComponentOnNamedGameObject<Engine::Text>(copy, "Number", true)->GetText(),
                  std::to_string(number));
        EXPECT_EQ(GameObjectHelper::GetChildNamedGameObject(copy, "Lock", true)->ActiveSelf(), !level->IsUnlocked());
    }
    // A current item left behind would be picked up by a later FromLoop context outside any walk.
    EXPECT_EQ(manager->Levels().EnumeratorCurrent(), nullptr) << "the walk lets go of the last item";
}

// Generic items and players have their buttons too, reaching their own collections.
TEST_F(ItemListsTest, GenericItemsAndPlayersHaveTheirButtons) {
    Write("UI/ItemButton.json", R"({"name": "Item", "components": [{"type": "GenericGameItemButton"}],
        "children": [{"name": "Name", "components": [{"type": "Text"}]}]})");
    Engine::GameObject* holder = Engine::GameObject::Create("Items");
    // The manager's settings are made while its holder is inactive, for the same reason as in
    // MakeOn: the three items are created from them once it wakes.
    holder->SetActive(false);
    auto* items = holder->AddComponent<GenericGameItemManager>();
    items->AutoCreateItems = true;
    items->NumberOfItems = 3;
    items->UnlockMode = GameItem::UnlockModeType::Coins;
    items->CoinsToUnlock = 40;
    holder->SetActive(true);
    auto* list = MakeOn<CreateGenericGameItemButtons>("List", "UI/ItemButton");
    Step();
    ASSERT_EQ(ChildNames(list->GetGameObject()), (std::vector<std::string>{"Item1", "Item2", "Item3"}));
    // Index 1 is the second copy, so it must hold item 2. Pointers are compared, which demands the
    // very object in the collection and not an equal one.
    EXPECT_EQ(list->GetGameObject().Children()[1]->GetComponent<GenericGameItemButton>()->GameItem(),
              items->GenericGameItems().GetItem(2));

    Engine::GameObject* object = Engine::GameObject::Create("Unlock");
    object->SetActive(false);
    object->AddComponent<Engine::Button>();
    auto* unlock = object->AddComponent<UnlockGenericGameItemButton>();
    unlock->UnlockMode = UnlockGenericGameItemButton::UnlockModeType::NextLocked;
    // With the window off, the click itself spends the coins and no answer has to be given first.
    unlock->ShowUnlockWindow = false;
    object->SetActive(true);
    manager->Player()->SetCoins(100);
    Step();
    object->GetComponent<Engine::Button>()->OnClick.Invoke();
    // NextLocked is expected to choose item 1, the first locked one. If its price is the 40 set
    // above, 60 of the 100 coins remain.
    EXPECT_EQ(manager->Player()->Coins(), 100 - items->GenericGameItems().GetItem(1)->ValueToUnlock());

    Engine::GameObject* player = Engine::GameObject::Create("Player");
    player->SetActive(false);
    auto* playerButton = player->AddComponent<PlayerButton>();
    // The player button is not made by a list, so it has no walk to take an item from; Selected
    // points it at the manager's current player.
    playerButton->Context().SetContextMode(GameItemContext::ContextModeType::Selected);
    player->SetActive(true);
    Step();
    EXPECT_EQ(playerButton->GameItem(), manager->Player());
}

TEST_F(ItemListsTest, ATemplateWithoutTheKindsButtonMakesNothingAndSaysSo) {
    LogCapture log;
    // The star template exists but has no LevelButton on it, so the failure comes from the missing
    // component and not from a missing file.
    auto* list = MakeOn<CreateLevelButtons>("List", "UI/Star");
    Step();
    EXPECT_TRUE(list->GetGameObject().Children().empty());
    EXPECT_TRUE(log.HasError({"List", "LevelButton"})) << log.Mentions("List");
}

TEST_F(ItemListsTest, EachStarOfTheLevelShowsWhetherItIsWonAndFollowsNewStars) {
    auto* level = manager->Levels().GetItem(2);
    level->SetStarTotalCount(3);
    // The value is a bit mask with star 1 in the lowest bit: 5 is 0b101, so stars 1 and 3 are won
    // and star 2 is not.
    level->SetStarsWon(5);
    // The icons are given no level of their own here, so level 2 has to be the selected one before
    // they are made.
    manager->Levels().SetSelected(2);
    auto* stars = MakeOn<CreateStarIcons>("Stars", "UI/Star");
    Step();
    const auto& icons = stars->GetGameObject().Children();
    ASSERT_EQ(icons.size(), 3u);
    std::vector<int> numbers;
    for (Engine::GameObject* icon : icons) numbers.push_back(icon->GetComponent<EnableBasedUponNumberOfStarsWon>()->Star);
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(Shown(icons[0], "Won"));
    EXPECT_FALSE(Shown(icons[1], "Won"));
    EXPECT_TRUE(Shown(icons[1], "NotWon"));
    EXPECT_TRUE(Shown(icons[2], "Won"));
    // 7 is 0b111, which adds star 2. Only the mask changes and no icon is made again, so the
    // second icon has to switch its two parts by itself.
    level->SetStarsWon(7);
    Step();
    EXPECT_TRUE(Shown(icons[1], "Won"));
    EXPECT_FALSE(Shown(icons[1], "NotWon"));
}

TEST_F(ItemListsTest, AStarCountOutOfRangeOrATemplateWithoutItsSwitchIsLogged) {
    LogCapture log;
    auto* stars = MakeOn<CreateStarIcons>("Stars", "UI/Star", [](CreateStarIcons& c) {
        // Turning this off makes the component use its own Stars value instead of the selected
        // level's count.
        c.UseLevelStarCount = false;
        c.Stars = 40;
    });
    Step();
    // A count of 40 is cut to 31 with a warning that names the object and the rejected number; the
    // icons up to the limit are still made.
    EXPECT_EQ(stars->GetGameObject().Children().size(), 31u);
    EXPECT_TRUE(log.HasWarning({"Stars", "40"}));
    auto* none = MakeOn<CreateStarIcons>("NoStars", "UI/Star", [](CreateStarIcons& c) {
        c.UseLevelStarCount = false;
        // A negative count ends at the other limit: -2 gives no icons at all.
        c.Stars = -2;
    });
    Step();
    EXPECT_TRUE(none->GetGameObject().Children().empty());
    Write("UI/PlainStar.json", R"({"name": "PlainStar"})");
    MakeOn<CreateStarIcons>("Plain", "UI/PlainStar");
    Step();
    // The warning must name both the list object and the missing component, so that the faulty
    // template can be traced from the log.
    EXPECT_TRUE(log.HasWarning({"Plain", "EnableBasedUponNumberOfStarsWon"}));
}

}  // namespace
