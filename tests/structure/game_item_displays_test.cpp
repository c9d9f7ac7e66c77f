// Item displays: parts switched by a condition list, by the selection and by
// unlocks; an item's model made once and shown again; its picture; and every
// per-kind display made by name as a scene file makes it.

#include "structure/characters/components/character_displays.h"
#include "structure/generic_game_items/components/show_generic_game_item_info.h"
#include "structure/levels/components/level_button.h"
#include "structure/levels/components/level_displays.h"
#include "structure/players/components/player_displays.h"
#include "structure/worlds/components/world_displays.h"

#include "platform/engine/registry.h"
#include "runtime/scene/json_fields.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "structure/players/object_model/player.h"

#include "item_fixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using Keelwork::GameStructure::GameItems::Components::AbstractClasses::GameItemConditionType;
using Keelwork::GameStructure::GameItems::Components::AbstractClasses::GameItemContextConditionallyEnableBase;
using Keelwork::GameStructure::GameItems::ObjectModel::GameItem;
using Keelwork::GameStructure::GameItems::ObjectModel::GameItemContext;
using Keelwork::GameStructure::GameItems::ObjectModel::Conditions::ConditionReference;
using Keelwork::GameStructure::Levels::Components::EnableBasedUponLevel;
using Keelwork::GameStructure::Levels::Components::EnableBasedUponLevelUnlocked;
using Keelwork::GameStructure::Levels::Components::InstantiateLevelPrefab;
using Keelwork::GameStructure::Levels::Components::LevelButton;
using Keelwork::GameStructure::Levels::Components::SetImageToLevelSprite;
using Keelwork::GameStructure::Levels::Components::ShowLevelPrefab;
using Keelwork::GameStructure::Levels::ObjectModel::Level;
using Keelwork::GameStructure::Worlds::Components::EnableBasedUponWorldSelected;
using ContextMode = GameItemContext::ContextModeType;
using Comparison = ConditionReference::ComparisonTypeNumber;
using Mode = Keelwork::GameStructure::GameManager::GameItemSetupMode;
using Unlock = Keelwork::GameStructure::GameManager::UnlockModeType;
using EnableMode = GameItemContextConditionallyEnableBase::EnableModeType;

// The constructor builds a game with two worlds and three levels and a price of 100 coins on
// locked levels. At the start level 1 is open, levels 2 and 3 are locked, and world 1 is selected.
// The tests make a display through Make or MakeSwitch, change coins, score or selection, and read
// the outcome from the display's objects with Shows.
class GameItemDisplaysTest : public ItemFixture {
protected:
    GameItemDisplaysTest() {
        manager = MakeManager([](GameManager& m) {
            m.WorldSetupMode = Mode::Automatic;
            m.NumberOfAutoCreatedWorlds = 2;
            // The second world's range, 4 to 6, lies beyond the three levels made here; the tests
            // in this class touch levels 1 to 3.
            m.WorldLevelNumbers = {{1, 3}, {4, 6}};
            m.LevelSetupMode = Mode::Automatic;
            m.NumberOfAutoCreatedLevels = 3;
            m.LevelUnlockMode = Unlock::Coins;
            // The tests give the player 150 coins, or exactly 100, to cross this price.
            m.CoinsToUnlockLevels = 100;
        });
    }

    // A display bound to item `number` (0: the selected one), set up before
    // it wakes as a scene file sets it up.
    template <class T, class Configure>
    T* Make(int number, Configure&& configure) {
        Engine::GameObject* object = Engine::GameObject::Create(std::string(T::StaticTypeName()));
        // The component is added while its object is inactive, so it wakes at SetActive(true) and
        // not at AddComponent. Context, fields and sibling components set in between are all in
        // place by then.
        object->SetActive(false);
        auto* display = object->AddComponent<T>();
        // Number 0 converts to false and gives a display that follows the selection; a positive
        // number ties it to that item whatever is selected.
        display->Context().SetContextMode(number ? ContextMode::ByNumber : ContextMode::Selected);
        display->Context().SetNumber(number);
        // This runs after the context is set, so a callback that reads a context of its own, as
        // the scene file test does, has the last word.
        configure(*display);
        object->SetActive(true);
        // The step after activation lets callers check what the display shows as soon as they get
        // it.
        Step();
        return display;
    }
    // A conditional display with its two objects as children "Met" and "NotMet".
    template <class T>
    T* MakeSwitch(int number, std::vector<ConditionReference> conditions = {}) {
        // The lambda captures by reference, which holds because Make calls it before returning and
        // does not keep it.
        return Make<T>(number, [&](T& display) {
            // The pairs hold the addresses of the display's two fields, so the assignment through
            // part fills the display itself and both objects are made by the same lines.
            for (auto [part, name] : {std::pair{&display.ConditionMetGameObject, "Met"},
                                      std::pair{&display.ConditionNotMetGameObject, "NotMet"}}) {
                *part = Engine::GameObject::Create(name);
                (*part)->SetParent(&display.GetGameObject(), false);
            }
            // Display types without a ConditionReferences field still compile here; for them the
            // conditions argument is silently ignored.
            if constexpr (requires { display.ConditionReferences; }) display.ConditionReferences = conditions;
        });
    }
    // "met", "not met", or what else the two objects show.
    static std::string Shows(const GameItemContextConditionallyEnableBase& display) {
        // ActiveSelf reads each object's own switch, so the state of the parent plays no part. If
        // exactly one of the two is on, met tells which. The strings "both" and "neither" match no
        // expected value, so a display that has not switched properly fails its comparison with a
        // readable word.
        const bool met = display.ConditionMetGameObject->ActiveSelf();
        const bool notMet = display.ConditionNotMetGameObject->ActiveSelf();
        if (met != notMet) return met ? "met" : "not met";
        return met ? "both" : "neither";
    }
    static ConditionReference Entry(GameItemConditionType type, bool boolValue = true, Comparison comparison = {},
                                    int intValue = 0) {
        ConditionReference entry;
        // The type is stored as a plain integer, which lets a test pass a value outside the
        // enumeration, such as 42.
        entry.SetIdentifier(static_cast<int>(type));
        entry.SetBoolValue(boolValue);
        entry.SetComparison(comparison);
        entry.SetIntValue(intValue);
        return entry;
    }
    // Looks the level up in the manager's own collection, so changes made through the pointer are
    // changes to the level that the displays watch.
    Level* LevelNumber(int number) { return manager->Levels().GetItem(number); }

    GameManager* manager = nullptr;
};

TEST_F(GameItemDisplaysTest, AConditionListHoldsWhenEveryEntryHoldsAndAnEmptyListHolds) {
    using Type = GameItemConditionType;
    // The what text is printed when a case fails, and shows is compared with the word that Shows
    // returns.
    struct Case {
        const char* what;
        std::vector<ConditionReference> entries;
        std::string shows;
    };
    // Every case runs on level 2, which is locked, has no coins and is not selected. In "one entry
    // fails" the coin entry holds and the Selected entry does not, and one failure is enough for
    // "not met". In the last case both entries drop out, which leaves nothing that could fail, so
    // the result is that of the empty list.
    const std::vector<Case> cases = {
        {"empty list", {}, "met"},
        {"level 2 is locked", {Entry(Type::Unlocked)}, "not met"},
        {"level 2 is not unlocked", {Entry(Type::Unlocked, false)}, "met"},
        {"bought with coins", {Entry(Type::CanUnlockWithCoins), Entry(Type::CanUnlockWithCompletion, false)}, "met"},
        {"one entry fails", {Entry(Type::CanUnlockWithCoins), Entry(Type::Selected)}, "not met"},
        {"no coins on the level", {Entry(Type::Coins, true, Comparison::Equal, 0)}, "met"},
        {"unknown identifier and custom without asset are skipped",
         {ConditionReference(Entry(static_cast<Type>(42))), Entry(Type::Custom)},
         "met"},
    };
    for (const Case& c : cases) EXPECT_EQ(Shows(*MakeSwitch<EnableBasedUponLevel>(2, c.entries)), c.shows) << c.what;
}

TEST_F(GameItemDisplaysTest, AConditionListEvaluatesAgainOnTheMessagesItsEntriesReadAndNotOtherwise) {
    using Type = GameItemConditionType;
    // The three displays watch the same level but depend on different things: the player's coins,
    // the level's score and the selection. All must begin as "not met", or the later "met" would
    // prove nothing.
    auto* affordable = MakeSwitch<EnableBasedUponLevel>(2, {Entry(Type::PlayerHasCoinsToUnlock)});
    auto* scored = MakeSwitch<EnableBasedUponLevel>(2, {Entry(Type::Score, true, Comparison::GreaterThanOrEqual, 5)});
    auto* selected = MakeSwitch<EnableBasedUponLevel>(2, {Entry(Type::Selected)});
    EXPECT_EQ(Shows(*affordable), "not met");
    EXPECT_EQ(Shows(*scored), "not met");
    EXPECT_EQ(Shows(*selected), "not met");

    // Each change turns one display: 150 coins cover the price of 100, five points on a score of 0
    // just reach the bound of 5, and level 2 becomes the selected one. The results are read after
    // the Step, so the displays may take until then to evaluate again.
    manager->Player()->SetCoins(150);
    LevelNumber(2)->AddPoints(5, 0);
    manager->Levels().SetSelected(2);
    Step();
    EXPECT_EQ(Shows(*affordable), "met");
    EXPECT_EQ(Shows(*scored), "met");
    EXPECT_EQ(Shows(*selected), "met");

    // Built-in entries never need a look every frame.
    EXPECT_EQ(std::count(affordable->ListeningMessageTypes.begin(), affordable->ListeningMessageTypes.end(),
                         "UpdateMessage"),
              0);
}

TEST_F(GameItemDisplaysTest, ASceneFileListsConditionsAndACustomOneFollowsItsOwnTriggers) {
    // The file is written before the display is made, since the entry refers to it by path. That
    // path, "Conditions/GameWon", leaves out the .json ending.
    Write("Conditions/GameWon.json", R"({"Type": "LevelIsWon"})");
    // Both entries have to hold. As the display ends up "met", the Identifier 6 entry holds for
    // level 1, and it is the condition from the file that keeps the display at "not met" until the
    // game is won.
    const auto settings = nlohmann::json::parse(R"({
        "Context": {"ContextMode": 1, "Number": 1},
        "ConditionMetGameObject": "won", "ConditionNotMetGameObject": "playing",
        "ConditionReferences": [{"Identifier": 7, "Condition": "Conditions/GameWon"},
                                {"Identifier": 6, "BoolValue": true}]})");
    Engine::GameObject* won = Engine::GameObject::Create("won");
    Engine::GameObject* playing = Engine::GameObject::Create("playing");
    // Turns the ids in the JSON into the two objects made above; any other id gives null.
    auto resolve = [&](const std::string& id) { return id == "won" ? won : id == "playing" ? playing : nullptr; };
    // Make is used instead of MakeSwitch because the two objects have to come from the settings
    // and not from the helper.
    auto* display = Make<EnableBasedUponLevel>(1, [&](EnableBasedUponLevel& d) {
        Engine::ReadFields(d, settings, resolve, "test");
    });
    // The count is asserted first because an empty list holds: entries lost in reading would
    // otherwise show up as a puzzling "met" further down.
    ASSERT_EQ(display->ConditionReferences.size(), 2u);
    EXPECT_EQ(Shows(*display), "not met");
    // The test changes the player alone and never touches the display, so the switch to "met" has
    // to come from what the condition listens to.
    manager->Player()->SetIsGameWon(true);
    Step();
    EXPECT_EQ(Shows(*display), "met");
}

TEST_F(GameItemDisplaysTest, InButtonModeTheConditionSetsWhetherTheButtonCanBePressed) {
    // No Met or NotMet objects are set in this mode, so Shows cannot be used; the result is read
    // from the button.
    auto* display = Make<EnableBasedUponLevel>(2, [](EnableBasedUponLevel& d) {
        d.EnableMode = EnableMode::Button;
        d.ConditionReferences = {Entry(GameItemConditionType::PlayerHasCoinsToUnlock)};
        // The button is added inside the callback so that it is already on the object when the
        // display wakes.
        d.GetGameObject().AddComponent<Engine::Button>();
    });
    auto* button = display->GetComponent<Engine::Button>();
    EXPECT_FALSE(button->Interactable());
    // The amount equals the price of 100 exactly, which checks that having just enough counts as
    // enough.
    manager->Player()->SetCoins(100);
    Step();
    EXPECT_TRUE(button->Interactable());
}

TEST_F(GameItemDisplaysTest, AWorldSelectedSwitchFollowsTheSelection) {
    auto* second = MakeSwitch<EnableBasedUponWorldSelected>(2);
    auto* first = MakeSwitch<EnableBasedUponWorldSelected>(1);
    // World 1 is selected after set-up without any call, so the two switches begin in opposite
    // states.
    EXPECT_EQ(manager->Worlds().Selected()->Number(), 1);
    EXPECT_EQ(Shows(*first), "met");
    EXPECT_EQ(Shows(*second), "not met");

    // No Step follows SetSelected here, so the switches have to change within the call itself.
    // Going back to world 1 afterwards shows that each switch turns both ways.
    manager->Worlds().SetSelected(2);
    EXPECT_EQ(Shows(*first), "not met");
    EXPECT_EQ(Shows(*second), "met");
    manager->Worlds().SetSelected(1);
    EXPECT_EQ(Shows(*first), "met");
    EXPECT_EQ(Shows(*second), "not met");
}

TEST_F(GameItemDisplaysTest, ALevelUnlockedSwitchFollowsTheUnlockOfItsLevelThroughItsButton) {
    // Made before the button, so they hear the unlock before the button marks the level.
    auto* second = MakeSwitch<EnableBasedUponLevelUnlocked>(2);
    // Levels 3 and 1 are the controls: level 3 must stay locked when level 2 opens, and level 1
    // must stay open.
    auto* third = MakeSwitch<EnableBasedUponLevelUnlocked>(3);
    auto* first = MakeSwitch<EnableBasedUponLevelUnlocked>(1);
    EXPECT_EQ(Shows(*first), "met");
    EXPECT_EQ(Shows(*second), "not met");

    auto* button = Make<LevelButton>(2, [](LevelButton& b) {
        b.GetGameObject().AddComponent<Engine::Button>();
        // A click may now try the unlock, and with both windows turned off the test can expect the
        // result straight after the click, without a Step.
        b.SetClickToUnlock(true);
        b.ShowConfirmWindow = false;
        b.ShowUnlockWindow = false;
    });
    manager->Player()->SetCoins(150);
    // Invoking the button's click event takes the path of a real press: the level button pays with
    // the player's coins, 150 against a price of 100, and opens level 2.
    button->GetComponent<Engine::Button>()->OnClick.Invoke();
    // Asserted because the switch checks below mean nothing if the level did not open.
    ASSERT_TRUE(LevelNumber(2)->IsUnlocked());
    EXPECT_EQ(Shows(*second), "met");
    EXPECT_EQ(Shows(*third), "not met");
    EXPECT_EQ(Shows(*first), "met");
}

TEST_F(GameItemDisplaysTest, AnItemModelIsMadeOnceAndShownAgainWhenItsItemComesBack) {
    Write("Templates/Car.json", R"({"name": "Car", "components": []})");
    Write("Templates/Van.json", R"({"name": "Van", "components": []})");
    // Levels 2 and 3 get a model and level 1 gets none; the end of the test relies on that gap.
    for (auto [number, path] : {std::pair{2, "Templates/Car"}, std::pair{3, "Templates/Van"}}) {
        GameItem::LocalisablePrefabEntry entry;
        // The display below is left at its default settings and finds the entries of this type.
        entry.LocalisablePrefabType = GameItem::LocalisablePrefabType::SelectionMenu;
        entry.LocalisablePrefab.Default().SetPath(path);
        LevelNumber(number)->LocalisablePrefabs().push_back(entry);
    }
    manager->Levels().SetSelected(2);
    auto* display = Make<ShowLevelPrefab>(0, [](ShowLevelPrefab&) {});
    // The pointer is kept so that later checks can tell the same model shown again from a new copy
    // of it.
    Engine::GameObject* car = display->SelectedPrefabInstance();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->Parent(), &display->GetGameObject());
    EXPECT_TRUE(car->ActiveSelf());

    manager->Levels().SetSelected(3);
    Engine::GameObject* van = display->SelectedPrefabInstance();
    ASSERT_NE(van, nullptr);
    EXPECT_NE(van, car);
    // The car is switched off but stays alive, which is what allows it to be shown again below.
    EXPECT_FALSE(car->ActiveSelf());
    EXPECT_TRUE(van->ActiveSelf());

    manager->Levels().SetSelected(2);
    EXPECT_EQ(display->SelectedPrefabInstance(), car);
    EXPECT_TRUE(car->ActiveSelf());
    EXPECT_FALSE(van->ActiveSelf());
    // Two children after three selections, 2, 3 and 2 again: the return to level 2 added no third
    // model.
    EXPECT_EQ(display->GetGameObject().GetTransform().ChildCount(), 2);

    // An item without a model hides the last one.
    manager->Levels().SetSelected(1);
    // The instance is null, yet the car made earlier still exists and is merely inactive.
    EXPECT_EQ(display->SelectedPrefabInstance(), nullptr);
    EXPECT_FALSE(car->ActiveSelf());
}

TEST_F(GameItemDisplaysTest, AOneOffModelIsTheSelectedItemsPlacedUnderItsParent) {
    Write("Templates/Car.json", R"({"name": "Car", "components": []})");
    GameItem::LocalisablePrefabEntry entry;
    entry.LocalisablePrefabType = GameItem::LocalisablePrefabType::InGame;
    entry.LocalisablePrefab.Default().SetPath("Templates/Car");
    LevelNumber(2)->LocalisablePrefabs().push_back(entry);
    manager->Levels().SetSelected(2);
    Engine::GameObject* parent = Engine::GameObject::Create("Garage");

    // Built by hand without setting a context, so the check on CurrentItem shows that the
    // component takes the selected level by default. The parent must be set while the object is
    // inactive, because the model is made during activation; the checks follow without a Step.
    Engine::GameObject* object = Engine::GameObject::Create("Spawn");
    object->SetActive(false);
    auto* spawn = object->AddComponent<InstantiateLevelPrefab>();
    spawn->Prefab.Parent = parent;
    object->SetActive(true);
    EXPECT_EQ(spawn->CurrentItem, LevelNumber(2));
    // Asserted so that GetChild(0) is never called on a parent without children.
    ASSERT_EQ(parent->GetTransform().ChildCount(), 1);
    EXPECT_EQ(parent->GetTransform().GetChild(0)->GetGameObject().Name(), "Car");
}

TEST_F(GameItemDisplaysTest, APictureIsTheItemsOfItsTypeOrElseItsOwn) {
    // Level 2 gets no sprite entry, only a picture at the path formed from its kind and number, so
    // it has to fall back to that one. Level 3 gets an entry for the selection menu.
    WritePicture("Level/Level_2");
    WritePicture("Pictures/Menu3");
    GameItem::LocalisableSpriteEntry entry;
    entry.LocalisableSpriteType = GameItem::LocalisableSpriteType::SelectionMenu;
    entry.LocalisableSprite.Default() = Engine::Sprite::LoadResource("Pictures/Menu3");
    LevelNumber(3)->LocalisableSprites().push_back(entry);
    manager->Levels().SetSelected(2);
    auto* display = Make<SetImageToLevelSprite>(0, [](SetImageToLevelSprite& d) {
        d.GetGameObject().AddComponent<Engine::Image>();
    });
    auto* image = display->GetComponent<Engine::Image>();
    EXPECT_EQ(image->Sprite.Shared(), LevelNumber(2)->Sprite());
    // The comparison above would also pass if both sides were null, so the picture is checked to
    // exist as well. The same holds for level 3 below.
    ASSERT_NE(image->Sprite.Get(), nullptr);
    manager->Levels().SetSelected(3);
    EXPECT_EQ(image->Sprite.Shared(), LevelNumber(3)->GetSpriteSelectionMenu());
    ASSERT_NE(image->Sprite.Get(), nullptr);
}

TEST_F(GameItemDisplaysTest, EveryPerKindDisplayIsMadeByName) {
    std::vector<std::string> names = {"ShowPlayerInfo", "ShowGenericGameItemInfo"};
    // Four kinds times seven patterns, plus the two names above, give 30 names to look up.
    for (const char* kind : {"World", "Level", "Character", "Player"})
        for (const char* pattern : {"EnableBasedUpon%", "EnableBasedUpon%Selected", "EnableBasedUpon%Unlocked",
                                    "Show%Prefab", "Instantiate%Prefab", "SetImageTo%Sprite",
                                    "SetSpriteRendererTo%Sprite"}) {
            std::string name = pattern;
            // The placeholder is replaced by the kind, so "EnableBasedUpon%Selected" with "World"
            // becomes "EnableBasedUponWorldSelected". Every pattern holds one %, so find always
            // succeeds.
            name.replace(name.find('%'), 1, kind);
            names.push_back(name);
        }
    // EXPECT rather than ASSERT, so one run lists all the missing names.
    for (const std::string& name : names) EXPECT_TRUE(Engine::ComponentRegistry::Has(name)) << name;
}

}  // namespace
