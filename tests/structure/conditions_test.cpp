// Unlock conditions: the built-in tests as a table, the numeric comparison,
// the authored conditions and condition assets named by a condition entry.

#include "structure/game_items/object_model/conditions/built_in_conditions.h"
#include "structure/game_items/object_model/conditions/custom_condition_example.h"
#include "structure/game_items/object_model/conditions/level_is_won.h"

#include "runtime/scene/json_fields.h"
#include "tests/structure/item_fixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

namespace {

namespace Conditions = Keelwork::GameStructure::GameItems::ObjectModel::Conditions;
using Conditions::ComparisonTypeNumber;
using Conditions::ConditionReference;
using Keelwork::GameStructure::GameItems::ObjectModel::GameItem;
using Keelwork::GameStructure::Levels::ObjectModel::Level;
using SetupMode = Keelwork::GameStructure::GameManager::GameItemSetupMode;

// Three automatic levels, each priced at 10 coins. The tests change the levels and the player of
// the manager built here, so each starts from this same state.
class ConditionsTest : public ItemFixture {
protected:
    ConditionsTest() {
        MakeManager([](GameManager& manager) {
            manager.LevelSetupMode = SetupMode::Automatic;
            manager.NumberOfAutoCreatedLevels = 3;
            manager.LevelUnlockMode = GameManager::UnlockModeType::Coins;
            manager.CoinsToUnlockLevels = 10;
        });
    }
    static auto& Levels() { return GameManager::Instance()->Levels(); }
};

TEST_F(ConditionsTest, BuiltInConditionsAsATable) {
    Level& level = *Levels().GetItem(2);  // locked, 10 coins, coin-unlockable
    level.SetCoins(5);
    level.SetScore(10);
    // One coin short of the price of 10. The end of the test raises it to exactly 10, which is
    // enough.
    GameManager::Instance()->Player()->SetCoins(9);
    // This level never joins the manager's list. Selected still accepts it for level 2, because it
    // compares numbers and not addresses.
    Level namesake;  // another object with the same number
    namesake.SetNumber(2);
    Level* first = Levels().GetItem(1);

    using Check = std::function<bool(const GameItem*)>;
    struct Case {
        const char* name;
        // The item is a parameter and not captured, so the loop can run the same check a second
        // time without an item.
        Check check;
        bool expected;
    };
    namespace C = Conditions;
    // The last argument of the yes-or-no conditions is the answer wanted, and the condition holds
    // when the item's state equals it. The level opens with coins, so asking for true passes and
    // asking for false fails. It does not open by completion, so there asking for false passes.
    const Case cases[] = {
        {"coins unlockable", [](auto* item) { return C::CanUnlockWithCoins::EvaluateCondition(item, true); }, true},
        {"coins unlockable, asked false",
         [](auto* item) { return C::CanUnlockWithCoins::EvaluateCondition(item, false); }, false},
        {"completion unlockable",
         [](auto* item) { return C::CanUnlockWithCompletion::EvaluateCondition(item, false); }, true},
        {"coins >= 5",
         [](auto* item) { return C::Coins::EvaluateCondition(item, ComparisonTypeNumber::GreaterThanOrEqual, 5); },
         true},
        {"coins < 5", [](auto* item) { return C::Coins::EvaluateCondition(item, ComparisonTypeNumber::LessThan, 5); },
         false},
        {"score == 10", [](auto* item) { return C::Score::EvaluateCondition(item, ComparisonTypeNumber::Equal, 10); },
         true},
        {"score != 10",
         [](auto* item) { return C::Score::EvaluateCondition(item, ComparisonTypeNumber::NotEqual, 10); }, false},
        {"9 coins do not pay 10",
         [](auto* item) { return C::PlayerHasCoinsToUnlock::EvaluateCondition(item, false); }, true},
        {"9 coins pay 10", [](auto* item) { return C::PlayerHasCoinsToUnlock::EvaluateCondition(item, true); }, false},
        {"selected by number", [&](auto* item) { return C::Selected::EvaluateCondition(item, &namesake, true); },
         true},
        {"not the selected one", [&](auto* item) { return C::Selected::EvaluateCondition(item, first, false); }, true},
        {"unlocked", [](auto* item) { return C::Unlocked::EvaluateCondition(item, true); }, false},
        {"locked", [](auto* item) { return C::Unlocked::EvaluateCondition(item, false); }, true},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(test.check(&level), test.expected) << test.name;
        // Without an item the answer is false even in rows that ask for a false state, so a
        // missing item never passes as "locked" or "not selected".
        EXPECT_FALSE(test.check(nullptr)) << test.name << " without an item";
    }
    // Asked for "not selected" with no selection at all, the condition is still false: there must
    // be a selection to differ from.
    EXPECT_FALSE(Conditions::Selected::EvaluateCondition(&level, nullptr, false)) << "no selection";
    GameManager::Instance()->Player()->SetCoins(10);
    EXPECT_TRUE(Conditions::PlayerHasCoinsToUnlock::EvaluateCondition(&level, true));
}

TEST_F(ConditionsTest, NumbersCompareAsTheirComparisonSaysAndAnUnknownOneIsFalse) {
    struct Case {
        ComparisonTypeNumber comparison;
        // The two left values are one equal to the right side and one just below it, which is
        // enough to tell the six comparisons apart: "less than" gives false and true, "less than
        // or equal" gives true and true.
        bool five, four;  // 5 <comparison> 5, 4 <comparison> 5
    };
    // The rows follow the numbers of the enumeration, 0 to 5. Scene data stores a comparison as
    // such a number, so reordering the enumeration would change what saved entries mean.
    const Case cases[] = {
        {ComparisonTypeNumber::LessThan, false, true},
        {ComparisonTypeNumber::LessThanOrEqual, true, true},
        {ComparisonTypeNumber::Equal, true, false},
        {ComparisonTypeNumber::GreaterThanOrEqual, true, false},
        {ComparisonTypeNumber::GreaterThan, false, false},
        {ComparisonTypeNumber::NotEqual, false, true},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(ConditionReference::EvaluateNumber(5, test.comparison, 5), test.five) << int(test.comparison);
        EXPECT_EQ(ConditionReference::EvaluateNumber(4, test.comparison, 5), test.four) << int(test.comparison);
    }
    LogCapture log;
    // 6 is the first number past NotEqual and -1 the last one before LessThan. Both must answer
    // false, although 5 equals 5 in the first call and 5 is less than 9 in the second.
    EXPECT_FALSE(ConditionReference::EvaluateNumber(5, static_cast<ComparisonTypeNumber>(6), 5));
    EXPECT_FALSE(ConditionReference::EvaluateNumber(5, static_cast<ComparisonTypeNumber>(-1), 9));
    EXPECT_TRUE(log.HasError({"EvaluateNumber", "comparison 6 is out of range"}));
}

TEST_F(ConditionsTest, BuiltInAskedAsAnAssetReportsOnceThenAnswersFalse) {
    Conditions::Unlocked unlocked;
    Level& level = *Levels().GetItem(1);
    EXPECT_TRUE(unlocked.IsBuiltIn());
    LogCapture log;
    // A built-in condition is evaluated through its static function with the entry's arguments.
    // The virtual call has no such arguments, so it can only answer false, and it logs its error
    // on the first call and stays quiet on the second.
    EXPECT_FALSE(unlocked.EvaluateCondition(&level));
    EXPECT_FALSE(unlocked.EvaluateCondition(&level));
    // The count is asserted, not just expected, because the next check reads the first element.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0],
              "EvaluateCondition is not implemented for built in types and should be removed. Call the static method "
              "instead");
    EXPECT_EQ(unlocked.GetTriggerMessages(), std::vector<std::string_view>{"UpdateMessage"});
}

TEST_F(ConditionsTest, AuthoredConditions) {
    // LevelIsWon follows the player's game-won flag and does not look at the item: it is false for
    // a real level before the flag is set, and true for no item at all afterwards.
    Conditions::LevelIsWon won;
    Level& level = *Levels().GetItem(1);
    EXPECT_FALSE(won.IsBuiltIn());
    EXPECT_TRUE(won.CanProcessGameItem(nullptr));
    EXPECT_FALSE(won.EvaluateCondition(&level));
    GameManager::Instance()->Player()->SetIsGameWon(true);
    EXPECT_TRUE(won.EvaluateCondition(nullptr));

    Conditions::CustomConditionExample example;
    // The example condition remembers that it has complained. The flag is off until the first
    // evaluation, which answers false and turns it on.
    EXPECT_FALSE(example.ErrorShown());
    EXPECT_FALSE(example.EvaluateCondition(&level));
    EXPECT_TRUE(example.ErrorShown());
}

TEST_F(ConditionsTest, EntryNamesItsConditionAssetByPath) {
    // One usable asset and two broken ones: a type that no condition has, and a field of the wrong
    // type.
    Write("Conditions/Example.json", R"({"Type": "CustomConditionExample", "CustomValue": 3})");
    Write("Conditions/Unknown.json", R"({"Type": "Lucky"})");
    Write("Conditions/Bad.json", R"({"Type": "CustomConditionExample", "CustomValue": "three"})");
    // Reads an entry through the same Fields visitor that names its members, so the keys below
    // must match the names given there.
    auto read = [](ConditionReference& entry, const nlohmann::json& settings) {
        Engine::ReadRecordFields([&](Engine::FieldVisitor& v) { entry.Fields(v); }, settings, "test",
                                 "ConditionReference");
    };

    ConditionReference entry;
    // Comparison 3 is GreaterThanOrEqual, counting from LessThan as 0. The asset path is written
    // without its .json ending.
    read(entry, {{"Identifier", 7}, {"Comparison", 3}, {"IntValue", 100}, {"BoolValue", true},
                 {"Condition", "Conditions/Example"}});
    EXPECT_EQ(entry.Identifier(), 7);
    EXPECT_EQ(entry.Comparison(), ComparisonTypeNumber::GreaterThanOrEqual);
    EXPECT_EQ(entry.IntValue(), 100);
    EXPECT_TRUE(entry.BoolValue());
    ASSERT_TRUE(entry.IsAssetUsed());
    // The entry holds its asset by the base type, so the cast also proves that the "Type" text
    // chose the right class. A wrong class would give null and stop the test before CustomValue is
    // read.
    auto* example = dynamic_cast<Conditions::CustomConditionExample*>(entry.Asset());
    ASSERT_NE(example, nullptr);
    EXPECT_EQ(example->CustomValue, 3);
    EXPECT_EQ(example->Path(), "Conditions/Example");

    LogCapture log;
    // The third path was never written, so it stands for a missing file. All three fail alike: the
    // entry reports no asset and the error names the path.
    for (const char* path : {"Conditions/Unknown", "Conditions/Bad", "Conditions/Missing"}) {
        // A new entry for each path, so nothing from the round before can be mistaken for a loaded
        // asset.
        ConditionReference broken;
        read(broken, {{"Identifier", 7}, {"Condition", path}});
        EXPECT_FALSE(broken.IsAssetUsed()) << path;
        EXPECT_TRUE(log.HasError({path})) << path;
    }
}

}  // namespace
