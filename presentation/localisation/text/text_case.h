#pragma once
// Upper, lower and title case on code points, from ICU's Unicode data.
// Scripts without case, Chinese among them, pass through unchanged.
// Mappings are one code point to one (no "ß" → "SS"), and no
// language-specific rules apply, so a text keeps its length in characters.

#include <string>
#include <string_view>

namespace Keelwork::Localisation::TextCase {

char32_t ToLower(char32_t codePoint);
char32_t ToUpper(char32_t codePoint);
// The title form: the upper form, except for letters such as "ǆ" that
// have a title form of their own ("ǅ").
char32_t ToTitle(char32_t codePoint);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
// The first letter of every word in title form, the rest lower case. Words
// are runs of letters, digits and marks; an apostrophe inside a word
// ("don't") does not end it.
std::string ToTitleCase(std::string_view text);
// The whole text lower case, but its first character in its upper form as it
// stood before lowering ("HELLO WORLD" → "Hello world").
std::string ToFirstCapital(std::string_view text);

}  // namespace Keelwork::Localisation::TextCase
