/*
 * Turns SQLite result codes into SqlFailure exceptions and wraps a prepared statement. A statement
 * is prepared on construction, bound, then stepped; Reset readies it for another round, as when
 * PrefDatabase::Replace inserts row after row.
 */
#include "runtime/prefs/sql_statement.h"

namespace Engine {

void CheckSql(sqlite3* db, int code) {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return;
    const char* message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    // The low byte is the primary code: 778, a failed write, becomes 10, SQLITE_IOERR. Callers can
    // thus compare with plain codes.
    throw SqlFailure{code & 0xff, message, db ? sqlite3_system_errno(db) : 0};
}

void ExecSql(sqlite3* db, const char* sql) { CheckSql(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr)); }

SqlStatement::SqlStatement(sqlite3* db, std::string_view sql) : _db(db) {
    CheckSql(db, sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &_statement, nullptr));
}

void SqlStatement::Bind(int index, std::int64_t value) {
    CheckSql(_db, sqlite3_bind_int64(_statement, index, value));
}

void SqlStatement::Bind(int index, double value) { CheckSql(_db, sqlite3_bind_double(_statement, index, value)); }

void SqlStatement::Bind(int index, std::string_view text) {
    // An empty view may carry no pointer, which SQLite would bind as NULL.
    const char* data = text.data() ? text.data() : "";
    // SQLITE_TRANSIENT makes SQLite copy the text, so the view may end before Step.
    CheckSql(_db, sqlite3_bind_text(_statement, index, data, static_cast<int>(text.size()), SQLITE_TRANSIENT));
}

bool SqlStatement::Step() {
    int code = sqlite3_step(_statement);
    CheckSql(_db, code);
    return code == SQLITE_ROW;
}

void SqlStatement::Reset() {
    CheckSql(_db, sqlite3_reset(_statement));
    CheckSql(_db, sqlite3_clear_bindings(_statement));
}

std::string SqlStatement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    // The byte count keeps embedded zeros; a NULL column gives an empty string.
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_statement, column))) : std::string();
}

}  // namespace Engine
