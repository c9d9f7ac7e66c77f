#pragma once
// The preference file: one SQLite table of (key, type, value) rows in WAL mode
// with full sync, so a committed save survives a crash or a power cut.

#include "platform/prefs.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace Engine {

using PrefMap = std::map<std::string, PrefValue, std::less<>>;
// A snapshot of the store as the writer commits it, sorted by key.
using PrefRows = std::vector<std::pair<std::string, PrefValue>>;

class PrefDatabase {
public:
    // Why a file could not be opened: its content is not a preference table
    // (Corrupt: move it aside), it is another program's database (Foreign:
    // move it aside, keeping its data), or it cannot be reached at all (Unusable).
    enum class FailureType { None, Corrupt, Foreign, Unusable };

    struct Opened {
        std::unique_ptr<PrefDatabase> database;  // none on failure
        PrefMap values;
        FailureType failure = FailureType::None;
        std::string error;
    };

    // Opens or creates `file` for reading and writing and reads every row.
    // The caller has made sure the file and its folder may be written, so a
    // file that SQLite will only open read-only is damaged.
    static Opened Open(const std::filesystem::path& file);
    // Opens an existing `file` only to read its rows, for a file or folder the
    // game may not write; the database is closed again before returning.
    static Opened Read(const std::filesystem::path& file);

    ~PrefDatabase();
    PrefDatabase(const PrefDatabase&) = delete;
    PrefDatabase& operator=(const PrefDatabase&) = delete;

    // Replaces all rows by `rows` in one transaction. Empty on success, else
    // an account of the failure. May run on any one thread at a time.
    std::string Replace(const PrefRows& rows);

private:
    explicit PrefDatabase(sqlite3* db) : _db(db) {}
    static Opened Attempt(const std::string& name, int flags, bool forWriting);
    PrefMap ReadAll();

    sqlite3* _db;
};

}  // namespace Engine
