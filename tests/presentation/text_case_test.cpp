// Upper, lower, title and first-capital forms beyond ASCII.

#include "presentation/localisation/text/text_case.h"

#include <gtest/gtest.h>
#include <unicode/uchar.h>

namespace {

namespace TextCase = Keelwork::Localisation::TextCase;

// One input with its expected result from each of the four conversions. A null pointer can't stand
// for "not checked", since every field is compared for every row.
struct CaseRow {
    const char* text;
    const char* lower;
    const char* upper;
    const char* title;
    const char* firstCapital;
};

TEST(TextCase, ScriptsWithAndWithoutCase) {
    // The odd rows carry the rules. ß has no single upper letter, so it stays ß. The digraph ǆ
    // tells the last two columns apart: title case gives the mixed form ǅ, first capital the full
    // upper form Ǆ. An apostrophe inside a word starts no new word (Don't), while a hyphen or an
    // opening quote does (Stop-Me, 'Now'). First capital also lowers the rest, so WORLD ends as
    // world.
    const CaseRow rows[] = {
        {"hello WORLD", "hello world", "HELLO WORLD", "Hello World", "Hello world"},
        {"ÉCOLE été ÿ", "école été ÿ", "ÉCOLE ÉTÉ Ÿ", "École Été Ÿ", "École été ÿ"},
        {"straße", "straße", "STRAßE", "Straße", "Straße"},
        {"łódź ŽIŽKA", "łódź žižka", "ŁÓDŹ ŽIŽKA", "Łódź Žižka", "Łódź žižka"},
        {"ǆungla", "ǆungla", "ǄUNGLA", "ǅungla", "Ǆungla"},
        {"ΕΛΛΆΔΑ καλός", "ελλάδα καλός", "ΕΛΛΆΔΑ ΚΑΛΌΣ", "Ελλάδα Καλός", "Ελλάδα καλός"},
        {"ПРИВЕТ ёж", "привет ёж", "ПРИВЕТ ЁЖ", "Привет Ёж", "Привет ёж"},
        {"việt nam", "việt nam", "VIỆT NAM", "Việt Nam", "Việt nam"},
        {"ＡＢＣ ｘｙｚ", "ａｂｃ ｘｙｚ", "ＡＢＣ ＸＹＺ", "Ａｂｃ Ｘｙｚ", "Ａｂｃ ｘｙｚ"},
        {"开始游戏", "开始游戏", "开始游戏", "开始游戏", "开始游戏"},
        {"第1关 level", "第1关 level", "第1关 LEVEL", "第1关 Level", "第1关 level"},
        {"don't stop-me 'now'", "don't stop-me 'now'", "DON'T STOP-ME 'NOW'", "Don't Stop-Me 'Now'",
         "Don't stop-me 'now'"},
        {"", "", "", "", ""},
    };
    for (const CaseRow& row : rows) {
        // Names the failing row, since all rows share the same four checks.
        SCOPED_TRACE(row.text);
        EXPECT_EQ(TextCase::ToLower(row.text), row.lower);
        EXPECT_EQ(TextCase::ToUpper(row.text), row.upper);
        EXPECT_EQ(TextCase::ToTitleCase(row.text), row.title);
        EXPECT_EQ(TextCase::ToFirstCapital(row.text), row.firstCapital);
    }
}

TEST(TextCase, OneWayLetters) {
    // ς and σ share the upper form Σ, which lowers to σ, so a final sigma can't be regained from
    // its capital.
    EXPECT_EQ(TextCase::ToUpper(U'ς'), U'Σ');
    EXPECT_EQ(TextCase::ToLower(U'Σ'), U'σ');
    EXPECT_EQ(TextCase::ToUpper(U'ı'), U'I');
    EXPECT_EQ(TextCase::ToLower(U'I'), U'i');
    EXPECT_EQ(TextCase::ToLower(U'İ'), U'i');
    EXPECT_EQ(TextCase::ToUpper(U'µ'), U'Μ');
    EXPECT_EQ(TextCase::ToLower(U'ẞ'), U'ß');
    // Both signs sit among the Latin-1 letters yet have no case, so they must come back unchanged.
    EXPECT_EQ(TextCase::ToUpper(U'×'), U'×');
    EXPECT_EQ(TextCase::ToLower(U'÷'), U'÷');
}

TEST(TextCase, EveryPairRoundTrips) {
    // Each lower letter that raises must come back when lowered again, but for
    // the variant forms Unicode folds into another letter (ſ, µ, ς, ǅ, ϐ …)
    // and the dotless ı, whose upper form is the plain I.
    for (char32_t c = 0; c < 0x2000; ++c) {
        const char32_t upper = TextCase::ToUpper(c);
        const auto folded = static_cast<char32_t>(u_foldCase(static_cast<UChar32>(c), U_FOLD_CASE_DEFAULT));
        // Skips letters without an upper form, capitals, and variants. For a, the upper form is A
        // and a folds to itself, so A must lower to a. For ſ, the fold is s, so it is left out.
        if (upper == c || c == U'ı' || folded != c) continue;
        EXPECT_EQ(TextCase::ToLower(upper), c) << std::hex << static_cast<unsigned>(c);
    }
}

TEST(TextCase, BrokenTextBecomesReplacement) {
    // The byte FF can't occur in UTF-8. It turns into U+FFFD, whose encoding is EF BF BD, while
    // the valid letter before it is still raised.
    EXPECT_EQ(TextCase::ToUpper("a\xFF"), "A\xEF\xBF\xBD");
}

}  // namespace
