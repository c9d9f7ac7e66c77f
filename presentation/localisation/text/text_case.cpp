#include "presentation/localisation/text/text_case.h"

#include "presentation/localisation/text/utf8.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace Keelwork::Localisation::TextCase {
namespace {

// A block of case pairs. Offset blocks: every upper letter U in
// [first, last] has the lower letter U + delta. Alternating blocks: from
// `first` to `last`, upper and lower letters alternate (upper first).
struct CaseBlock {
    char32_t first;
    char32_t last;
    int delta;  // 0 marks an alternating block
};

constexpr std::array kBlocks{
    CaseBlock{0x0041, 0x005A, 32},    // Basic Latin
    CaseBlock{0x00C0, 0x00D6, 32},    // Latin-1 (× at U+00D7 has no case)
    CaseBlock{0x00D8, 0x00DE, 32},
    CaseBlock{0x0100, 0x012F, 0},     // Latin Extended-A
    CaseBlock{0x0132, 0x0137, 0},
    CaseBlock{0x0139, 0x0148, 0},
    CaseBlock{0x014A, 0x0177, 0},
    CaseBlock{0x0179, 0x017E, 0},
    CaseBlock{0x01A0, 0x01A5, 0},     // Latin Extended-B, the regular runs
    CaseBlock{0x01CD, 0x01DC, 0},
    CaseBlock{0x01DE, 0x01EF, 0},
    CaseBlock{0x01F8, 0x021F, 0},
    CaseBlock{0x0222, 0x0233, 0},
    CaseBlock{0x0246, 0x024F, 0},
    CaseBlock{0x0388, 0x038A, 37},    // Greek with tonos
    CaseBlock{0x038E, 0x038F, 63},
    CaseBlock{0x0391, 0x03A1, 32},    // Greek
    CaseBlock{0x03A3, 0x03AB, 32},
    CaseBlock{0x03D8, 0x03EF, 0},
    CaseBlock{0x0400, 0x040F, 80},    // Cyrillic
    CaseBlock{0x0410, 0x042F, 32},
    CaseBlock{0x0460, 0x0481, 0},
    CaseBlock{0x048A, 0x04BF, 0},
    CaseBlock{0x04C1, 0x04CE, 0},
    CaseBlock{0x04D0, 0x052F, 0},
    CaseBlock{0x0531, 0x0556, 48},    // Armenian
    CaseBlock{0x1E00, 0x1E95, 0},     // Latin Extended Additional
    CaseBlock{0x1EA0, 0x1EFF, 0},
    CaseBlock{0xFF21, 0xFF3A, 32},    // full-width Latin, common in Chinese text
};

// Letters outside the blocks. Some pairs hold one way only: "ı" raises to
// "I", but "I" lowers to "i".
struct CasePair {
    enum Way { Both, LowerOnly, UpperOnly };
    char32_t upper;
    char32_t lower;
    Way way = Both;
};

constexpr std::array kPairs{
    CasePair{0x0178, 0x00FF},                       // Ÿ ÿ
    CasePair{0x0130, 0x0069, CasePair::LowerOnly},  // İ → i
    CasePair{0x1E9E, 0x00DF, CasePair::LowerOnly},  // ẞ → ß (ß keeps its form when raised)
    CasePair{0x0049, 0x0131, CasePair::UpperOnly},  // ı → I
    CasePair{0x0053, 0x017F, CasePair::UpperOnly},  // ſ → S
    CasePair{0x039C, 0x00B5, CasePair::UpperOnly},  // µ → Μ
    CasePair{0x03A3, 0x03C2, CasePair::UpperOnly},  // ς → Σ
    CasePair{0x0386, 0x03AC}, CasePair{0x038C, 0x03CC}, CasePair{0x04C0, 0x04CF},
    CasePair{0x0187, 0x0188}, CasePair{0x018B, 0x018C}, CasePair{0x0191, 0x0192},
    CasePair{0x0198, 0x0199}, CasePair{0x01A7, 0x01A8}, CasePair{0x01AC, 0x01AD},
    CasePair{0x01AF, 0x01B0}, CasePair{0x01B3, 0x01B4}, CasePair{0x01B5, 0x01B6},
    CasePair{0x01B8, 0x01B9}, CasePair{0x01BC, 0x01BD}, CasePair{0x01F4, 0x01F5},
    CasePair{0x01F6, 0x0195}, CasePair{0x01F7, 0x01BF},
};

// Letters with one upper, one title and one lower form (Ǆ ǅ ǆ and the like).
struct Digraph {
    char32_t upper;  // title = upper + 1, lower = upper + 2
};
constexpr std::array kDigraphs{Digraph{0x01C4}, Digraph{0x01C7}, Digraph{0x01CA}, Digraph{0x01F1}};

const Digraph* FindDigraph(char32_t c) {
    for (const Digraph& d : kDigraphs)
        if (c >= d.upper && c <= d.upper + 2) return &d;
    return nullptr;
}

const CaseBlock* FindBlock(char32_t c, bool asUpper) {
    for (const CaseBlock& block : kBlocks) {
        if (block.delta == 0) {
            if (c >= block.first && c <= block.last) return &block;
            continue;
        }
        const char32_t first = asUpper ? block.first : block.first + block.delta;
        const char32_t last = asUpper ? block.last : block.last + block.delta;
        if (c >= first && c <= last) return &block;
    }
    return nullptr;
}

bool FindPair(char32_t c, bool lowering, char32_t& mapped) {
    for (const CasePair& pair : kPairs) {
        if (lowering && pair.upper == c && pair.way != CasePair::UpperOnly) {
            mapped = pair.lower;
            return true;
        }
        if (!lowering && pair.lower == c && pair.way != CasePair::LowerOnly) {
            mapped = pair.upper;
            return true;
        }
    }
    return false;
}

bool IsApostrophe(char32_t c) { return c == U'\'' || c == 0x2019; }

bool IsSpaceOrPunctuation(char32_t c) {
    if (IsApostrophe(c)) return false;
    if (c < 0x80) return !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
    if (c == 0x00A0 || c == 0x00AB || c == 0x00BB || c == 0x00BF || c == 0x00A1 || c == 0x00B7) return true;
    if (c >= 0x2000 && c <= 0x206F) return true;  // general punctuation
    if (c >= 0x3000 && c <= 0x303F) return true;           // CJK symbols and punctuation
    return (c >= 0xFF01 && c <= 0xFF0F) || (c >= 0xFF1A && c <= 0xFF20) || (c >= 0xFF3B && c <= 0xFF40) ||
           (c >= 0xFF5B && c <= 0xFF65);
}

// Most of our text is ASCII or Chinese: both are answered without a table search.
constexpr char32_t kLastTableLetter = 0x1EFF;
constexpr char32_t kFullWidthFirst = 0xFF21;
constexpr char32_t kFullWidthLast = 0xFF5A;  // "ｚ"

bool HasNoCase(char32_t c) { return (c > kLastTableLetter && c < kFullWidthFirst) || c > kFullWidthLast; }

template <class Map>
std::string MapEach(std::string_view text, Map map) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t position = 0; position < text.size();) Utf8::Append(out, map(Utf8::Next(text, position)));
    return out;
}

}  // namespace

char32_t ToLower(char32_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    if (HasNoCase(c)) return c;
    if (const Digraph* d = FindDigraph(c)) return d->upper + 2;
    char32_t mapped = 0;
    if (FindPair(c, true, mapped)) return mapped;
    const CaseBlock* block = FindBlock(c, true);
    if (!block) return c;
    if (block->delta != 0) return c + block->delta;
    return (c - block->first) % 2 == 0 ? c + 1 : c;
}

char32_t ToUpper(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 32 : c;
    if (HasNoCase(c)) return c;
    if (const Digraph* d = FindDigraph(c)) return d->upper;
    char32_t mapped = 0;
    if (FindPair(c, false, mapped)) return mapped;
    const CaseBlock* block = FindBlock(c, false);
    if (!block) return c;
    if (block->delta != 0) return c - block->delta;
    return (c - block->first) % 2 == 1 ? c - 1 : c;
}

char32_t ToTitle(char32_t c) {
    if (const Digraph* d = FindDigraph(c)) return d->upper + 1;
    return ToUpper(c);
}

std::string ToLower(std::string_view text) { return MapEach(text, [](char32_t c) { return ToLower(c); }); }
std::string ToUpper(std::string_view text) { return MapEach(text, [](char32_t c) { return ToUpper(c); }); }

std::string ToTitleCase(std::string_view text) {
    bool atWordStart = true;
    return MapEach(text, [&](char32_t c) {
        const char32_t mapped = atWordStart ? ToTitle(c) : ToLower(c);
        // An apostrophe inside a word ("don't") keeps the word going; one before it ("'tis") does not start it.
        atWordStart = IsSpaceOrPunctuation(c) || (atWordStart && IsApostrophe(c));
        return mapped;
    });
}

std::string ToFirstCapital(std::string_view text) {
    if (text.empty()) return {};
    std::size_t position = 0;
    const char32_t first = Utf8::Next(text, position);
    std::string out;
    Utf8::Append(out, ToUpper(first));
    return out + ToLower(text.substr(position));
}

}  // namespace Keelwork::Localisation::TextCase
