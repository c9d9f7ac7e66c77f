#pragma once
// The key-value preference store: int, float and string values by key that
// outlive the application once saved. Values change in memory; Save hands a
// copy of them all to a background writer, which commits it in one durable
// transaction, so a crash at any moment leaves either the previous save or
// the new one on disk, never a mix of the two, and a frame never waits on the
// disk. Closing or destroying a store waits for its writer.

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

class PrefWriter;

class PreferenceStore {
public:
    // A store that lives in memory only: Save writes nothing.
    PreferenceStore();
    // A store kept in `file`, read at once; missing folders are created. An
    // unreadable or damaged file is moved aside and the store starts empty
    // (an error); another program's database is moved aside too (a warning).
    // A file or folder the game may not write is read, and nothing is saved
    // this session (said once). A file or folder that cannot be used at all
    // leaves the store in memory only (an error). Rows whose value does not
    // fit their type are skipped with a warning naming the key.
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

    // Hands a copy of every current value to the background writer, which
    // writes it to the file in one transaction; a save the writer has not
    // begun is replaced by this one. False when nothing will be written: a
    // memory-only or read-only store. A write that fails is logged at the
    // next Save, SaveAndWait or destruction.
    bool Save();
    // Save, then wait until the values are on disk. For the moments the game
    // must not go on before a kill could no longer lose them: a reward paid
    // by the host, a level paid out on the game-over screen. A rare, short
    // wait (a millisecond or two); never call it every frame. False when the
    // values did not reach the disk (a failed write is logged).
    bool SaveAndWait();

    // Every key with its type and value, sorted by key.
    std::vector<PrefEntry> Entries() const;

    // True when saves reach the file.
    bool IsPersistent() const { return _writer != nullptr; }
    // True when the file was read but may not be written.
    bool IsReadOnly() const { return _readOnly; }
    // The file the store was opened on; empty for a memory-only store.
    const std::filesystem::path& File() const { return _file; }

private:
    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, PrefValue value);
    void OpenFile();
    void ReadOnlyFile();
    void ReportFailedWrite();

    std::map<std::string, PrefValue, std::less<>> _values;
    std::filesystem::path _file;
    std::unique_ptr<PrefWriter> _writer;
    std::uint64_t _lastSave = 0;  // the writer's number for the latest Save
    bool _readOnly = false;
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
    static bool SaveAndWait() { return Store().SaveAndWait(); }
    static std::vector<PrefEntry> Entries() { return Store().Entries(); }
};

}  // namespace Engine
