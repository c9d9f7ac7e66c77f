// Numbered placeholders, braces, alignment and number formats.

#include "presentation/localisation/text/composite_format.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

namespace {

using Keelwork::Localisation::CompositeFormat::Format;

TEST(CompositeFormat, Placeholders) {
    EXPECT_EQ(Format("{0} coins, {1}!", {500, "好"}), "500 coins, 好!");
    EXPECT_EQ(Format("{1}{0}{1}", {"a", "b"}), "bab");
    // Doubled braces stand for one literal brace, so "{{{0}}}" is a brace, the placeholder and a
    // brace.
    EXPECT_EQ(Format("{{0}} {{{0}}}", {7}), "{0} {7}");
    EXPECT_EQ(Format("}}{{", {}), "}{");
    // A negative width aligns left. Width counts characters and not bytes: "中文" fills two of three
    // places, leaving one space.
    EXPECT_EQ(Format("{0,4}|{0,-4}|{1,3}", {7, "中文"}), "   7|7   | 中文");
    // The digits are padded without counting the sign, so -3 becomes -03.
    EXPECT_EQ(Format("{0:D2}:{1:D2}:{2:d2}", {1, 5, -3}), "01:05:-03");
    EXPECT_EQ(Format("{0:F2} {0:N0} {1:N1}", {1234567.456, 1234}), "1234567.46 1,234,567 1,234.0");
    EXPECT_EQ(Format("{0} {1} {2}", {0.1f, 2.5, true}), "0.1 2.5 True");
    EXPECT_EQ(Format("{0:D3}", {"text"}), "text");
    EXPECT_EQ(Format("no items", {1}), "no items");
}

TEST(CompositeFormat, MalformedTextIsLoggedAndShownAsWritten) {
    // Only one argument is passed, so "{1}" is out of range.
    const char* broken[] = {"{1}", "{0", "{", "}", "a } b", "{x}", "{-1}", "{0,}", "{0,x}", "{0:Q}", "{0:D1x}",
                            "{0,99999999}", "{99999999999}"};
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        // A fresh capture for each text, so an earlier error cannot satisfy the check.
        LogCapture log;
        EXPECT_EQ(Format(text, {5}), text);
        EXPECT_TRUE(log.HasError({"Could not format"}));
    }
}

}  // namespace
