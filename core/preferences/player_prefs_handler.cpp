/*
 * Forwards each typed preference call to the platform's static Prefs store, with key, value and
 * default unchanged. The override parameter is unnamed and dropped, so an int set with secure true
 * is found by a read with secure false: both use the same key. Setting and saving are separate
 * calls, so a caller that needs its writes kept has to follow them with Save or SaveAndWait.
 */
#include "core/preferences/player_prefs_handler.h"

#include "platform/prefs.h"

namespace Keelwork::Preferences {

using Engine::Prefs;

// Takes no key or prefix, so it cannot be limited to one player's values.
void PlayerPrefsHandler::DeleteAll() { Prefs::DeleteAll(); }
void PlayerPrefsHandler::DeleteKey(std::string_view key, SecureOverride) { Prefs::DeleteKey(key); }

float PlayerPrefsHandler::GetFloat(std::string_view key, float defaultValue, SecureOverride) {
    return Prefs::GetFloat(key, defaultValue);
}

std::int32_t PlayerPrefsHandler::GetInt(std::string_view key, std::int32_t defaultValue, SecureOverride) {
    return Prefs::GetInt(key, defaultValue);
}

std::string PlayerPrefsHandler::GetString(std::string_view key, std::string_view defaultValue, SecureOverride) {
    return Prefs::GetString(key, defaultValue);
}

bool PlayerPrefsHandler::HasKey(std::string_view key, SecureOverride) { return Prefs::HasKey(key); }
void PlayerPrefsHandler::Save() { Prefs::Save(); }
void PlayerPrefsHandler::SaveAndWait() { Prefs::SaveAndWait(); }

void PlayerPrefsHandler::SetFloat(std::string_view key, float value, SecureOverride) { Prefs::SetFloat(key, value); }
void PlayerPrefsHandler::SetInt(std::string_view key, std::int32_t value, SecureOverride) { Prefs::SetInt(key, value); }
void PlayerPrefsHandler::SetString(std::string_view key, std::string_view value, SecureOverride) {
    Prefs::SetString(key, value);
}

}  // namespace Keelwork::Preferences
