#pragma once
// The plain backend: the platform's preference store, in the clear. It keeps
// no secure storage (the switches are held and change nothing, the pass
// phrase is dropped, overrides are ignored) and no bool or vector values
// (reads give the caller's default, writes are dropped).

#include "core/preferences/i_preferences.h"

namespace Keelwork::Preferences {

class PlayerPrefsHandler final : public IPreferences {
public:
    bool SupportsSecurePrefs() const override { return false; }
    bool UseSecurePrefs() const override { return _useSecurePrefs; }
    void SetUseSecurePrefs(bool value) override { _useSecurePrefs = value; }
    bool AutoConvertUnsecurePrefs() const override { return _autoConvertUnsecurePrefs; }
    void SetAutoConvertUnsecurePrefs(bool value) override { _autoConvertUnsecurePrefs = value; }
    void SetPassPhrase(std::string_view) override {}

    void DeleteAll() override;
    void DeleteKey(std::string_view key, SecureOverride) override;
    float GetFloat(std::string_view key, float defaultValue, SecureOverride) override;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue, SecureOverride) override;
    std::string GetString(std::string_view key, std::string_view defaultValue, SecureOverride) override;
    bool GetBool(std::string_view, bool defaultValue, SecureOverride) override { return defaultValue; }
    std::optional<Engine::Vec2> GetVector2(std::string_view, std::optional<Engine::Vec2> defaultValue,
                                           SecureOverride) override {
        return defaultValue;
    }
    std::optional<Engine::Vec3> GetVector3(std::string_view, std::optional<Engine::Vec3> defaultValue,
                                           SecureOverride) override {
        return defaultValue;
    }
    bool HasKey(std::string_view key, SecureOverride) override;
    void Save() override;
    void SaveAndWait() override;
    void SetFloat(std::string_view key, float value, SecureOverride) override;
    void SetInt(std::string_view key, std::int32_t value, SecureOverride) override;
    void SetString(std::string_view key, std::string_view value, SecureOverride) override;
    void SetBool(std::string_view, bool, SecureOverride) override {}
    void SetVector2(std::string_view, Engine::Vec2, SecureOverride) override {}
    void SetVector3(std::string_view, Engine::Vec3, SecureOverride) override {}

private:
    bool _useSecurePrefs = false;
    bool _autoConvertUnsecurePrefs = false;
};

}  // namespace Keelwork::Preferences
