// Preference files the game did not write as it expects: damaged headers,
// other programs' databases, rows of the wrong kind, a folder it may not
// write, a full disk, and writes that fail in the background.

#include "platform/prefs.h"

#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <iostream>

using Engine::PreferenceStore;

namespace {

namespace fs = std::filesystem;

// Runs SQL on the file with a connection of its own, as another program would.
void RunSql(const fs::path& file, const std::string& sql) {
    // Opening, running and closing happen within one call, so no lock or handle of this connection
    // is left when the test goes on. A failed ASSERT returns from this helper only; the calling
    // test carries on, marked as failed.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    // sqlite3_exec allocates the message it hands back, so it must go back through sqlite3_free,
    // which accepts the null left after a success.
    sqlite3_free(error);
    sqlite3_close(db);
}

// Looks at the folder itself, not below it, and in no fixed order. The callers therefore check
// that there is exactly one match before they use the first.
std::vector<fs::path> FilesStartingWith(const fs::path& folder, const std::string& prefix) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
    return found;
}

class PreferenceFileFaults : public ::testing::Test {
protected:
    // The store is gone when this returns, so a test can then damage or extend the file without an
    // open store in its way.
    void SaveCoins(int coins) {
        PreferenceStore store(file);
        store.SetInt("Coins", coins);
        ASSERT_TRUE(store.SaveAndWait());
    }

    // The folder must be declared before the path, because members are initialised in this order
    // and the path is built from the folder.
    TempDir dir;
    fs::path file = dir / "prefs.db";
};

// The database stays valid and readable; only its header now forbids writing. Since the folder
// itself is writable, the store is expected to set the file aside and not settle for a read-only
// session.
TEST_F(PreferenceFileFaults, AFileThatOpensReadOnlyWhileWritableIsMovedAside) {
    SaveCoins(5);
    {
        // A write-format version above 2 makes SQLite open the file read-only.
        std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
        // Opening with both in and out keeps the existing bytes, so just the one at offset 18
        // changes. The stream closes at the end of this block, which gets the byte to the file
        // before the store opens it.
        bytes.seekp(18);
        bytes.put('\x03');
    }
    LogCapture log;
    {
        PreferenceStore store(file);
        // The 5 saved earlier is not carried over; it stays in the file that was moved.
        EXPECT_TRUE(store.Entries().empty());
        EXPECT_FALSE(store.IsReadOnly());
        store.SetInt("Coins", 7);
        EXPECT_TRUE(store.SaveAndWait()) << "saves work again at once";
    }
    EXPECT_EQ(PreferenceStore(file).GetInt("Coins"), 7);
    const auto aside = FilesStartingWith(dir.Path(), "prefs.db.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(log.HasError({file.string(), aside[0].string(), "empty preferences"}));
}

TEST_F(PreferenceFileFaults, AnotherProgramsDatabaseIsMovedAsideWithItsData) {
    // A healthy database with no preference table. It must get the "foreign" name and a warning,
    // whereas damaged files get "corrupt" and an error.
    RunSql(file, "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('ada', 12)");
    LogCapture log;
    {
        PreferenceStore store(file);
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_TRUE(store.Entries().empty());
        store.SetInt("Coins", 1);
        // Not waited for, yet the reopened store below must read 1, so the test also relies on the
        // store finishing this write before its destruction ends.
        store.Save();
    }
    const auto aside = FilesStartingWith(dir.Path(), "prefs.db.foreign-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(log.HasWarning({file.string(), aside[0].string()}));
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_EQ(PreferenceStore(file).GetInt("Coins"), 1);

    // Reads the moved file through plain SQLite, as its owner would, to show that the table and
    // its row came through the move.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(aside[0].c_str(), &db), SQLITE_OK);
    sqlite3_stmt* select = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT points FROM scores WHERE name = 'ada'", -1, &select, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(select), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(select, 0), 12);
    sqlite3_finalize(select);
    sqlite3_close(db);
}

TEST_F(PreferenceFileFaults, APreferenceTableThatRefusesRowsIsMovedAside) {
    // Both tables have the expected key, type and value columns, so looking at those is not enough
    // to find the fault. The first refuses a row because the extra column gets no value and may
    // not be null, the second because its trigger aborts the insert.
    const char* tables[] = {
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value, extra NOT NULL)",
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
        "CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END",
    };
    for (const char* table : tables) {
        SCOPED_TRACE(table);
        // Each table starts in an empty folder; otherwise the file moved aside in the first pass
        // would make the count below 2 in the second.
        fs::remove_all(dir.Path());
        fs::create_directories(dir.Path());
        RunSql(file, table);
        LogCapture log;
        {
            PreferenceStore store(file);
            store.SetInt("Coins", 3);
            EXPECT_TRUE(store.SaveAndWait());
        }
        EXPECT_EQ(PreferenceStore(file).GetInt("Coins"), 3);
        EXPECT_EQ(FilesStartingWith(dir.Path(), "prefs.db.corrupt-").size(), 1u);
        EXPECT_TRUE(log.HasError({file.string(), "refuses rows"}));
    }
}

TEST_F(PreferenceFileFaults, RowsWhoseValueDoesNotFitTheirTypeAreSkippedByName) {
    SaveCoins(5);
    // The second column is the type: 0 for int, 1 for float, 2 for string. 5000000000 is above the
    // int32 maximum of 2147483647, and 1e300 is far above the largest float, about 3.4e38. The
    // last row is the one that must be accepted.
    RunSql(file,
           "INSERT INTO prefs VALUES ('IntText', 0, 'abc'), ('IntTooBig', 0, 5000000000), ('IntReal', 0, 1.5),"
           "('FloatText', 1, 'x'), ('FloatTooBig', 1, 1e300), ('StringNumber', 2, 12), ('FloatWhole', 1, 2)");
    LogCapture log;
    PreferenceStore store(file);
    for (const char* key : {"IntText", "IntTooBig", "IntReal", "FloatText", "FloatTooBig", "StringNumber"}) {
        EXPECT_FALSE(store.HasKey(key)) << key;
        // The key is searched for with its quotes, so a longer name that contains it cannot match
        // by accident.
        EXPECT_TRUE(log.HasWarning({std::string("'") + key + "'"})) << key;
    }
    EXPECT_EQ(store.GetInt("Coins"), 5);
    EXPECT_EQ(store.GetFloat("FloatWhole"), 2.0f) << "a whole number is a fine float";
}

// Runs `check` in a child process that may not write what root made, and
// expects it to succeed. Root passes every permission check, so as root the
// child first becomes nobody.
void ExpectInChildWithoutWriteAccess(const std::function<bool()>& check) {
    pid_t child = fork();
    if (child == 0) {
        // The group has to change first: once the user is no longer root, setgid would be refused.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        // _exit skips destructors and exit handlers, so the child does not tear down the fixture
        // and test runner it shares by copy with the parent.
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // The exit code means something only if the child exited by itself; a crash in the check ends
    // it by a signal and is caught here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the check failed; 3: could not drop root";
}

TEST_F(PreferenceFileFaults, AReadOnlyFolderKeepsTheProgressForTheSession) {
    SaveCoins(42);
    // Mode 0555 still allows listing and reading but not creating files in the folder, and SQLite
    // needs to create a journal beside the database to write.
    chmod(dir.Path().c_str(), 0555);
    ExpectInChildWithoutWriteAccess([&] {
        LogCapture log;
        PreferenceStore store(file);
        store.SetInt("Coins", 50);
        // SaveAndWait runs only if Save returned false, so `saved` stays false only when both
        // refuse.
        const bool saved = store.Save() || store.SaveAndWait();
        const bool ok = store.IsReadOnly() && !store.IsPersistent() && !saved && store.GetInt("Coins") == 50 &&
                        PreferenceStore(file).GetInt("Coins") == 42 && log.Errors().size() == 2 &&
                        log.HasError({file.string(), "nothing will be saved"});
        // The parent sees nothing but the exit code, so the child prints the logged errors itself
        // to explain a failure.
        if (!ok) {
            for (const std::string& line : log.Errors()) std::cerr << line << "\n";
        }
        return ok;
    });
    // Write access comes back before the parent opens the file and before the fixture is torn
    // down.
    chmod(dir.Path().c_str(), 0755);
    // The dot at the end of the prefix leaves out prefs.db itself but matches both the corrupt and
    // the foreign names.
    EXPECT_TRUE(FilesStartingWith(dir.Path(), "prefs.db.").empty()) << "nothing moved aside";
    EXPECT_EQ(PreferenceStore(file).GetInt("Coins"), 42);
}

// Every write SQLite makes fails as on a full disk while this lives.
class FullDisk {
public:
    // A null name finds the default VFS. Its system calls are replaced for the whole process, so
    // connections on other threads are hit as well while this object lives.
    FullDisk() : _vfs(sqlite3_vfs_find(nullptr)) {
        for (const char* name : kCalls) _vfs->xSetSystemCall(_vfs, name, reinterpret_cast<sqlite3_syscall_ptr>(&Full));
    }
    ~FullDisk() {
        for (const char* name : kCalls) _vfs->xSetSystemCall(_vfs, name, nullptr);  // back to the real calls
    }

private:
    // SQLite's Unix VFS writes through one of these, depending on how it was built, so all three
    // are replaced.
    static constexpr const char* kCalls[] = {"write", "pwrite", "pwrite64"};
    static ssize_t Full(int, const void*, size_t, off_t) {
        // SQLite tells a full disk from other write errors by this errno; another value would not
        // lead to the "disk full" message the test looks for.
        errno = ENOSPC;
        return -1;
    }
    sqlite3_vfs* _vfs;
};

TEST_F(PreferenceFileFaults, AFullDiskSaysSo) {
    LogCapture log;
    {
        // Declared before the store so that it is destroyed after it: writes made while the store
        // closes fail too.
        FullDisk full;
        PreferenceStore store(file);
        EXPECT_FALSE(store.IsPersistent());
    }
    EXPECT_TRUE(log.HasError({file.string(), "disk full", "memory only"})) << ::testing::PrintToString(log.Errors());
}

TEST_F(PreferenceFileFaults, ABackgroundWriteThatFailsIsReportedOnTheGamesThread) {
    PreferenceStore store(file);
    store.SetInt("Coins", 1);
    ASSERT_TRUE(store.SaveAndWait());
    // Takes the table away behind the open store, so the next write fails although opening and the
    // first save went well.
    RunSql(file, "DROP TABLE prefs");
    LogCapture log;
    store.SetInt("Coins", 2);
    // True says only that the write was queued, as the failure is not known yet. SaveAndWait below
    // has to return false, and the error must be in the log by then.
    EXPECT_TRUE(store.Save()) << "handed to the writer";
    EXPECT_FALSE(store.SaveAndWait());
    EXPECT_TRUE(log.HasError({"saving to", file.string(), "prefs"}));
}

}  // namespace
