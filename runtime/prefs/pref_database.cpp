#include "runtime/prefs/pref_database.h"

#include "platform/log.h"
#include "runtime/prefs/sql_statement.h"

#include <limits>

namespace Engine {
namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";

// A damaged or foreign file is moved aside; any other failure (permissions,
// a full disk, a lock) leaves the file alone, since its content may be fine.
PrefDatabase::FailureType Classify(int code) {
    switch (code) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT:
        case SQLITE_ERROR:  // a table of another shape
            return PrefDatabase::FailureType::Corrupt;
        default: return PrefDatabase::FailureType::Unusable;
    }
}

void Configure(sqlite3* db) {
    sqlite3_busy_timeout(db, 1000);
    ExecSql(db, "PRAGMA journal_mode=WAL");
    ExecSql(db, "PRAGMA synchronous=FULL");
    ExecSql(db, kSchema);
    SqlStatement check(db, "PRAGMA quick_check");
    if (check.Step() && check.Text(0) != "ok") throw SqlFailure{SQLITE_CORRUPT, "integrity check: " + check.Text(0)};
}

// SQLite stores a NaN as NULL, so a NULL float row reads back as NaN.
PrefValue ReadValue(const SqlStatement& row, PrefType type) {
    switch (type) {
        case PrefType::Int: return static_cast<std::int32_t>(row.Int(2));
        case PrefType::Float:
            return row.IsNull(2) ? std::numeric_limits<float>::quiet_NaN() : static_cast<float>(row.Real(2));
        case PrefType::String: return row.Text(2);
    }
    return {};
}

void BindValue(SqlStatement& insert, const PrefValue& value) {
    insert.Bind(2, static_cast<std::int64_t>(value.index()));
    if (auto* i = std::get_if<std::int32_t>(&value)) insert.Bind(3, static_cast<std::int64_t>(*i));
    if (auto* f = std::get_if<float>(&value)) insert.Bind(3, static_cast<double>(*f));
    if (auto* s = std::get_if<std::string>(&value)) insert.Bind(3, std::string_view(*s));
}

}  // namespace

PrefDatabase::Opened PrefDatabase::Open(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // The database object owns the handle from here on, even when opening failed.
    std::unique_ptr<PrefDatabase> database(new PrefDatabase(db));
    Opened opened;
    try {
        CheckSql(db, code);
        Configure(db);
        opened.values = database->ReadAll();
        opened.database = std::move(database);
    } catch (const SqlFailure& failure) {
        opened.failure = Classify(failure.code);
        opened.error = failure.message;
    }
    return opened;
}

PrefDatabase::~PrefDatabase() { sqlite3_close(_db); }

PrefMap PrefDatabase::ReadAll() {
    PrefMap values;
    SqlStatement select(_db, "SELECT key, type, value FROM prefs");
    while (select.Step()) {
        std::int64_t type = select.Int(1);
        if (type < 0 || type > static_cast<std::int64_t>(PrefType::String)) {
            Log::Warning("Preferences: skipped key '{}' of unknown type {}", select.Text(0), type);
            continue;
        }
        values.emplace(select.Text(0), ReadValue(select, static_cast<PrefType>(type)));
    }
    return values;
}

std::string PrefDatabase::Replace(const PrefMap& values) {
    try {
        SqlTransaction transaction(_db);
        ExecSql(_db, "DELETE FROM prefs");
        SqlStatement insert(_db, "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)");
        for (const auto& [key, value] : values) {
            insert.Bind(1, std::string_view(key));
            BindValue(insert, value);
            insert.Step();
            insert.Reset();
        }
        transaction.Commit();
    } catch (const SqlFailure& failure) {
        return failure.message;
    }
    return {};
}

}  // namespace Engine
