#pragma once
// A backend of the preference facade. Every read and write may carry a
// three-state override: none lets the backend's UseSecurePrefs decide, true or
// false forces secure or plain storage for that one call.

#include "platform/engine/math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Keelwork::Preferences {

using SecureOverride = std::optional<bool>;

class IPreferences {
public:
    virtual ~IPreferences() = default;

    virtual bool SupportsSecurePrefs() const = 0;
    virtual bool UseSecurePrefs() const = 0;
    virtual void SetUseSecurePrefs(bool value) = 0;
    virtual bool AutoConvertUnsecurePrefs() const = 0;
    virtual void SetAutoConvertUnsecurePrefs(bool value) = 0;
    // Write only: a backend keeps it to itself and never shows it.
    virtual void SetPassPhrase(std::string_view passPhrase) = 0;

    virtual void DeleteAll() = 0;
    virtual void DeleteKey(std::string_view key, SecureOverride useSecurePrefs) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue, SecureOverride useSecurePrefs) = 0;
    virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue, SecureOverride useSecurePrefs) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue,
                                  SecureOverride useSecurePrefs) = 0;
    virtual bool GetBool(std::string_view key, bool defaultValue, SecureOverride useSecurePrefs) = 0;
    virtual std::optional<Engine::Vec2> GetVector2(std::string_view key, std::optional<Engine::Vec2> defaultValue,
                                                   SecureOverride useSecurePrefs) = 0;
    virtual std::optional<Engine::Vec3> GetVector3(std::string_view key, std::optional<Engine::Vec3> defaultValue,
                                                   SecureOverride useSecurePrefs) = 0;
    virtual bool HasKey(std::string_view key, SecureOverride useSecurePrefs) = 0;
    // Saving hands the values to a background writer; SaveAndWait also waits
    // until they are on disk, for the moments a kill must not lose them.
    virtual void Save() = 0;
    virtual void SaveAndWait() = 0;
    virtual void SetFloat(std::string_view key, float value, SecureOverride useSecurePrefs) = 0;
    virtual void SetInt(std::string_view key, std::int32_t value, SecureOverride useSecurePrefs) = 0;
    virtual void SetString(std::string_view key, std::string_view value, SecureOverride useSecurePrefs) = 0;
    virtual void SetBool(std::string_view key, bool value, SecureOverride useSecurePrefs) = 0;
    virtual void SetVector2(std::string_view key, Engine::Vec2 value, SecureOverride useSecurePrefs) = 0;
    virtual void SetVector3(std::string_view key, Engine::Vec3 value, SecureOverride useSecurePrefs) = 0;
};

}  // namespace Keelwork::Preferences
