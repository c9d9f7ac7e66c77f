#pragma once
// UTF-8 in and out, one code point at a time. Texts are kept as UTF-8
// throughout the game; whatever cannot be decoded becomes U+FFFD, so a bad
// byte never travels further than the decoder.

#include <string>
#include <string_view>
#include <vector>

namespace Keelwork::Localisation::Utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// Reads the code point at `position` and moves past it; an invalid sequence
// gives kReplacement and moves one byte on.
char32_t Next(std::string_view text, std::size_t& position);

// Appends `codePoint`; a surrogate or a value beyond U+10FFFF is written as kReplacement.
void Append(std::string& out, char32_t codePoint);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);

// True when `text` decodes without a single replacement.
bool IsValid(std::string_view text);

}  // namespace Keelwork::Localisation::Utf8
