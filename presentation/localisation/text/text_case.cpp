/*
 * Changes case by decoding UTF-8, mapping each code point through ICU and encoding the result
 * again. The whole-text functions share MapEach(), so undecodable bytes come out as U+FFFD. Title
 * case carries one flag from character to character, which makes it depend on text order.
 */
#include "presentation/localisation/text/text_case.h"

#include "presentation/localisation/text/utf8.h"

#include <unicode/uchar.h>

namespace Keelwork::Localisation::TextCase {
namespace {

bool IsApostrophe(char32_t c) { return c == U'\'' || c == 0x2019; }

// Marks count too, so a combining accent after a letter does not make the next letter start a new
// word.
bool IsWordCharacter(char32_t c) {
    const auto codePoint = static_cast<UChar32>(c);
    return u_isalnum(codePoint) || (U_GET_GC_MASK(codePoint) & U_GC_M_MASK) != 0;
}

template <class Map>
std::string MapEach(std::string_view text, Map map) {
    std::string out;
    // Only a first guess: a mapped character can take a different number of bytes, as "ı" (two)
    // becomes "I" (one).
    out.reserve(text.size());
    for (std::size_t position = 0; position < text.size();) Utf8::Append(out, map(Utf8::Next(text, position)));
    return out;
}

}  // namespace

char32_t ToLower(char32_t c) { return static_cast<char32_t>(u_tolower(static_cast<UChar32>(c))); }
char32_t ToUpper(char32_t c) { return static_cast<char32_t>(u_toupper(static_cast<UChar32>(c))); }
char32_t ToTitle(char32_t c) { return static_cast<char32_t>(u_totitle(static_cast<UChar32>(c))); }

std::string ToLower(std::string_view text) { return MapEach(text, [](char32_t c) { return ToLower(c); }); }
std::string ToUpper(std::string_view text) { return MapEach(text, [](char32_t c) { return ToUpper(c); }); }

std::string ToTitleCase(std::string_view text) {
    // Traced on "don't stop": "D" clears the flag, the apostrophe leaves it clear, the space sets
    // it, giving "Don't Stop".
    bool atWordStart = true;
    return MapEach(text, [&](char32_t c) {
        const char32_t mapped = atWordStart ? ToTitle(c) : ToLower(c);
        // An apostrophe inside a word ("don't") keeps the word going; one before it ("'tis") does not start it.
        atWordStart = IsApostrophe(c) ? atWordStart : !IsWordCharacter(c);
        return mapped;
    });
}

std::string ToFirstCapital(std::string_view text) {
    // Utf8::Next() needs a byte to read at `position`.
    if (text.empty()) return {};
    std::size_t position = 0;
    const char32_t first = Utf8::Next(text, position);
    std::string out;
    Utf8::Append(out, ToUpper(first));
    return out + ToLower(text.substr(position));
}

}  // namespace Keelwork::Localisation::TextCase
