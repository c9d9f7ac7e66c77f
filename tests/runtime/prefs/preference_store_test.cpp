/*
 * Checks the normal life of a preference store: values are set in memory, reach the file on a
 * save, and are read back by a second store opened on the same path. Reading back through a new
 * store is what proves that something was written, since the first one would answer from memory.
 * Changes made after the last save are lost. Two tests at the end cover a file that is no database
 * and a path that can never be opened, where the store must go on working without its old data or
 * without a file.
 */
#include "platform/prefs.h"

#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

namespace Engine {
// Readable failure messages for entry comparisons.
void PrintTo(const PrefEntry& entry, std::ostream* out) {
    *out << entry.key << " " << PrefTypeName(entry.type) << " " << PrefValueText(entry.value);
}
}  // namespace Engine

using Engine::PreferenceStore;
using Engine::PrefEntry;
using Engine::PrefType;

namespace {

class PreferenceStoreTest : public ::testing::Test {
protected:
    std::unique_ptr<PreferenceStore> Reopen() { return std::make_unique<PreferenceStore>(file); }

    TempDir dir;
    // The nested folder does not exist at first, so opening a store here also requires that
    // missing parent folders are created.
    std::filesystem::path file = dir / "nested" / "prefs.db";
};

TEST_F(PreferenceStoreTest, SavedValuesSurviveAReopenWithTheirTypes) {
    {
        PreferenceStore store(file);
        ASSERT_TRUE(store.IsPersistent());
        store.SetInt("P0.L3.HS", -42);
        store.SetFloat("EffectAudioVolume", 0.75f);
        store.SetString("Language", "简体中文");
        store.SetString("Empty", "");
        EXPECT_TRUE(store.Save());
    }
    // Entries come back sorted by key and not in the order they were set: "EffectAudioVolume"
    // precedes "Empty" because 'f' sorts before 'm'. The empty string must return as an entry of
    // its own, not as a missing key.
    std::vector<PrefEntry> expected{
        {"EffectAudioVolume", PrefType::Float, 0.75f},
        {"Empty", PrefType::String, std::string()},
        {"Language", PrefType::String, std::string("简体中文")},
        {"P0.L3.HS", PrefType::Int, -42},
    };
    EXPECT_EQ(Reopen()->Entries(), expected);
}

TEST_F(PreferenceStoreTest, UnsavedChangesAreLostOnReopen) {
    {
        PreferenceStore store(file);
        store.SetInt("Coins", 100);
        store.Save();
        // Set after the save and never saved. Leaving the block destroys the store, which must not
        // save by itself, so 100 stays in the file.
        store.SetInt("Coins", 500);
        store.SetInt("Lives", 3);
    }
    auto store = Reopen();
    EXPECT_EQ(store->GetInt("Coins"), 100);
    EXPECT_FALSE(store->HasKey("Lives"));
}

// A stored 7 is not converted to 7.0 or "7"; a read of the wrong type acts as if the key were
// missing.
TEST_F(PreferenceStoreTest, ReadingAnotherTypeGivesTheDefault) {
    PreferenceStore store(file);
    store.SetInt("Key", 7);
    EXPECT_EQ(store.GetFloat("Key", 1.5f), 1.5f);
    EXPECT_EQ(store.GetString("Key", "none"), "none");
    EXPECT_EQ(store.GetInt("key", -1), -1) << "keys are case-sensitive";

    store.SetString("Key", "seven");  // a write may change the type
    store.Save();
    // The new type has to replace the old one in the file too, or the reopened store would still
    // find an int.
    auto reopened = Reopen();
    EXPECT_EQ(reopened->GetInt("Key", -1), -1);
    EXPECT_EQ(reopened->GetString("Key"), "seven");
}

TEST_F(PreferenceStoreTest, DeletionsReachTheFileOnSave) {
    PreferenceStore store(file);
    for (const char* key : {"A", "B", "C"}) store.SetInt(key, 1);
    store.Save();
    store.DeleteKey("B");
    // Deleting a key that was never set must do no harm to the save that follows; A and C are the
    // two entries left.
    store.DeleteKey("Missing");
    store.Save();
    // The first store is still open here, so a save has to be visible to other stores on the file,
    // not just after closing.
    EXPECT_EQ(Reopen()->Entries().size(), 2u);
    EXPECT_FALSE(Reopen()->HasKey("B"));

    store.DeleteAll();
    store.Save();
    EXPECT_TRUE(Reopen()->Entries().empty());
}

TEST_F(PreferenceStoreTest, KeysAndValuesAreDataNotSql) {
    // Pasted into a statement, the quote would end the string and the rest would run as SQL. Both
    // texts must come back unchanged, and the other row must survive.
    const std::string key = "x'); DROP TABLE prefs; --";
    const std::string value = "\"quoted\" 'single' ; DELETE FROM prefs WHERE 1=1; \\ %s ?1";
    {
        PreferenceStore store(file);
        store.SetString(key, value);
        store.SetInt("Other", 1);
        store.Save();
    }
    auto store = Reopen();
    EXPECT_EQ(store->GetString(key), value);
    EXPECT_EQ(store->GetInt("Other"), 1);
}

TEST_F(PreferenceStoreTest, ExtremeNumbersRoundTripExactly) {
    // Each is easy to lose on the way: 0.1f through rounding in text, minus zero through its sign,
    // the smallest denormal by being flushed to zero, and infinity and NaN by having no ordinary
    // number to be stored as.
    const std::vector<float> floats{0.1f, -0.0f, std::numeric_limits<float>::max(),
                                    std::numeric_limits<float>::denorm_min(), -std::numeric_limits<float>::infinity(),
                                    std::numeric_limits<float>::quiet_NaN()};
    {
        PreferenceStore store(file);
        for (std::size_t i = 0; i < floats.size(); ++i) store.SetFloat("F" + std::to_string(i), floats[i]);
        store.SetInt("Min", std::numeric_limits<std::int32_t>::min());
        store.SetInt("Max", std::numeric_limits<std::int32_t>::max());
        store.Save();
    }
    auto store = Reopen();
    for (std::size_t i = 0; i < floats.size(); ++i) {
        // The default equals none of the stored values and is not NaN, so a missing key fails
        // whichever check follows.
        float read = store->GetFloat("F" + std::to_string(i), 12345.0f);
        // NaN is not equal even to itself, so it needs a check of its own.
        if (std::isnan(floats[i])) {
            EXPECT_TRUE(std::isnan(read));
        } else {
            EXPECT_EQ(read, floats[i]) << "float #" << i;
            // -0.0f == 0.0f is true, so only the sign bit shows whether minus zero survived.
            EXPECT_EQ(std::signbit(read), std::signbit(floats[i])) << "float #" << i;
        }
    }
    EXPECT_EQ(store->GetInt("Min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store->GetInt("Max"), std::numeric_limits<std::int32_t>::max());
}

TEST_F(PreferenceStoreTest, CorruptFileIsMovedAsideAndTheStoreStartsEmpty) {
    // The stream below does not create folders, and no store has been opened yet that could have
    // done so.
    std::filesystem::create_directories(file.parent_path());
    // An SQLite file starts with a fixed 16-byte header string. This text is longer, so it is
    // rejected for its content and not for being too short. The temporary stream closes at the end
    // of the statement, before the store opens the file.
    std::ofstream(file) << "this is not a preference file, just some text long enough to be a header";
    LogCapture log;
    {
        PreferenceStore store(file);
        EXPECT_TRUE(store.Entries().empty());
        store.SetInt("Coins", 5);
        EXPECT_TRUE(store.Save());
    }
    EXPECT_EQ(Reopen()->GetInt("Coins"), 5);

    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        if (entry.path().filename().string().starts_with("prefs.db.corrupt-")) aside.push_back(entry.path());
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(log.HasError({file.string(), aside[0].string()}));
}

TEST_F(PreferenceStoreTest, UnusableFolderKeepsWorkingInMemory) {
    // An ordinary file stands where the folder should be. Unlike a permission, this also stops
    // root, so the test needs no child process.
    std::ofstream(dir / "not-a-folder") << "x";
    LogCapture log;
    PreferenceStore store(dir / "not-a-folder" / "prefs.db");
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(log.HasError({"not-a-folder", "memory"}));
    store.SetInt("Coins", 5);
    EXPECT_EQ(store.GetInt("Coins"), 5);
    // Values work in memory, but Save must admit that nothing reached a disk.
    EXPECT_FALSE(store.Save());
}

}  // namespace
