#include "platform/prefs.h"

#include "platform/log.h"
#include "runtime/prefs/pref_database.h"

#include <fmt/chrono.h>

#include <chrono>
#include <system_error>

namespace Engine {
namespace {

namespace fs = std::filesystem;

// prefs.db.corrupt-20260101-120000, with a counter when that name is taken.
fs::path AsideName(const fs::path& file) {
    std::string stamp = fmt::format("{:%Y%m%d-%H%M%S}", fmt::gmtime(std::chrono::system_clock::now()));
    fs::path aside = file.string() + ".corrupt-" + stamp;
    for (int n = 2; fs::exists(aside); ++n) aside = fmt::format("{}.corrupt-{}-{}", file.string(), stamp, n);
    return aside;
}

// Moves the file and its journal files aside; false (logged) when it cannot.
bool MoveAside(const fs::path& file, const std::string& reason) {
    fs::path aside = AsideName(file);
    std::error_code error;
    fs::rename(file, aside, error);
    if (error) {
        Log::Error("Preferences: {} is unreadable ({}) and cannot be moved to {}: {}", file.string(), reason,
                   aside.string(), error.message());
        return false;
    }
    // A journal left beside a fresh file could be replayed into it.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ignored;
        fs::rename(file.string() + suffix, aside.string() + suffix, ignored);
    }
    Log::Error("Preferences: {} is unreadable ({}); moved it to {} and starting with empty preferences",
               file.string(), reason, aside.string());
    return true;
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

}  // namespace

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(const fs::path& file) : _file(file) {
    if (CreateFolderOf(file)) OpenFile();
}

PreferenceStore::~PreferenceStore() = default;

void PreferenceStore::OpenFile() {
    PrefDatabase::Opened opened = PrefDatabase::Open(_file);
    if (opened.failure == PrefDatabase::FailureType::Corrupt && MoveAside(_file, opened.error)) {
        opened = PrefDatabase::Open(_file);
    }
    if (!opened.database) {
        if (opened.failure == PrefDatabase::FailureType::Unusable) {
            Log::Error("Preferences: cannot use {} ({}); preferences are kept in memory only", _file.string(),
                       opened.error);
        }
        return;
    }
    _database = std::move(opened.database);
    _values = std::move(opened.values);
}

template <class T>
T PreferenceStore::Get(std::string_view key, T fallback) const {
    auto found = _values.find(key);
    if (found == _values.end()) return fallback;
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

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

void PreferenceStore::DeleteAll() { _values.clear(); }

bool PreferenceStore::Save() {
    if (!_database) return false;
    std::string error = _database->Replace(_values);
    if (!error.empty()) Log::Error("Preferences: saving to {} failed: {}", _file.string(), error);
    return error.empty();
}

std::vector<PrefEntry> PreferenceStore::Entries() const {
    std::vector<PrefEntry> entries;
    entries.reserve(_values.size());
    for (const auto& [key, value] : _values) entries.push_back({key, static_cast<PrefType>(value.index()), value});
    return entries;
}

}  // namespace Engine
