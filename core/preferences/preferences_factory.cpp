/*
 * Holds the one backend behind the static facade and implements the one-time flag check on top of
 * it.
 */
#include "core/preferences/preferences_factory.h"

#include "core/preferences/player_prefs_handler.h"

namespace Keelwork::Preferences {
namespace {

std::unique_ptr<IPreferences>& Backend() {
    static std::unique_ptr<IPreferences> backend;
    return backend;
}

}  // namespace

IPreferences& PreferencesFactory::Instance() {
    if (!Backend()) Backend() = std::make_unique<PlayerPrefsHandler>();
    return *Backend();
}

// Destroys the previous backend, so a reference kept from Instance() must not be used after this.
void PreferencesFactory::SetInstance(std::unique_ptr<IPreferences> backend) { Backend() = std::move(backend); }

bool PreferencesFactory::CheckAndSetFlag(std::string_view key, std::string_view setAfterKey) {
    // Tested before `key` is touched, so a call made too early can still succeed later.
    if (!setAfterKey.empty() && GetInt(setAfterKey, 0) != 1) return false;
    if (GetInt(key, 0) == 1) return false;
    SetInt(key, 1);
    Save();
    return true;
}

}  // namespace Keelwork::Preferences
