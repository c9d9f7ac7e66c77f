// Typed variables: lookup by tag, loading and writing through the preference facade.

#include "core/preferences/preferences_factory.h"
#include "core/variables/variables.h"
#include "platform/prefs.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using namespace Keelwork::Variables::ObjectModel;
using Keelwork::Preferences::PreferencesFactory;

class VariablesTest : public ::testing::Test {
protected:
    // Values written by an earlier test would otherwise be loaded here in place of the defaults.
    VariablesTest() { Engine::Prefs::Close(); }
    ~VariablesTest() override { Engine::Prefs::Close(); }

    // A level's variables: persistent head shots, a fixed zombie limit.
    static Variables Level() {
        Variables variables;
        // The arguments are tag, default value and whether changes are kept in the preferences.
        variables.IntVariables().push_back(IntVariable("HeadShots", 5, true));
        variables.IntVariables().push_back(IntVariable("MaxZombies", 20, false));
        variables.FloatVariables().push_back(FloatVariable("TotalZombies", 1.5f, true));
        variables.StringVariables().push_back(StringVariable("Title", "x", true));
        variables.BoolVariables().push_back(BoolVariable("Seen", true, true));
        variables.Vector2Variables().push_back(Vector2Variable("Spot", {1, 2}, true));
        return variables;
    }
};

TEST_F(VariablesTest, LookupIsPerTypeAndExact) {
    Variables variables = Level();
    EXPECT_EQ(variables.GetInt("HeadShots")->DefaultValue(), 5);
    // Tags are compared with their case, and a miss gives null, so callers must check before they
    // use the result.
    EXPECT_EQ(variables.GetInt("headshots"), nullptr);
    EXPECT_EQ(variables.GetInt("TotalZombies"), nullptr);  // it is a float here
    EXPECT_NE(variables.GetFloat("TotalZombies"), nullptr);
    // "Spot" exists as a Vector2, and the lookup does not cross over to another vector type.
    EXPECT_EQ(variables.GetVector3("Spot"), nullptr);
}

TEST_F(VariablesTest, PersistentValuesRoundTripUnderThePrefix) {
    Variables variables = Level();
    variables.Load("P0.L3.");
    // Nothing is stored yet, so Load falls back to the default.
    EXPECT_EQ(variables.GetInt("HeadShots")->Value, 5);
    variables.GetInt("HeadShots")->Value = 7;
    variables.GetInt("MaxZombies")->Value = 99;
    variables.UpdatePlayerPrefs("P0.L3.");
    // The key is the prefix with the tag put straight after it, so the prefix must bring its own
    // closing dot.
    EXPECT_EQ(Engine::Prefs::GetInt("P0.L3.HeadShots"), 7);
    // The value was changed to 99, but the variable is not persistent and is left out of the
    // write.
    EXPECT_FALSE(Engine::Prefs::HasKey("P0.L3.MaxZombies"));
    // Values equal to their default are written too.
    EXPECT_EQ(Engine::Prefs::GetFloat("P0.L3.TotalZombies"), 1.5f);
    EXPECT_EQ(Engine::Prefs::GetString("P0.L3.Title"), "x");

    Variables again = Level();
    Engine::Prefs::SetInt("P0.L3.MaxZombies", 3);  // not persistent: ignored
    again.Load("P0.L3.");
    // The default is still 5; the 7 comes from what the first set wrote.
    EXPECT_EQ(again.GetInt("HeadShots")->Value, 7);
    EXPECT_EQ(again.GetInt("MaxZombies")->Value, 20);
    // The plain backend keeps no bools or vectors: their defaults come back.
    again.GetBool("Seen")->Value = false;
    // The false set above is lost in this write. The Load that follows finds nothing and puts
    // Value back to the default true, so Load overwrites a changed value even when no key exists.
    again.UpdatePlayerPrefs("P0.L3.");
    again.Load("P0.L3.");
    EXPECT_TRUE(again.GetBool("Seen")->Value);
    EXPECT_EQ(again.GetVector2("Spot")->Value, Engine::Vec2(1, 2));
}

TEST_F(VariablesTest, WritesInTypeOrderSoTheLastTypeOfASharedTagWins) {
    Variables variables;
    variables.StringVariables().push_back(StringVariable("X", "text", true));
    variables.IntVariables().push_back(IntVariable("X", 4, true));
    variables.FloatVariables().push_back(FloatVariable("X", 2.5f, true));
    // All three variables share the key "P0.X", and each write replaces the one before it,
    // whatever its type.
    variables.UpdatePlayerPrefs("P0.");
    // bool, float, int, string: the string is written last.
    EXPECT_EQ(Engine::Prefs::GetString("P0.X"), "text");
    // Without the string the int is the last to be written. It follows the float, so 4 stays in
    // the store and 2.5 does not.
    variables.StringVariables().clear();
    variables.UpdatePlayerPrefs("P0.");
    EXPECT_EQ(Engine::Prefs::GetInt("P0.X"), 4);
}

TEST_F(VariablesTest, ReadFromConfigurationJson) {
    // Good entries stand beside bad ones to show how far a fault reaches. "many" is no number,
    // 18446744073709551615 does not fit an int, and 1e39 is above the largest float, about 3.4e38.
    const auto config = nlohmann::json::parse(R"({
        "IntVariables": [{"Tag": "HeadShots", "DefaultValue": 0, "PersistChanges": true,
                          "Name": {"IsLocalised": true, "Data": "Variable.HeadShots"}, "Category": "Level"},
                         {"Tag": "Bad", "DefaultValue": "many"},
                         {"Tag": "Huge", "DefaultValue": 18446744073709551615}],
        "FloatVariables": [{"Tag": "Damage", "DefaultValue": 0.8}, {"Tag": "Far", "DefaultValue": 1e39}],
        "Vector3Variables": [{"Tag": "Aim", "DefaultValue": [1, 2, 3]}],
        "StringVariables": "not a list"
    })");
    Variables variables;
    LogCapture log;
    // The second argument names the source of the configuration, and the log errors checked below
    // contain it.
    variables.ReadJson(config, "Level\\Level_1");
    ASSERT_NE(variables.GetInt("HeadShots"), nullptr);
    EXPECT_TRUE(variables.GetInt("HeadShots")->PersistChanges());
    EXPECT_EQ(variables.GetInt("HeadShots")->Name().Data(), "Variable.HeadShots");
    EXPECT_EQ(variables.GetInt("HeadShots")->Category(), "Level");
    // A bad default costs the entry only its value: the variable is still created, with 0.
    EXPECT_EQ(variables.GetInt("Bad")->DefaultValue(), 0);
    // Numbers out of the type's range are bad values, not wrapped or infinite ones.
    EXPECT_EQ(variables.GetInt("Huge")->DefaultValue(), 0);
    EXPECT_FLOAT_EQ(variables.GetFloat("Far")->DefaultValue(), 0);
    EXPECT_TRUE(log.HasError({"Level\\Level_1", "FloatVariables", "DefaultValue"}));
    // Value already holds the default after reading, with no Load in between.
    EXPECT_FLOAT_EQ(variables.GetFloat("Damage")->Value, 0.8f);
    EXPECT_EQ(variables.GetVector3("Aim")->DefaultValue(), Engine::Vec3(1, 2, 3));
    // A section that is not a list yields no variables and an error, while the other sections are
    // still read.
    EXPECT_TRUE(variables.StringVariables().empty());
    EXPECT_TRUE(log.HasError({"Level\\Level_1", "IntVariables", "DefaultValue"}));
    EXPECT_TRUE(log.HasError({"Level\\Level_1", "StringVariables"}));
}

}  // namespace
