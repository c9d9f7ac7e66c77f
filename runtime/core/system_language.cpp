/*
 * Turns a POSIX locale text into a language name. The environment lookup picks one variable and
 * passes its value to SystemLanguageOfLocale, which cuts off the language code and searches a
 * table. Chinese takes a separate path, since its code alone does not tell the script.
 */
#include "runtime/core/system_language.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace Engine {
namespace {

struct Name {
    std::string_view code;  // ISO 639-1
    std::string_view language;
};

// Several codes may share a name, as "nb" and "no" do. Codes are compared exactly, so they have to
// be lower case here.
constexpr std::array kNames{
    Name{"af", "Afrikaans"}, Name{"ar", "Arabic"},     Name{"eu", "Basque"},     Name{"be", "Belarusian"},
    Name{"bg", "Bulgarian"}, Name{"ca", "Catalan"},    Name{"cs", "Czech"},      Name{"da", "Danish"},
    Name{"nl", "Dutch"},     Name{"en", "English"},    Name{"et", "Estonian"},   Name{"fo", "Faroese"},
    Name{"fi", "Finnish"},   Name{"fr", "French"},     Name{"de", "German"},     Name{"el", "Greek"},
    Name{"he", "Hebrew"},    Name{"hu", "Hungarian"},  Name{"is", "Icelandic"},  Name{"id", "Indonesian"},
    Name{"it", "Italian"},   Name{"ja", "Japanese"},   Name{"ko", "Korean"},     Name{"lv", "Latvian"},
    Name{"lt", "Lithuanian"}, Name{"nb", "Norwegian"}, Name{"no", "Norwegian"},  Name{"pl", "Polish"},
    Name{"pt", "Portuguese"}, Name{"ro", "Romanian"},  Name{"ru", "Russian"},    Name{"sr", "SerboCroatian"},
    Name{"hr", "SerboCroatian"}, Name{"sk", "Slovak"}, Name{"sl", "Slovenian"},  Name{"es", "Spanish"},
    Name{"sv", "Swedish"},   Name{"th", "Thai"},       Name{"tr", "Turkish"},    Name{"uk", "Ukrainian"},
    Name{"vi", "Vietnamese"}, Name{"hi", "Hindi"},
};

// Chinese names its script by region ("zh_TW") or by script ("zh_Hant").
std::string ChineseOf(std::string_view rest) {
    // Searches the whole remainder, so "_TW.UTF-8" and "-Hant-HK" both match. A bare "zh" or any
    // other region counts as simplified.
    for (std::string_view traditional : {"TW", "HK", "MO", "Hant"})
        if (rest.find(traditional) != std::string_view::npos) return "ChineseTraditional";
    return "ChineseSimplified";
}

}  // namespace

std::string SystemLanguageOfLocale(std::string_view locale) {
    // "language[_territory][.codeset][@modifier]"; "zh-Hans" is seen too.
    const std::size_t end = locale.find_first_of("_-.@");
    const std::string_view code = locale.substr(0, end);
    // For "pt_BR.UTF-8" the code is "pt" and the rest "_BR.UTF-8". A text without separators needs
    // its own case, because substr throws when it starts at npos.
    const std::string_view rest = end == std::string_view::npos ? std::string_view() : locale.substr(end);
    if (code == "zh") return ChineseOf(rest);
    for (const Name& name : kNames)
        if (name.code == code) return std::string(name.language);
    return "Unknown";
}

std::string SystemLanguageFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable with a value decides, even if its language is unknown: LC_ALL=C with
        // LANG=fr_FR gives "Unknown". An empty value counts as unset.
        if (value && *value) return SystemLanguageOfLocale(value);
    }
    return "Unknown";
}

}  // namespace Engine
