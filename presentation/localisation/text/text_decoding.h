#pragma once
// Turns the bytes of a text file into UTF-8. A byte-order mark (UTF-8,
// UTF-16 or UTF-32, either byte order) picks the encoding; without one the
// bytes are taken as UTF-8. The mark itself is not part of the text.

#include <cstdint>
#include <span>
#include <string>

namespace Keelwork::Localisation {

enum class TextEncoding { Utf8, Utf8WithMark, Utf16LE, Utf16BE, Utf32LE, Utf32BE };

struct DecodedText {
    std::string text;  // always valid UTF-8
    TextEncoding encoding = TextEncoding::Utf8;
    // Sequences that could not be decoded, each replaced by U+FFFD.
    int replacements = 0;
};

TextEncoding DetectEncoding(std::span<const std::uint8_t> bytes);
DecodedText DecodeText(std::span<const std::uint8_t> bytes);

}  // namespace Keelwork::Localisation
