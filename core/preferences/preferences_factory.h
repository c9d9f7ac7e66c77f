#pragma once
// The game's door to the preference store: every backend operation under the
// same name, and one-time flags (int keys whose value 1 means "set"). The
// backend is made on first use and kept for the run.

#include "core/preferences/i_preferences.h"

#include <memory>

namespace Keelwork::Preferences {

class PreferencesFactory {
public:
    static IPreferences& Instance();
    // Replaces the backend (a secure one, or a test's); none goes back to the plain one.
    static void SetInstance(std::unique_ptr<IPreferences> backend);

    static bool SupportsSecurePrefs() { return Instance().SupportsSecurePrefs(); }
    static bool UseSecurePrefs() { return Instance().UseSecurePrefs(); }
    static void SetUseSecurePrefs(bool value) { Instance().SetUseSecurePrefs(value); }
    static bool AutoConvertUnsecurePrefs() { return Instance().AutoConvertUnsecurePrefs(); }
    static void SetAutoConvertUnsecurePrefs(bool value) { Instance().SetAutoConvertUnsecurePrefs(value); }
    static void SetPassPhrase(std::string_view passPhrase) { Instance().SetPassPhrase(passPhrase); }

    static void DeleteAll() { Instance().DeleteAll(); }
    static void DeleteKey(std::string_view key) { Instance().DeleteKey(key, std::nullopt); }
    static bool HasKey(std::string_view key) { return Instance().HasKey(key, std::nullopt); }
    static void Save() { Instance().Save(); }
    // Waits until the values are on disk: for a reward paid by the host, a
    // level paid out on the game-over screen, an application pause. Never per frame.
    static void SaveAndWait() { Instance().SaveAndWait(); }

    static float GetFloat(std::string_view key, float defaultValue = 0, SecureOverride secure = std::nullopt) {
        return Instance().GetFloat(key, defaultValue, secure);
    }
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0,
                               SecureOverride secure = std::nullopt) {
        return Instance().GetInt(key, defaultValue, secure);
    }
    static std::string GetString(std::string_view key, std::string_view defaultValue = {},
                                 SecureOverride secure = std::nullopt) {
        return Instance().GetString(key, defaultValue, secure);
    }
    static bool GetBool(std::string_view key, bool defaultValue = false, SecureOverride secure = std::nullopt) {
        return Instance().GetBool(key, defaultValue, secure);
    }
    static std::optional<Engine::Vec2> GetVector2(std::string_view key, std::optional<Engine::Vec2> defaultValue = {},
                                                  SecureOverride secure = std::nullopt) {
        return Instance().GetVector2(key, defaultValue, secure);
    }
    static std::optional<Engine::Vec3> GetVector3(std::string_view key, std::optional<Engine::Vec3> defaultValue = {},
                                                  SecureOverride secure = std::nullopt) {
        return Instance().GetVector3(key, defaultValue, secure);
    }
    static void SetFloat(std::string_view key, float value, SecureOverride secure = std::nullopt) {
        Instance().SetFloat(key, value, secure);
    }
    static void SetInt(std::string_view key, std::int32_t value, SecureOverride secure = std::nullopt) {
        Instance().SetInt(key, value, secure);
    }
    static void SetString(std::string_view key, std::string_view value, SecureOverride secure = std::nullopt) {
        Instance().SetString(key, value, secure);
    }
    static void SetBool(std::string_view key, bool value, SecureOverride secure = std::nullopt) {
        Instance().SetBool(key, value, secure);
    }
    static void SetVector2(std::string_view key, Engine::Vec2 value, SecureOverride secure = std::nullopt) {
        Instance().SetVector2(key, value, secure);
    }
    static void SetVector3(std::string_view key, Engine::Vec3 value, SecureOverride secure = std::nullopt) {
        Instance().SetVector3(key, value, secure);
    }

    // One-time flags.
    static bool IsFlagSet(std::string_view key) { return GetInt(key, 0) == 1; }
    // Does not save: a kill before the next save loses it.
    static void SetFlag(std::string_view key) { SetInt(key, 1); }
    static void ClearFlag(std::string_view key) { DeleteKey(key); }
    // True only the first time it finds `key` unset, once `setAfterKey` (when
    // given) is set; it then sets `key` and saves at once.
    static bool CheckAndSetFlag(std::string_view key, std::string_view setAfterKey = {});
};

}  // namespace Keelwork::Preferences
