#pragma once
// The device's language, from the POSIX locale variables.

#include <string>
#include <string_view>

namespace Engine {

// "zh_CN.UTF-8" → "ChineseSimplified", "en_GB" → "English"; "Unknown" for
// "C", "POSIX", an empty text or a language we have no name for.
std::string SystemLanguageOfLocale(std::string_view locale);
// LC_ALL, else LC_MESSAGES, else LANG (the first one set and not empty).
std::string SystemLanguageFromEnvironment();

}  // namespace Engine
