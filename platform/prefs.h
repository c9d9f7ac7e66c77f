#pragma once
// The key-value preference store: int, float and string values by key that
// outlive the application once saved. Values change in memory; Save writes
// them all in one durable transaction, so a crash at any moment leaves either
// the previous save or the new one on disk, never a mix of the two.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

enum class PrefType { Int = 0, Float = 1, String = 2 };

// One stored value; the index of the alternative is its PrefType.
using PrefValue = std::variant<std::int32_t, float, std::string>;

struct PrefEntry {
    std::string key;
    PrefType type;
    PrefValue value;

    bool operator==(const PrefEntry&) const = default;
};

// "int", "float" or "string", as the simulator's dump prints them.
const char* PrefTypeName(PrefType type);
// The value as the dump prints it: floats in their shortest exact form.
std::string PrefValueText(const PrefValue& value);

class PrefDatabase;

class PreferenceStore {
public:
    // A store that lives in memory only: Save writes nothing.
    PreferenceStore();
    // A store kept in `file`, read at once; missing folders are created. An
    // unreadable file is moved aside and the store starts empty; a file or
    // folder that cannot be used leaves the store in memory only. Both are
    // logged as errors.
    explicit PreferenceStore(const std::filesystem::path& file);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // Reads give `fallback` when the key is absent or holds another type.
    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    // Writes replace whatever the key held, of whatever type.
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every current value to the file in one transaction. False when
    // nothing reached the disk: a memory-only store, or a failed write (logged).
    bool Save();

    // Every key with its type and value, sorted by key.
    std::vector<PrefEntry> Entries() const;

    bool IsPersistent() const { return _database != nullptr; }
    // The file the store was opened on; empty for a memory-only store.
    const std::filesystem::path& File() const { return _file; }

private:
    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, PrefValue value);
    void OpenFile();

    std::map<std::string, PrefValue, std::less<>> _values;
    std::filesystem::path _file;
    std::unique_ptr<PrefDatabase> _database;
};

// The process-wide store the game reads and writes. Until Open is called it
// is a memory-only store, so code and tests that never open a file still work.
class Prefs {
public:
    // Replaces the current store, dropping its unsaved changes.
    static void Open(const std::filesystem::path& file);
    // Opens DataDir::PrefsFile().
    static void OpenDefault();
    // Back to an empty memory-only store; unsaved changes are dropped.
    static void Close();
    static PreferenceStore& Store();

    static std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) { return Store().GetInt(key, fallback); }
    static float GetFloat(std::string_view key, float fallback = 0.0f) { return Store().GetFloat(key, fallback); }
    static std::string GetString(std::string_view key, std::string_view fallback = {}) {
        return Store().GetString(key, fallback);
    }
    static void SetInt(std::string_view key, std::int32_t value) { Store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static bool Save() { return Store().Save(); }
    static std::vector<PrefEntry> Entries() { return Store().Entries(); }
};

}  // namespace Engine
