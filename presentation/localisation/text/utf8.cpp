#include "presentation/localisation/text/utf8.h"

namespace Keelwork::Localisation::Utf8 {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length a lead byte announces and the bits it carries; 0 when it is no lead byte.
int SequenceLength(unsigned char lead, char32_t& bits) {
    if (lead < 0x80) { bits = lead; return 1; }
    if (lead >= 0xC2 && lead <= 0xDF) { bits = lead & 0x1F; return 2; }
    if (lead >= 0xE0 && lead <= 0xEF) { bits = lead & 0x0F; return 3; }
    if (lead >= 0xF0 && lead <= 0xF4) { bits = lead & 0x07; return 4; }
    return 0;
}

// Rejects overlong forms, surrogates and values past U+10FFFF.
bool IsAcceptable(char32_t codePoint, int length) {
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < kSmallest[length]) return false;
    if (codePoint >= 0xD800 && codePoint <= 0xDFFF) return false;
    return codePoint <= 0x10FFFF;
}

}  // namespace

char32_t Next(std::string_view text, std::size_t& position) {
    char32_t codePoint = 0;
    const int length = SequenceLength(static_cast<unsigned char>(text[position]), codePoint);
    if (length == 0 || position + length > text.size()) {
        ++position;
        return kReplacement;
    }
    for (int i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[position + i]);
        if (!IsContinuation(byte)) {
            ++position;
            return kReplacement;
        }
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    if (!IsAcceptable(codePoint, length)) {
        ++position;
        return kReplacement;
    }
    position += length;
    return codePoint;
}

void Append(std::string& out, char32_t codePoint) {
    if ((codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) codePoint = kReplacement;
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

std::u32string Decode(std::string_view text) {
    std::u32string codePoints;
    codePoints.reserve(text.size());
    for (std::size_t position = 0; position < text.size();) codePoints += Next(text, position);
    return codePoints;
}

std::string Encode(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t codePoint : codePoints) Append(out, codePoint);
    return out;
}

bool IsValid(std::string_view text) {
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t before = position;
        // A literal U+FFFD in the text is valid and takes three bytes.
        if (Next(text, position) == kReplacement && position == before + 1) return false;
    }
    return true;
}

}  // namespace Keelwork::Localisation::Utf8
