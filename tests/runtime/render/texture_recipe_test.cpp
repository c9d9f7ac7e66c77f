/*
 * Builds textures from JSON recipes held in the tests and checks single pixels, column steps and
 * brightness spread. Most checks use loose thresholds, so they pin the look of a mask and not its
 * exact values. Parse turns JSON into a recipe and MakeTexture turns that into pixels; the refusal
 * test calls ParseRecipe itself because it needs the error text. The last test instead walks the
 * Textures folder of the content, so its result depends on the files found there.
 */
#include "platform/render/texture_recipe.h"
#include "platform/resources.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

using namespace Engine;

namespace {

// A refused recipe marks the test as failed but does not stop it: the caller gets a default Recipe
// and carries on.
TextureRecipes::Recipe Parse(std::string_view json) {
    std::string error;
    auto recipe = TextureRecipes::ParseRecipe(json, "test", error);
    EXPECT_TRUE(recipe) << error;
    return recipe.value_or(TextureRecipes::Recipe{});
}

// Adds up the three channel gaps and ignores alpha, so black against white gives 3, not 1.
float Difference(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// Mean colour difference between neighbouring columns x and x + 1 (wrapping).
float ColumnStep(const Texture2D& texture, int x) {
    // At x = 63 in a 64 wide texture the neighbour is (63 + 1) % 64 = 0, which measures the seam.
    float sum = 0;
    for (int y = 0; y < texture.Height(); ++y)
        sum += Difference(texture.GetPixel(x, y), texture.GetPixel((x + 1) % texture.Width(), y));
    return sum / static_cast<float>(texture.Height());
}

// Standard deviation of the pixels' brightness.
float Spread(const Texture2D& texture) {
    double sum = 0, squares = 0;
    const int count = texture.Width() * texture.Height();
    for (int y = 0; y < texture.Height(); ++y)
        for (int x = 0; x < texture.Width(); ++x) {
            const Color c = texture.GetPixel(x, y);
            const double brightness = (c.r + c.g + c.b) / 3.0;
            sum += brightness;
            squares += brightness * brightness;
        }
    const double mean = sum / count;
    // Variance is the mean of the squares minus the square of the mean. Half black, half white
    // gives 0.5 - 0.25 = 0.25, so a spread of 0.5. Rounding can push a flat texture just below
    // zero, and max keeps sqrt from returning NaN.
    return static_cast<float>(std::sqrt(std::max(0.0, squares / count - mean * mean)));
}

}  // namespace

TEST(TextureRecipeTest, LayersBlendTheirColourOverTheBaseByTheirMask) {
    auto texture = TextureRecipes::MakeTexture(Parse(R"({"size": [32, 32], "base": "#000000",
        "layers": [{"mask": "gradient", "color": [1, 0, 0]}]})"));
    ASSERT_EQ(texture->Width(), 32);
    EXPECT_LT(texture->GetPixel(0, 0).r, 0.05f);    // top: the base
    EXPECT_GT(texture->GetPixel(0, 31).r, 0.95f);   // bottom: the layer's colour
    // Green is 0 in both the base and the layer, so no blend of them can raise it.
    EXPECT_FLOAT_EQ(texture->GetPixel(0, 31).g, 0);
}

TEST(TextureRecipeTest, NoiseTilesWithoutASeamAndVariantsDiffer) {
    const auto recipe = Parse(R"({"size": [64, 64], "base": "#808080",
        "layers": [{"mask": "noise", "scale": 4, "color": "#ffffff"}]})");
    auto texture = TextureRecipes::MakeTexture(recipe);
    float inner = 0;
    // Adds the 62 steps from x = 0 to 61, hence the division by 62 below.
    for (int x = 0; x < 62; ++x) inner += ColumnStep(*texture, x);
    // The step from the last column round to the first is like any other step.
    EXPECT_LT(ColumnStep(*texture, 63), 3 * inner / 62);
    auto other = TextureRecipes::MakeTexture(recipe, 1);
    float changed = 0;
    for (int x = 0; x < 64; ++x) changed += Difference(texture->GetPixel(x, 10), other->GetPixel(x, 10));
    EXPECT_GT(changed / 64, 0.02f);
    // The same recipe without a variant must give identical pixels on each build.
    EXPECT_EQ(TextureRecipes::MakeTexture(recipe)->Pixels(), texture->Pixels());
}

TEST(TextureRecipeTest, BricksDrawMortarLinesBetweenShiftedRows) {
    // Four rows in 64 pixels are 16 high and two columns are 32 wide, so y = 8 and y = 24 lie in
    // the middle of the first two rows. A shift of half a brick moves the joint from x = 0 to x =
    // 16.
    auto texture = TextureRecipes::MakeTexture(Parse(R"({"size": [64, 64], "base": "#000000",
        "layers": [{"mask": "bricks", "rows": 4, "columns": 2, "line": 0.1, "color": "#ffffff"}]})"));
    EXPECT_GT(texture->GetPixel(16, 0).r, 0.5f);   // a row's edge
    EXPECT_LT(texture->GetPixel(16, 8).r, 0.5f);   // inside a brick
    EXPECT_GT(texture->GetPixel(0, 8).r, 0.5f);    // first row: a joint at the left edge
    EXPECT_LT(texture->GetPixel(0, 24).r, 0.5f);   // second row is shifted: no joint there
    EXPECT_GT(texture->GetPixel(16, 24).r, 0.5f);
}

TEST(TextureRecipeTest, RecipesOfTheWrongShapeAreRefusedWithTheFault) {
    struct Case {
        std::string_view json, fault;
    };
    const Case cases[] = {
        {R"({"base": "red"})", "\"base\" 'red' must be"},
        {R"({"base": [1, 0]})", "\"base\" must be"},
        {R"({"layers": [{"mask": "marble"}]})", "\"mask\" 'marble' is not one of noise, ridges"},
        {R"({"layers": [{"mode": "screen"}]})", "\"mode\" 'screen' is not one of"},
        {R"({"size": "big"})", "\"size\" must be a number or a pair"},
        {R"({"colour": "#ffffff"})", "unknown setting \"colour\""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(TextureRecipes::ParseRecipe(c.json, "test", error)) << c.json;
        // The fault only has to occur somewhere in the message, so text around it may change
        // freely.
        EXPECT_NE(error.find(c.fault), std::string::npos) << c.json << " gave: " << error;
    }
    LogCapture log;
    // An oversized width is clamped with a warning and not refused; a refusal would fail inside
    // Parse.
    EXPECT_EQ(Parse(R"({"size": [100000, 0]})").width, TextureRecipes::kMaxSize);
    EXPECT_TRUE(log.HasWarning({"Texture 'test'", "\"size\""}));
}

TEST(TextureRecipeTest, EveryShippedTextureLoadsAsATextureWithDetail) {
    int textures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Resources::Root() / "Textures")) {
        if (entry.path().extension() != ".texture") continue;
        ++textures;
        LogCapture log;
        const std::string path = "Textures/" + entry.path().stem().string();
        auto texture = Texture2D::LoadResource(path);
        // Stops at the first texture that fails to load, since Spread dereferences it below.
        ASSERT_TRUE(texture) << path;
        // The streamed text is evaluated only on failure, so front() is never called on an empty
        // list.
        EXPECT_TRUE(log.Warnings().empty()) << path << ": " << log.Warnings().front();
        EXPECT_TRUE(TextureRecipes::LoadRecipe(path)) << path;
        EXPECT_GT(Spread(*texture), 0.02f) << path << " is flat";
    }
    // Without this, a folder with no .texture files would pass without checking anything.
    EXPECT_GT(textures, 0);
}
