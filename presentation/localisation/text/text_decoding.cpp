/*
 * Decodes a file's bytes in two conversions, first to UTF-16 with an ICU converter and then to
 * UTF-8. DetectEncoding() chooses the encoding from the leading bytes, and that choice decides
 * both how many bytes are skipped and which converter is opened. A callback installed on the
 * converter counts the bad sequences while ICU replaces them.
 */
#include "presentation/localisation/text/text_decoding.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>
#include <unicode/unistr.h>

#include <memory>
#include <string_view>

namespace Keelwork::Localisation {
namespace {

bool StartsWith(std::span<const std::uint8_t> bytes, std::initializer_list<std::uint8_t> mark) {
    // Keeps the indexing below inside the span when the file is shorter than the mark.
    if (bytes.size() < mark.size()) return false;
    std::size_t i = 0;
    for (std::uint8_t byte : mark)
        if (bytes[i++] != byte) return false;
    return true;
}

// Must agree with the marks in DetectEncoding(): DecodeText() cuts this many bytes off the front,
// which is within bounds because a marked encoding is reported only when its whole mark was found.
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

const char* ConverterName(TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Utf8:
        case TextEncoding::Utf8WithMark: return "UTF-8";
        case TextEncoding::Utf16LE: return "UTF-16LE";
        case TextEncoding::Utf16BE: return "UTF-16BE";
        case TextEncoding::Utf32LE: return "UTF-32LE";
        case TextEncoding::Utf32BE: return "UTF-32BE";
    }
    return "UTF-8";
}

// ICU writes U+FFFD for each sequence it cannot decode; this counts them on the way.
void CountReplacement(const void* count, UConverterToUnicodeArgs* args, const char* units, std::int32_t length,
                      UConverterCallbackReason reason, UErrorCode* error) {
    // The reasons up to UCNV_IRREGULAR report bad input; the later ones announce a reset, close or
    // clone of the converter and must not be counted. ICU hands the context over as const, hence
    // the cast back to the caller's int.
    if (reason <= UCNV_IRREGULAR) ++*static_cast<int*>(const_cast<void*>(count));
    // The null context asks ICU for plain substitution; the counter must not be passed on, as this
    // callback would read it as an option.
    UCNV_TO_U_CALLBACK_SUBSTITUTE(nullptr, args, units, length, reason, error);
}

struct CloseConverter {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};

// The body's text as UTF-16; every unit of input gives at most one unit of
// output (a four-byte sequence gives two), so one pass into a buffer of the
// input's length is enough.
icu::UnicodeString ToUtf16(std::span<const std::uint8_t> body, TextEncoding encoding, int& replacements) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UConverter, CloseConverter> converter(ucnv_open(ConverterName(encoding), &status));
    ucnv_setToUCallBack(converter.get(), CountReplacement, &replacements, nullptr, nullptr, &status);
    icu::UnicodeString text;
    // The extra unit leaves room for the terminating zero that ucnv_toUChars() writes, and keeps
    // the capacity above zero for an empty body.
    const auto capacity = static_cast<std::int32_t>(body.size() + 1);
    UChar* units = text.getBuffer(capacity);
    const std::int32_t length = ucnv_toUChars(converter.get(), units, capacity,
                                              reinterpret_cast<const char*>(body.data()),
                                              static_cast<std::int32_t>(body.size()), &status);
    // Each getBuffer() needs this call before the string can be used again. A failed conversion
    // gives an empty text.
    text.releaseBuffer(U_SUCCESS(status) ? length : 0);
    return text;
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
    // For the bytes 41 FF 42 no mark is found, nothing is skipped, and the text becomes "A",
    // U+FFFD, "B" with `replacements` at 1.
    ToUtf16(bytes.subspan(MarkLength(out.encoding)), out.encoding, out.replacements).toUTF8String(out.text);
    return out;
}

}  // namespace Keelwork::Localisation
