// Finding the game's font: the override, else fontconfig's answer.

#include "platform/log.h"
#include "platform/ui/font.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace Engine {
namespace {

// The index picks a face inside a collection file, which holds several; a plain font file uses 0.
struct FontFile {
    std::filesystem::path path;
    int index = 0;
};

// The file fontconfig matches to a pattern, when the match really has the
// family asked for (fontconfig always answers something) or covers the language.
std::optional<FontFile> Match(const char* pattern, const char* family) {
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!wanted) return std::nullopt;
    // Both substitutions are needed before FcFontMatch: the first applies the user's configuration
    // rules, the second fills in properties the pattern leaves open.
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, wanted, &result);
    std::optional<FontFile> found;
    FcChar8* file = nullptr;
    FcChar8* matchedFamily = nullptr;
    int index = 0;
    FcLangSet* languages = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        // Compares the first family name exactly, including case, so a substitute chosen by
        // fontconfig is turned down.
        bool familyMatches = family && FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
                             std::string(reinterpret_cast<char*>(matchedFamily)) == family;
        // Used when no family is given. FcLangEqual demands zh-cn itself; a font that covers
        // Chinese for another territory alone reports a different result and is refused.
        bool coversChinese = !family && FcPatternGetLangSet(match, FC_LANG, 0, &languages) == FcResultMatch &&
                             FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>("zh-cn")) == FcLangEqual;
        // The file string belongs to the match, so it is copied into a path before the pattern is
        // destroyed below.
        if (familyMatches || coversChinese) found = FontFile{reinterpret_cast<char*>(file), index};
    }
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(wanted);
    return found;
}

// Tries the named family first and any font that covers zh-cn second; nullopt means neither was
// found.
std::optional<FontFile> FindWithFontconfig() {
    if (!FcInit()) {
        Log::Error("Fonts: fontconfig cannot start");
        return std::nullopt;
    }
    if (auto packaged = Match("WenQuanYi Micro Hei", "WenQuanYi Micro Hei")) return packaged;
    return Match(":lang=zh-cn", nullptr);
}

// Logs the outcome either way and returns null on failure, so callers need only test the pointer.
std::shared_ptr<Font> OpenLogged(const FontFile& file, const char* how) {
    std::string error;
    std::shared_ptr<Font> font = Font::Open(file.path, file.index, error);
    if (font)
        Log::Info("Fonts: {} (face {}, {})", file.path.string(), file.index, how);
    else
        Log::Error("Fonts: {}", error);
    return font;
}

}  // namespace

bool Font::LoadGameFont() {
    // The search runs once per process, and its result, even a failed one, is kept. Later calls
    // install the same font again.
    static const std::shared_ptr<Font> chosen = [] {
        std::shared_ptr<Font> font;
        // An empty variable counts as unset. An override is opened at face 0, and one that cannot
        // be opened falls through to the fontconfig search.
        if (const char* overridden = std::getenv("ZOMBIE_FONT"); overridden && *overridden) {
            font = OpenLogged({overridden, 0}, "from $ZOMBIE_FONT");
            if (!font) Log::Error("Fonts: $ZOMBIE_FONT={} cannot be used; looking through fontconfig", overridden);
        }
        if (!font) {
            if (auto found = FindWithFontconfig())
                font = OpenLogged(*found, "found by fontconfig");
            else
                Log::Error("Fonts: no font with Chinese glyphs (install fonts-wqy-microhei, or set $ZOMBIE_FONT); "
                           "Chinese texts cannot be shown and text is measured by estimate");
        }
        return font;
    }();
    // When nothing was found, the current game font is left as it is and the caller gets false.
    if (chosen) SetGame(chosen);
    return chosen != nullptr;
}

}  // namespace Engine
