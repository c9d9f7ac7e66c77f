#include "runtime/prefs/pref_database.h"

#include "platform/log.h"
#include "runtime/prefs/sql_statement.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <limits>
#include <optional>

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

// SQLite reports a full disk as SQLITE_FULL from its files, but as a plain
// I/O error when the shared-memory file cannot grow.
std::string Describe(const SqlFailure& failure) {
    if (failure.code == SQLITE_FULL || failure.systemError == ENOSPC) return "disk full";
    return failure.message;
}

// Another program's database: tables, but none of ours.
bool IsForeign(sqlite3* db) {
    SqlStatement tables(db,
                        "SELECT count(*), count(CASE WHEN name = 'prefs' THEN 1 END) FROM sqlite_master "
                        "WHERE type = 'table'");
    tables.Step();
    return tables.Int(0) > 0 && tables.Int(1) == 0;
}

void Configure(sqlite3* db) {
    ExecSql(db, "PRAGMA journal_mode=WAL");
    ExecSql(db, "PRAGMA synchronous=FULL");
    ExecSql(db, kSchema);
    SqlStatement check(db, "PRAGMA quick_check");
    if (check.Step() && check.Text(0) != "ok") throw SqlFailure{SQLITE_CORRUPT, "integrity check: " + check.Text(0)};
}

// A table that reads but refuses rows (another shape, a constraint, a
// trigger) would fail every save: one row is tried and taken back. Only a
// refusal counts as damage; a lock or a full disk may pass.
void ProbeWrite(sqlite3* db) {
    try {
        SqlTransaction probe(db);  // rolled back when it goes
        SqlStatement insert(db, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES ('', 0, 0)");
        insert.Step();
    } catch (const SqlFailure& failure) {
        if (failure.code != SQLITE_CONSTRAINT && failure.code != SQLITE_ERROR && failure.code != SQLITE_MISMATCH)
            throw;
        throw SqlFailure{SQLITE_CORRUPT, "its preference table refuses rows: " + failure.message};
    }
}

// SQLite takes a file whose header announces a newer write format as
// read-only, although nothing stops us writing it.
bool OpensReadOnly(sqlite3* db) { return db && sqlite3_db_readonly(db, "main") == 1; }

const char* StoredTypeName(int type) {
    switch (type) {
        case SQLITE_INTEGER: return "an integer";
        case SQLITE_FLOAT: return "a real number";
        case SQLITE_TEXT: return "a text";
        case SQLITE_BLOB: return "binary data";
        default: return "nothing";
    }
}

// The row's value as its type says; none when the stored value is of
// another kind or beyond the type's range. SQLite stores a NaN as NULL, so
// a NULL float row reads back as NaN.
std::optional<PrefValue> ReadValue(const SqlStatement& row, PrefType type) {
    const int stored = row.Type(2);
    switch (type) {
        case PrefType::Int: {
            const std::int64_t value = row.Int(2);
            if (stored != SQLITE_INTEGER || value < std::numeric_limits<std::int32_t>::min() ||
                value > std::numeric_limits<std::int32_t>::max())
                return std::nullopt;
            return static_cast<std::int32_t>(value);
        }
        case PrefType::Float: {
            if (stored == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
            const double value = row.Real(2);
            if (stored != SQLITE_FLOAT && stored != SQLITE_INTEGER) return std::nullopt;
            if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) return std::nullopt;
            return static_cast<float>(value);
        }
        case PrefType::String:
            if (stored != SQLITE_TEXT) return std::nullopt;
            return row.Text(2);
    }
    return std::nullopt;
}

void BindValue(SqlStatement& insert, const PrefValue& value) {
    insert.Bind(2, static_cast<std::int64_t>(value.index()));
    if (auto* i = std::get_if<std::int32_t>(&value)) insert.Bind(3, static_cast<std::int64_t>(*i));
    if (auto* f = std::get_if<float>(&value)) insert.Bind(3, static_cast<double>(*f));
    if (auto* s = std::get_if<std::string>(&value)) insert.Bind(3, std::string_view(*s));
}

// A file URI that reads the file as it stands, without the shared-memory
// file a WAL database otherwise needs beside it.
std::string ImmutableUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (unsigned char c : file.string()) {
        const bool plain = std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~';
        uri += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return uri + "?mode=ro&immutable=1";
}

}  // namespace

PrefDatabase::Opened PrefDatabase::Open(const std::filesystem::path& file) {
    return Attempt(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, true);
}

PrefDatabase::Opened PrefDatabase::Read(const std::filesystem::path& file) {
    Opened opened = Attempt(file.string(), SQLITE_OPEN_READONLY, false);
    if (opened.failure == FailureType::Unusable) opened = Attempt(ImmutableUri(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, false);
    opened.database.reset();
    return opened;
}

PrefDatabase::Opened PrefDatabase::Attempt(const std::string& name, int flags, bool forWriting) {
    sqlite3* db = nullptr;
    int code = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    // The database object owns the handle from here on, even when opening failed.
    std::unique_ptr<PrefDatabase> database(new PrefDatabase(db));
    Opened opened;
    try {
        CheckSql(db, code);
        sqlite3_busy_timeout(db, 1000);
        if (forWriting && IsForeign(db)) {
            opened.failure = FailureType::Foreign;
            opened.error = "it holds another program's tables and no preferences";
            return opened;
        }
        if (forWriting) Configure(db);
        if (forWriting && OpensReadOnly(db)) throw SqlFailure{SQLITE_CORRUPT, "it opens read-only: its header is damaged"};
        if (forWriting) ProbeWrite(db);
        opened.values = database->ReadAll();
        opened.database = std::move(database);
    } catch (const SqlFailure& failure) {
        const bool damaged = forWriting && OpensReadOnly(db);
        opened.failure = damaged ? FailureType::Corrupt : Classify(failure.code);
        opened.error = damaged ? "it opens read-only: its header is damaged" : Describe(failure);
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
        std::optional<PrefValue> value = ReadValue(select, static_cast<PrefType>(type));
        if (!value) {
            Log::Warning("Preferences: skipped key '{}': its value ({}) does not fit its type {}", select.Text(0),
                         StoredTypeName(select.Type(2)), PrefTypeName(static_cast<PrefType>(type)));
            continue;
        }
        values.emplace(select.Text(0), std::move(*value));
    }
    return values;
}

std::string PrefDatabase::Replace(const PrefRows& rows) {
    try {
        SqlTransaction transaction(_db);
        ExecSql(_db, "DELETE FROM prefs");
        SqlStatement insert(_db, "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)");
        for (const auto& [key, value] : rows) {
            insert.Bind(1, std::string_view(key));
            BindValue(insert, value);
            insert.Step();
            insert.Reset();
        }
        transaction.Commit();
    } catch (const SqlFailure& failure) {
        return Describe(failure);
    }
    return {};
}

}  // namespace Engine
