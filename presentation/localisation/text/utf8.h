#pragma once
// UTF-8 in and out, one code point at a time, for the few places that walk a
// text themselves (case mapping); whole texts are decoded by text_decoding.h.
// Texts are kept as UTF-8 throughout the game; whatever cannot be decoded
// becomes U+FFFD, so a bad byte never travels further than the decoder.

#include <string>
#include <string_view>

namespace Keelwork::Localisation::Utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// Reads the code point at `position` and moves past it; an invalid sequence
// gives kReplacement and moves past the longest start of a valid one (at
// least one byte), as Unicode recommends.
char32_t Next(std::string_view text, std::size_t& position);

// Appends `codePoint`; a surrogate or a value beyond U+10FFFF is written as kReplacement.
void Append(std::string& out, char32_t codePoint);

// The number of code points, each invalid sequence counting as one.
std::size_t Length(std::string_view text);

// True when `text` decodes without a single replacement.
bool IsValid(std::string_view text);

}  // namespace Keelwork::Localisation::Utf8
