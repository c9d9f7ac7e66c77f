#pragma once
// The preference file: one SQLite table of (key, type, value) rows in WAL mode
// with full sync, so a committed save survives a crash or a power cut.

#include "platform/prefs.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

struct sqlite3;

namespace Engine {

using PrefMap = std::map<std::string, PrefValue, std::less<>>;

class PrefDatabase {
public:
    // Why a file could not be opened: its content is not a preference table
    // (Corrupt: move it aside), or it cannot be reached at all (Unusable).
    enum class FailureType { None, Corrupt, Unusable };

    struct Opened {
        std::unique_ptr<PrefDatabase> database;  // none on failure
        PrefMap values;
        FailureType failure = FailureType::None;
        std::string error;
    };

    // Opens or creates `file` and reads every row.
    static Opened Open(const std::filesystem::path& file);

    ~PrefDatabase();
    PrefDatabase(const PrefDatabase&) = delete;
    PrefDatabase& operator=(const PrefDatabase&) = delete;

    // Replaces all rows by `values` in one transaction. Empty on success,
    // else SQLite's account of the failure.
    std::string Replace(const PrefMap& values);

private:
    explicit PrefDatabase(sqlite3* db) : _db(db) {}
    PrefMap ReadAll();

    sqlite3* _db;
};

}  // namespace Engine
