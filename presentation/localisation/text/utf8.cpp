/*
 * Walks and builds UTF-8 with ICU's macros. Decode() does the reading for Next(), Length() and
 * IsValid(), so all three agree on where an invalid sequence ends. Append() is the writing side.
 */
#include "presentation/localisation/text/utf8.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>

namespace Keelwork::Localisation::Utf8 {
namespace {

// ICU's macros count in 32 bits: they see at most one sequence at a time.
constexpr std::size_t kLongestSequence = 4;

// The code point at `position` (negative when invalid) and its length in bytes.
UChar32 Decode(std::string_view text, std::size_t& position) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data() + position);
    const auto length = static_cast<std::int32_t>(std::min(kLongestSequence, text.size() - position));
    std::int32_t read = 0;
    UChar32 codePoint = 0;
    U8_NEXT(bytes, read, length, codePoint);
    position += static_cast<std::size_t>(read);
    return codePoint;
}

}  // namespace

char32_t Next(std::string_view text, std::size_t& position) {
    const UChar32 codePoint = Decode(text, position);
    return codePoint < 0 ? kReplacement : static_cast<char32_t>(codePoint);
}

void Append(std::string& out, char32_t codePoint) {
    // The unsafe macro below does no checking of its own, so bad values have to be replaced first.
    if (U_IS_SURROGATE(codePoint) || codePoint > 0x10FFFF) codePoint = kReplacement;
    std::uint8_t bytes[kLongestSequence];
    std::int32_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, static_cast<UChar32>(codePoint));
    out.append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
}

std::size_t Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t position = 0; position < text.size(); ++count) Decode(text, position);
    return count;
}

// Tests Decode()'s sign and not Next()'s result, so a U+FFFD properly encoded in the text still
// counts as valid.
bool IsValid(std::string_view text) {
    for (std::size_t position = 0; position < text.size();)
        if (Decode(text, position) < 0) return false;
    return true;
}

}  // namespace Keelwork::Localisation::Utf8
