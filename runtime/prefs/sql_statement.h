#pragma once
// Thin RAII wrappers over the SQLite C API for the preference file. Every
// failure throws SqlFailure; PrefDatabase catches it at its boundary, so no
// exception leaves the preference store.

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

struct SqlFailure {
    int code;  // SQLite's primary result code
    std::string message;
    int systemError = 0;  // errno of the failed system call, when there was one
};

// Throws SqlFailure when `code` is not one of the accepted results.
void CheckSql(sqlite3* db, int code);
// Runs SQL text that binds no values.
void ExecSql(sqlite3* db, const char* sql);

// BEGIN IMMEDIATE on creation; rolled back on destruction unless committed.
class SqlTransaction {
public:
    explicit SqlTransaction(sqlite3* db) : _db(db) { ExecSql(db, "BEGIN IMMEDIATE"); }
    ~SqlTransaction() {
        if (!_committed) sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;

    void Commit() {
        ExecSql(_db, "COMMIT");
        _committed = true;
    }

private:
    sqlite3* _db;
    bool _committed = false;
};

class SqlStatement {
public:
    SqlStatement(sqlite3* db, std::string_view sql);
    ~SqlStatement() { sqlite3_finalize(_statement); }
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    // Parameters are numbered from 1. Values are always bound, never pasted
    // into the SQL text.
    void Bind(int index, std::int64_t value);
    void Bind(int index, double value);
    void Bind(int index, std::string_view text);

    // True while a row is available; false when the statement is done.
    bool Step();
    void Reset();

    // Columns are numbered from 0.
    std::int64_t Int(int column) const { return sqlite3_column_int64(_statement, column); }
    double Real(int column) const { return sqlite3_column_double(_statement, column); }
    // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL.
    int Type(int column) const { return sqlite3_column_type(_statement, column); }
    std::string Text(int column) const;

private:
    sqlite3* _db;
    sqlite3_stmt* _statement = nullptr;
};

}  // namespace Engine
