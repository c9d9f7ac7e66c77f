#include "presentation/localisation/text/text_decoding.h"

#include "presentation/localisation/text/utf8.h"

#include <string_view>

namespace Keelwork::Localisation {
namespace {

bool StartsWith(std::span<const std::uint8_t> bytes, std::initializer_list<std::uint8_t> mark) {
    if (bytes.size() < mark.size()) return false;
    std::size_t i = 0;
    for (std::uint8_t byte : mark)
        if (bytes[i++] != byte) return false;
    return true;
}

std::size_t MarkLength(TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Utf8: return 0;
        case TextEncoding::Utf8WithMark: return 3;
        case TextEncoding::Utf16LE:
        case TextEncoding::Utf16BE: return 2;
        case TextEncoding::Utf32LE:
        case TextEncoding::Utf32BE: return 4;
    }
    return 0;
}

void DecodeUtf8(std::span<const std::uint8_t> bytes, DecodedText& out) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    out.text.reserve(text.size());
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t before = position;
        const char32_t codePoint = Utf8::Next(text, position);
        if (codePoint == Utf8::kReplacement && position == before + 1) ++out.replacements;
        Utf8::Append(out.text, codePoint);
    }
}

std::uint32_t ReadUnit(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t width, bool bigEndian) {
    std::uint32_t unit = 0;
    for (std::size_t i = 0; i < width; ++i) {
        const std::size_t index = bigEndian ? at + i : at + width - 1 - i;
        unit = (unit << 8) | bytes[index];
    }
    return unit;
}

void Put(DecodedText& out, char32_t codePoint, bool valid) {
    if (!valid) {
        ++out.replacements;
        codePoint = Utf8::kReplacement;
    }
    Utf8::Append(out.text, codePoint);
}

void DecodeUtf16(std::span<const std::uint8_t> bytes, bool bigEndian, DecodedText& out) {
    std::size_t at = 0;
    for (; at + 2 <= bytes.size(); at += 2) {
        const std::uint32_t unit = ReadUnit(bytes, at, 2, bigEndian);
        if (unit >= 0xD800 && unit <= 0xDBFF && at + 4 <= bytes.size()) {
            const std::uint32_t low = ReadUnit(bytes, at + 2, 2, bigEndian);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                Put(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00), true);
                at += 2;
                continue;
            }
        }
        Put(out, unit, unit < 0xD800 || unit > 0xDFFF);  // a lone surrogate is broken text
    }
    if (at < bytes.size()) Put(out, 0, false);  // an odd byte at the end
}

void DecodeUtf32(std::span<const std::uint8_t> bytes, bool bigEndian, DecodedText& out) {
    std::size_t at = 0;
    for (; at + 4 <= bytes.size(); at += 4) {
        const std::uint32_t unit = ReadUnit(bytes, at, 4, bigEndian);
        Put(out, unit, unit <= 0x10FFFF && (unit < 0xD800 || unit > 0xDFFF));
    }
    if (at < bytes.size()) Put(out, 0, false);
}

}  // namespace

TextEncoding DetectEncoding(std::span<const std::uint8_t> bytes) {
    // UTF-32LE's mark begins with UTF-16LE's, so it is tested first.
    if (StartsWith(bytes, {0xFF, 0xFE, 0x00, 0x00})) return TextEncoding::Utf32LE;
    if (StartsWith(bytes, {0x00, 0x00, 0xFE, 0xFF})) return TextEncoding::Utf32BE;
    if (StartsWith(bytes, {0xEF, 0xBB, 0xBF})) return TextEncoding::Utf8WithMark;
    if (StartsWith(bytes, {0xFF, 0xFE})) return TextEncoding::Utf16LE;
    if (StartsWith(bytes, {0xFE, 0xFF})) return TextEncoding::Utf16BE;
    return TextEncoding::Utf8;
}

DecodedText DecodeText(std::span<const std::uint8_t> bytes) {
    DecodedText out;
    out.encoding = DetectEncoding(bytes);
    const auto body = bytes.subspan(MarkLength(out.encoding));
    switch (out.encoding) {
        case TextEncoding::Utf8:
        case TextEncoding::Utf8WithMark: DecodeUtf8(body, out); break;
        case TextEncoding::Utf16LE: DecodeUtf16(body, false, out); break;
        case TextEncoding::Utf16BE: DecodeUtf16(body, true, out); break;
        case TextEncoding::Utf32LE: DecodeUtf32(body, false, out); break;
        case TextEncoding::Utf32BE: DecodeUtf32(body, true, out); break;
    }
    return out;
}

}  // namespace Keelwork::Localisation
