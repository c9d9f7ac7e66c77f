// The game's font: what the layout measures with is what the renderer draws.

#include "platform/ui/font.h"
#include "platform/ui/text.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Engine;

namespace {

class GameFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Font::LoadGameFont()) GTEST_SKIP() << "no font with Chinese glyphs on this machine";
    }
    void TearDown() override { Font::SetGame(nullptr); }  // other tests measure by the estimate
};

// Wrapping trusts the advances; a glyph whose ink reached past its advance
// would spill out of a box the layout filled exactly.
TEST_F(GameFontTest, EveryGlyphsInkStaysWithinTheAdvanceTheLayoutCounts) {
    const Font& font = *Font::Game();
    for (char32_t code : std::u32string_view(U"Hello, World! iiWWmm 0123 开始游戏第次运行目标。")) {
        GlyphBitmap bitmap;
        ASSERT_TRUE(font.Render(code, 32, bitmap)) << static_cast<int>(code);
        EXPECT_TRUE(font.HasGlyph(code)) << static_cast<int>(code);
        if (bitmap.width == 0) continue;
        EXPECT_GE(bitmap.left, -2) << static_cast<int>(code);
        EXPECT_LE(static_cast<float>(bitmap.left + bitmap.width), font.Advance(code, 32) + 2) << static_cast<int>(code);
    }
}

TEST_F(GameFontTest, TheLayoutMeasuresWithTheFontOnceItIsLoaded) {
    const Font& font = *Font::Game();
    EXPECT_FLOAT_EQ(TextMetrics::LineWidth("iW开", 20), font.Advance(U'i', 20) + font.Advance(U'W', 20) + font.Advance(U'开', 20));
    EXPECT_LT(TextMetrics::LineWidth("iiii", 20), 0.7f * 4 * 0.55f * 20);  // narrower than the estimate
    EXPECT_NEAR(TextMetrics::LineWidth("开始", 20), 40, 2);
    // "iiii iiii" fits on one line by the font, where the estimate wraps it.
    float width = TextMetrics::LineWidth("iiii iiii", 20);
    EXPECT_EQ(TextMetrics::WrapLines("iiii iiii", 20, width).size(), 1u);
    Font::SetGame(nullptr);
    EXPECT_EQ(TextMetrics::WrapLines("iiii iiii", 20, width).size(), 2u);
}

// A face with a kerning table (DejaVu Sans, from fonts-dejavu-core): pairs
// it lists sit closer than their advances, in the font, in a line's width
// and in wrapping alike.
TEST(FontKerningTest, AKernedPairIsMeasuredCloserThanItsAdvances) {
    const std::filesystem::path file = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (!std::filesystem::exists(file)) GTEST_SKIP() << file << " is not installed";
    std::string error;
    std::shared_ptr<Font> font = Font::Open(file, 0, error);
    ASSERT_TRUE(font) << error;
    EXPECT_FLOAT_EQ(font->Kerning(U'A', U'V', 2048), -131);  // font units at one unit a pixel
    EXPECT_FLOAT_EQ(font->Kerning(U'T', U'o', 20), -348.0f / 2048 * 20);
    EXPECT_EQ(font->Kerning(U'H', U'H', 20), 0);  // a pair the table does not list
    Font::SetGame(font);
    const float advances = font->Advance(U'A', 20) + font->Advance(U'V', 20);
    EXPECT_FLOAT_EQ(TextMetrics::LineWidth("AV", 20), advances + font->Kerning(U'A', U'V', 20));
    // A line that fits exactly by its kerned width stays one line.
    const char* text = "To AVA Wo";
    const float width = TextMetrics::LineWidth(text, 20);
    EXPECT_EQ(TextMetrics::WrapLines(text, 20, width).size(), 1u);
    EXPECT_EQ(TextMetrics::WrapLines(text, 20, width - 0.5f).size(), 2u);
    Font::SetGame(nullptr);
}

}  // namespace
