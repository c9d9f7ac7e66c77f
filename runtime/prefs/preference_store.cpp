/*
 * Keeps preferences in the map _values, which the getters and setters use without touching the
 * disk. Opening a store waits for earlier writers of the file, then loads its rows and hands the
 * database to a PrefWriter. Save and SaveAndWait pass the whole map to that writer. Without a
 * writer, as after a failed opening or with a read-only file, the store still works in memory and
 * both saves return false. Write failures are collected from the writer and logged here, on the
 * thread that calls the store.
 */
#include "platform/prefs.h"

#include "platform/log.h"
#include "runtime/prefs/pref_database.h"
#include "runtime/prefs/pref_writer.h"

#include <fmt/chrono.h>

#include <chrono>
#include <system_error>

#include <unistd.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

// prefs.db.corrupt-20260101-120000, with a counter when that name is taken.
fs::path AsideName(const fs::path& file, std::string_view why) {
    // UTC, so the name does not depend on the local time zone.
    std::string stamp = fmt::format("{:%Y%m%d-%H%M%S}", fmt::gmtime(std::chrono::system_clock::now()));
    fs::path aside = fmt::format("{}.{}-{}", file.string(), why, stamp);
    // The counter starts at 2: if prefs.db.corrupt-20260101-120000 exists, the next name tried
    // ends in -120000-2.
    for (int n = 2; fs::exists(aside); ++n) aside = fmt::format("{}.{}-{}-{}", file.string(), why, stamp, n);
    return aside;
}

// Moves the file and its journal files aside; false (logged) when it cannot.
bool MoveAside(const fs::path& file, const PrefDatabase::Opened& opened) {
    const bool foreign = opened.failure == PrefDatabase::FailureType::Foreign;
    fs::path aside = AsideName(file, foreign ? "foreign" : "corrupt");
    std::error_code error;
    fs::rename(file, aside, error);
    if (error) {
        Log::Error("Preferences: {} is unreadable ({}) and cannot be moved to {}: {}", file.string(), opened.error,
                   aside.string(), error.message());
        return false;
    }
    // A journal left beside a fresh file could be replayed into it.
    for (const char* suffix : {"-wal", "-shm"}) {
        // A journal file need not exist, so a failed rename here does not undo the move.
        std::error_code ignored;
        fs::rename(file.string() + suffix, aside.string() + suffix, ignored);
    }
    if (foreign) {
        Log::Warning("Preferences: {} is not a preference file ({}); moved it to {}, where its data is kept, and "
                     "starting with empty preferences",
                     file.string(), opened.error, aside.string());
    } else {
        Log::Error("Preferences: {} is unreadable ({}); moved it to {} and starting with empty preferences",
                   file.string(), opened.error, aside.string());
    }
    return true;
}

// These two failures concern the file's content, which a fresh file cures; an Unusable file stays
// where it is.
bool IsMovedAside(PrefDatabase::FailureType failure) {
    return failure == PrefDatabase::FailureType::Corrupt || failure == PrefDatabase::FailureType::Foreign;
}

bool CreateFolderOf(const fs::path& file) {
    std::error_code error;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
    if (error) {
        Log::Error("Preferences: cannot create folder {} ({}); preferences are kept in memory only",
                   file.parent_path().string(), error.message());
    }
    return !error;
}

// Whether the game may write the file and the journal files beside it.
bool MayWrite(const fs::path& file) {
    // A bare file name has an empty parent path, which access would reject, so the working
    // directory is named instead.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    // Creating files in a folder, as SQLite does for its journal, takes both write and search
    // permission.
    if (access(folder.c_str(), W_OK | X_OK) != 0) return false;
    // A missing file passes, since the folder allows it to be created.
    return access(file.c_str(), F_OK) != 0 || access(file.c_str(), W_OK) == 0;
}

}  // namespace

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(const fs::path& file) : _file(file) {
    // If the folder cannot be made, _writer stays null and the store lives in memory.
    if (CreateFolderOf(file)) OpenFile();
}

PreferenceStore::~PreferenceStore() {
    if (!_writer) return;
    // Wait must come before the report, or a failure of the last save would not yet be known; the
    // writer goes only after both.
    _writer->Wait(_lastSave);
    ReportFailedWrite();
}

void PreferenceStore::OpenFile() {
    PrefWriter::WaitForFile(_file);
    if (!MayWrite(_file)) {
        ReadOnlyFile();
        return;
    }
    PrefDatabase::Opened opened = PrefDatabase::Open(_file);
    // With the old file out of the way, the second Open creates an empty one. If the move fails,
    // the first result stands and has no database.
    if (IsMovedAside(opened.failure) && MoveAside(_file, opened)) opened = PrefDatabase::Open(_file);
    if (!opened.database) {
        // A failed move has already been logged by MoveAside.
        if (opened.failure == PrefDatabase::FailureType::Unusable) {
            Log::Error("Preferences: cannot use {} ({}); preferences are kept in memory only", _file.string(),
                       opened.error);
        }
        return;
    }
    _values = std::move(opened.values);
    _writer = std::make_unique<PrefWriter>(std::move(opened.database), _file);
}

// A read-only folder or file still holds the player's progress: show it for
// the session, and say once that nothing will be kept.
void PreferenceStore::ReadOnlyFile() {
    if (!fs::exists(_file)) {
        Log::Error("Preferences: cannot create {} (the folder may not be written); preferences are kept in memory only",
                   _file.string());
        return;
    }
    PrefDatabase::Opened opened = PrefDatabase::Read(_file);
    // Read returns no database even on success, so the failure type decides here, not the pointer
    // as in OpenFile.
    if (opened.failure != PrefDatabase::FailureType::None) {
        Log::Error("Preferences: cannot read {} ({}); preferences are kept in memory only", _file.string(),
                   opened.error);
        return;
    }
    _values = std::move(opened.values);
    _readOnly = true;
    Log::Error("Preferences: {} or its folder may not be written; the saved values are read, but nothing will be "
               "saved this session",
               _file.string());
}

// TakeFailure empties the stored failure, so each one is logged once.
void PreferenceStore::ReportFailedWrite() {
    if (!_writer) return;
    if (std::optional<std::string> error = _writer->TakeFailure())
        Log::Error("Preferences: saving to {} failed: {}", _file.string(), *error);
}

// The stored type must match exactly, with no conversion: after SetInt("a", 3), GetFloat("a",
// 1.5f) returns 1.5.
template <class T>
T PreferenceStore::Get(std::string_view key, T fallback) const {
    auto found = _values.find(key);
    if (found == _values.end()) return fallback;
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

// Overwriting may change a key's type. A key string is built only for a new key, as the map can be
// searched by string_view.
void PreferenceStore::Set(std::string_view key, PrefValue value) {
    auto found = _values.find(key);
    if (found != _values.end()) {
        found->second = std::move(value);
    } else {
        _values.emplace(std::string(key), std::move(value));
    }
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t fallback) const { return Get(key, fallback); }
float PreferenceStore::GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }
std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    // T is deduced from the fallback, so it has to be a std::string, the type the variant holds
    // for text.
    return Get(key, std::string(fallback));
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PreferenceStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool PreferenceStore::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

void PreferenceStore::DeleteKey(std::string_view key) {
    auto found = _values.find(key);
    if (found != _values.end()) _values.erase(found);
}

// The file keeps its rows until the next save, which replaces them all with the map's content.
void PreferenceStore::DeleteAll() { _values.clear(); }

// True means the snapshot was handed over, not that it was written. If its commit fails, a later
// save or the destructor logs it.
bool PreferenceStore::Save() {
    ReportFailedWrite();
    if (!_writer) return false;
    _lastSave = _writer->Submit(_values);
    return true;
}

// The caller waits for the disk anyway, so the commit runs on its thread:
// no hand-over to the writer and back.
bool PreferenceStore::SaveAndWait() {
    // Reports an earlier background failure first, since a failure of this commit would overwrite
    // it in the writer.
    ReportFailedWrite();
    if (!_writer) return false;
    const bool written = _writer->CommitNow(_values);
    ReportFailedWrite();
    return written;
}

std::vector<PrefEntry> PreferenceStore::Entries() const {
    std::vector<PrefEntry> entries;
    entries.reserve(_values.size());
    // The variant's index doubles as the type, so its alternatives must stay in PrefType's order;
    // the database stores the same number. Entries come out sorted by key.
    for (const auto& [key, value] : _values) entries.push_back({key, static_cast<PrefType>(value.index()), value});
    return entries;
}

}  // namespace Engine
