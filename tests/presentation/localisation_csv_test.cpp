// The localisation file format: bytes in, rows out.

#include "presentation/localisation/csv/csv_reader.h"
#include "presentation/localisation/text/text_decoding.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using Keelwork::Localisation::CsvReader;
using Keelwork::Localisation::DecodeText;
using Keelwork::Localisation::TextEncoding;
using Rows = std::vector<std::vector<std::string>>;

// Sends byte strings through DecodeText and then CsvReader and compares the rows that come out
// with expected ones. Parse is that path, and each FormatCase is one run of it. The decoder drops
// a leading byte order mark and turns the input into UTF-8, so the reader deals with a single
// encoding. The last test looks at the decoder alone, for the encoding it reports and the
// replacements it counts.
std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

Rows Parse(std::string_view bytes) {
    const auto raw = Bytes(bytes);
    const std::string text = DecodeText(raw).text;
    CsvReader reader(text);
    Rows rows;
    // The same vector serves for all rows, so ReadRow has to replace its contents; otherwise
    // fields of one row would turn up in the next.
    std::vector<std::string> row;
    while (reader.ReadRow(row)) rows.push_back(row);
    return rows;
}

// The input is a std::string because the UTF-16 and UTF-32 cases contain zero bytes, which a plain
// C string would cut short.
struct FormatCase {
    const char* name;
    std::string input;
    Rows rows;
};

// GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class CsvFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(CsvFormat, Rows) { EXPECT_EQ(Parse(GetParam().input), GetParam().rows); }

using namespace std::string_literals;

// A comma ends a field, and the end of a line adds one only if something follows the last comma:
// "A,B," gives two fields, "A,B,," three. Blank lines give no row. A quote counts only at the
// start of a field; text after the closing quote begins a new, unquoted field, so "b"c gives b and
// c. The UTF-32 little-endian mark begins with the UTF-16 one, so the longer mark has to be tested
// first.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvFormat,
    ::testing::Values(
        FormatCase{"Plain", "KEY,English\nA,Apple\n", {{"KEY", "English"}, {"A", "Apple"}}},
        FormatCase{"CarriageReturnOnly", "KEY,English\rA,Apple", {{"KEY", "English"}, {"A", "Apple"}}},
        FormatCase{"CrLfAndEmptyLines", "\r\n\r\nKEY,English\r\n\r\n\nA,Apple\r\n",
                   {{"KEY", "English"}, {"A", "Apple"}}},
        FormatCase{"EndOfInputEndsRow", "A,Apple", {{"A", "Apple"}}},
        FormatCase{"TwoCommasEncloseEmpty", "A,,C", {{"A", "", "C"}}},
        FormatCase{"LeadingCommaEmptyFirst", ",B", {{"", "B"}}},
        FormatCase{"TrailingCommaAddsNothing", "A,B,\nC,", {{"A", "B"}, {"C"}}},
        FormatCase{"TrailingCommasOneEmpty", "A,B,,\n", {{"A", "B", ""}}},
        FormatCase{"CommaOnlyLine", ",\n", {{""}}},
        FormatCase{"NothingTrimmed", " A , B \t\n", {{" A ", " B \t"}}},
        FormatCase{"QuotedCommaAndLineEnd", "A,\"one, two\r\nthree\"\n", {{"A", "one, two\r\nthree"}}},
        FormatCase{"DoubledQuote", "A,\"say \"\"hi\"\"\"", {{"A", "say \"hi\""}}},
        FormatCase{"ApostropheQuotes", "A,'it''s, fine',B", {{"A", "it's, fine", "B"}}},
        FormatCase{"OtherQuoteIsPlainInside", "A,\"it's\",'say \"x\"'", {{"A", "it's", "say \"x\""}}},
        FormatCase{"QuoteInsideUnquotedKept", "A,it's \"x\"", {{"A", "it's \"x\""}}},
        FormatCase{"TextAfterClosingQuoteIsField", "A,\"b\"c,d", {{"A", "b", "c", "d"}}},
        FormatCase{"QuoteAfterClosingQuoteIsText", "Mix,\"a\"'b,c'", {{"Mix", "a", "'b", "c'"}}},
        FormatCase{"QuotedEmptyAtEnd", "A,\"\"", {{"A", ""}}},
        FormatCase{"UnclosedQuoteRunsToEnd", "A,\"open\nB,x", {{"A", "open\nB,x"}}},
        FormatCase{"VerticalTabAndFormFeedOrdinary", "A,x\vy\fz", {{"A", "x\vy\fz"}}},
        FormatCase{"Utf8Chinese", "KEY,ChineseSimplified\nButton.Ok,确定\n",
                   {{"KEY", "ChineseSimplified"}, {"Button.Ok", "确定"}}},
        FormatCase{"Utf8Mark", "\xEF\xBB\xBFKEY,English", {{"KEY", "English"}}},
        FormatCase{"Utf16LEMark", "\xFF\xFE" "K\0,\0\x2D\x4E\n\0"s, {{"K", "中"}}},
        FormatCase{"Utf16BEMark", "\xFE\xFF" "\0K\0,\x4E\x2D"s, {{"K", "中"}}},
        FormatCase{"Utf16Surrogates", "\xFF\xFE" "K\0,\0\x3D\xD8\x00\xDE"s, {{"K", "\xF0\x9F\x98\x80"}}},
        FormatCase{"Utf32LEMark", "\xFF\xFE\0\0" "K\0\0\0,\0\0\0\x2D\x4E\0\0"s, {{"K", "中"}}},
        FormatCase{"Utf32BEMark", "\0\0\xFE\xFF" "\0\0\0K\0\0\0,\0\0\x4E\x2D"s, {{"K", "中"}}},
        FormatCase{"BrokenUtf8Replaced", "A,x\xFFy", {{"A", "x\xEF\xBF\xBDy"}}},
        FormatCase{"LoneSurrogateReplaced", "\xFF\xFE" "K\0,\0\x00\xDC"s, {{"K", "\xEF\xBF\xBD"}}},
        FormatCase{"Empty", "", {}},
        FormatCase{"MarkOnly", "\xEF\xBB\xBF", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextDecoding, CountsReplacementsAndNamesTheEncoding) {
    // The byte C3 announces a second byte, but "(" cannot be one; ED A0 80 would stand for a
    // surrogate, which UTF-8 does not allow.
    const auto broken = Bytes("ok\xC3(\xED\xA0\x80");  // a cut sequence and an encoded surrogate
    const auto decoded = DecodeText(broken);
    EXPECT_EQ(decoded.encoding, TextEncoding::Utf8);
    // Asks only for more than zero, leaving open how many replacements one broken sequence costs.
    EXPECT_GT(decoded.replacements, 0);
    EXPECT_EQ(decoded.text.substr(0, 2), "ok");

    // After the mark, 00 41 is "A" and the last 00 is half a unit, which becomes one replacement
    // character. The s suffix keeps the zero bytes in the string.
    const auto odd = Bytes("\xFE\xFF\0A\0"s);  // an odd byte left over
    const auto oddDecoded = DecodeText(odd);
    EXPECT_EQ(oddDecoded.encoding, TextEncoding::Utf16BE);
    EXPECT_EQ(oddDecoded.text, "A\xEF\xBF\xBD");
    EXPECT_EQ(oddDecoded.replacements, 1);
}

}  // namespace
