#pragma once
// The localisation table: process-wide. The languages the player may be
// switched to automatically come from the game manager at set-up.

#include <string>
#include <utility>
#include <vector>

namespace Keelwork::Localisation {

class LocaliseText {
public:
    static const std::vector<std::string>& AllowedLanguages() { return _allowedLanguages; }
    static void SetAllowedLanguages(std::vector<std::string> languages) { _allowedLanguages = std::move(languages); }

private:
    static inline std::vector<std::string> _allowedLanguages;
};

}  // namespace Keelwork::Localisation
