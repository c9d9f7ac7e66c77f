/*
 * Checks the preferences facade against the plain store beneath it: one-time flags, what survives
 * a restart without saving, which value types are kept, and that both write the same keys. Store
 * and secure switch are static, so each test opens its own file and the teardown puts the switch
 * back.
 */
#include "core/preferences/player_prefs_handler.h"
#include "core/preferences/preferences_factory.h"
#include "platform/prefs.h"

#include "../support/temp_dir.h"

#include <gtest/gtest.h>

using Engine::Prefs;
using Keelwork::Preferences::PreferencesFactory;

namespace {

// Each test runs on its own store file; Restart drops unsaved changes the
// way a killed application does and opens the file again.
class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override { Prefs::Open(_dir / "prefs.db"); }
    // Runs before the fixture's members are destroyed, so the store is closed before its directory
    // goes.
    void TearDown() override {
        PreferencesFactory::SetUseSecurePrefs(false);
        Prefs::Close();
    }
    void Restart() { Prefs::Open(_dir / "prefs.db"); }

private:
    TempDir _dir;
};

TEST_F(PreferencesTest, CheckAndSetFlagIsTrueOnceAndItsFlagSurvivesARestart) {
    EXPECT_TRUE(PreferencesFactory::CheckAndSetFlag("Tutorial", ""));
    // The first call set the flag, so the second finds it and answers false. An empty prerequisite
    // demands nothing.
    EXPECT_FALSE(PreferencesFactory::CheckAndSetFlag("Tutorial", ""));
    Restart();
    EXPECT_TRUE(PreferencesFactory::IsFlagSet("Tutorial"));
    EXPECT_FALSE(PreferencesFactory::CheckAndSetFlag("Tutorial"));
}

TEST_F(PreferencesTest, CheckAndSetFlagWaitsForItsPrerequisite) {
    EXPECT_FALSE(PreferencesFactory::CheckAndSetFlag("Second", "First"));
    // The refused call wrote nothing, which lets the same call succeed once First is set.
    EXPECT_FALSE(Prefs::HasKey("Second"));
    PreferencesFactory::SetFlag("First");
    EXPECT_TRUE(PreferencesFactory::CheckAndSetFlag("Second", "First"));
}

TEST_F(PreferencesTest, OnlyTheValueOneCountsAsSet) {
    Prefs::SetInt("Flag", 2);
    EXPECT_FALSE(PreferencesFactory::IsFlagSet("Flag"));
    // The stored 2 does not count as set, so this still answers true. Clearing then removes the
    // key rather than storing 0.
    EXPECT_TRUE(PreferencesFactory::CheckAndSetFlag("Flag"));
    PreferencesFactory::ClearFlag("Flag");
    EXPECT_FALSE(Prefs::HasKey("Flag"));
}

TEST_F(PreferencesTest, SetFlagIsLostByAKillBeforeSavingCheckAndSetFlagIsNot) {
    PreferencesFactory::SetFlag("Unsaved");
    Restart();
    EXPECT_FALSE(PreferencesFactory::IsFlagSet("Unsaved"));
    // Unlike SetFlag, this call saves at once, so the flag outlasts a restart.
    PreferencesFactory::CheckAndSetFlag("Saved");
    Restart();
    EXPECT_TRUE(PreferencesFactory::IsFlagSet("Saved"));
}

TEST_F(PreferencesTest, PlainBackendKeepsNoBoolOrVectorValues) {
    PreferencesFactory::SetBool("B", false);
    PreferencesFactory::SetVector2("V2", {1, 2});
    PreferencesFactory::SetVector3("V3", {1, 2, 3});
    // A 0 stored directly under the same key is ignored as well: GetBool answers the default,
    // true.
    Prefs::SetInt("B", 0);
    EXPECT_TRUE(PreferencesFactory::GetBool("B", true));
    EXPECT_FALSE(PreferencesFactory::GetVector2("V2").has_value());
    EXPECT_EQ(PreferencesFactory::GetVector3("V3", Engine::Vec3{4, 5, 6}), Engine::Vec3(4, 5, 6));
    EXPECT_FALSE(Prefs::HasKey("V2"));
}

TEST_F(PreferencesTest, FacadeAndDirectWritersShareOneKeySpaceWhateverTheSecureSwitch) {
    PreferencesFactory::SetUseSecurePrefs(true);
    PreferencesFactory::SetPassPhrase("not used by the plain store");
    EXPECT_FALSE(PreferencesFactory::SupportsSecurePrefs());
    // Asking for secure storage per call changes nothing either: the value lands under its plain
    // key, where Prefs reads it.
    PreferencesFactory::SetInt("Coins", 30, true);
    PreferencesFactory::SetString("Name", "僵尸");
    EXPECT_EQ(Prefs::GetInt("Coins"), 30);
    EXPECT_EQ(Prefs::GetString("Name"), "僵尸");
    Prefs::SetFloat("Volume", 0.25f);
    EXPECT_FLOAT_EQ(PreferencesFactory::GetFloat("Volume", 1, false), 0.25f);
    EXPECT_EQ(PreferencesFactory::GetInt("Missing", 7), 7);
}

}  // namespace
