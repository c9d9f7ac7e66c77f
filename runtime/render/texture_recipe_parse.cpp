// Reads texture recipes from their JSON text (the rules of RecipeReader).

#include "platform/log.h"
#include "platform/render/texture_recipe.h"
#include "platform/resources.h"
#include "runtime/common/recipe_reader.h"

#include <array>
#include <cmath>
#include <utility>

namespace Engine::TextureRecipes {
namespace {

// Fills a recipe key by key; a key that is absent leaves the default of its field.
class TextureReader : RecipeReader {
public:
    explicit TextureReader(std::string_view name) : RecipeReader("Texture", name) {}

    Recipe ReadRecipe(const Json& json) {
        ExpectObject(json, "the recipe");
        Recipe recipe;
        // The order of the keys does not matter, as each sets its own field. The order inside
        // "layers" does, since MakeTexture blends each layer over the result of those before it.
        for (const auto& [key, value] : json.items()) {
            if (key == "size") ReadSize(value, recipe);
            else if (key == "base") recipe.base = ReadColor(value, key);
            else if (key == "layers") List(value, key, [&](const Json& item) { recipe.layers.push_back(ReadLayer(item)); });
            else if (key == "seed") recipe.seed = static_cast<std::uint32_t>(Number(value, key, 0, 1e9f));
            else Unknown(key);
        }
        return recipe;
    }

private:
    void ReadSize(const Json& json, Recipe& recipe) {
        float width = 0, height = 0;
        Pair(json, "size", 1, kMaxSize, width, height, 1, kMaxSize);
        // The casts drop any fraction, so 64.9 becomes 64.
        recipe.width = static_cast<int>(width);
        recipe.height = static_cast<int>(height);
    }

    Layer ReadLayer(const Json& json) {
        // A new mask needs an entry here, a larger array size and a case in MaskAt. A size larger
        // than the list would leave entries with an empty name.
        static constexpr std::array<std::pair<std::string_view, Mask>, 8> kMasks{{
            {"noise", Mask::Noise}, {"ridges", Mask::Ridges}, {"bricks", Mask::Bricks},
            {"brick-cells", Mask::BrickCells}, {"tiles", Mask::Tiles}, {"tile-cells", Mask::TileCells},
            {"stripes", Mask::Stripes}, {"gradient", Mask::Gradient}}};
        // Each mode here also needs its case in BlendOver.
        static constexpr std::array<std::pair<std::string_view, Blend>, 3> kModes{{
            {"mix", Blend::Mix}, {"multiply", Blend::Multiply}, {"add", Blend::Add}}};
        ExpectObject(json, "a layer");
        Layer layer;
        // Keys that the chosen mask does not use are still accepted: "octaves" on stripes is read
        // but changes nothing. The lower bound of 1 for rows and columns matters, because Cells
        // takes remainders by both.
        for (const auto& [key, value] : json.items()) {
            if (key == "mask") layer.mask = Choice(value, key, kMasks);
            else if (key == "scale") layer.scale = Number(value, key, 1, 256);
            else if (key == "octaves") layer.octaves = static_cast<int>(Number(value, key, 1, 8));
            else if (key == "gain") layer.gain = Number(value, key, 0, 1);
            else if (key == "threshold") Pair(value, key, 0, 1, layer.thresholdLow, layer.thresholdHigh, 0, 1);
            else if (key == "rows") layer.rows = static_cast<int>(Number(value, key, 1, 256));
            else if (key == "columns") layer.columns = static_cast<int>(Number(value, key, 1, 256));
            else if (key == "line") layer.line = Number(value, key, 0, 1);
            else if (key == "vertical") layer.vertical = Bool(value, key);
            else if (key == "jitter") layer.jitter = Number(value, key, 0, 4);
            else if (key == "color") layer.color = ReadColor(value, key);
            else if (key == "amount") layer.amount = Number(value, key, 0, 1);
            else if (key == "mode") layer.mode = Choice(value, key, kModes);
            else Unknown(key);
        }
        return layer;
    }

    // Takes three numbers from 0 to 1 or a "#rrggbb" string; alpha is 1 either way.
    Color ReadColor(const Json& json, std::string_view key) {
        if (json.is_array()) {
            // The reads below rely on Expect not returning when a check fails, since indexing a
            // const JSON array past its end is undefined.
            Expect(json.size() == 3, fmt::format("\"{}\"", key), "\"#rrggbb\" or [r, g, b]");
            return {Number(json[0], key, 0, 1), Number(json[1], key, 0, 1), Number(json[2], key, 0, 1), 1};
        }
        Expect(json.is_string(), fmt::format("\"{}\"", key), "\"#rrggbb\" or [r, g, b]");
        const std::string text = json.get<std::string>();
        unsigned value = 0;
        // The length is tested first, so `text[0]` exists. Checking the digits here keeps out
        // signs and prefixes that `stoul` would accept, and the short form "#fff" fails on its
        // length.
        const bool hex = text.size() == 7 && text[0] == '#' &&
                         text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        Expect(hex, fmt::format("\"{}\" '{}'", key, text), "\"#rrggbb\" or [r, g, b]");
        // Six hex digits give at most 0xFFFFFF, so neither the conversion nor the cast can
        // overflow.
        value = static_cast<unsigned>(std::stoul(text.substr(1), nullptr, 16));
        // "#ff8000" gives 255, 128 and 0 at shifts 16, 8 and 0, which is 1, about 0.502 and 0.
        auto channel = [&](int shift) { return static_cast<float>((value >> shift) & 0xFFu) / 255.0f; };
        return {channel(16), channel(8), channel(0), 1};
    }
};

}  // namespace

// Failures go back through `error` without being logged here, which leaves the reporting to the
// caller, as LoadRecipe does.
std::optional<Recipe> ParseRecipe(std::string_view json, std::string_view name, std::string& error) {
    return RecipeReader::Parse(json, error, [&](const nlohmann::json& document) {
        return TextureReader(name).ReadRecipe(document);
    });
}

// The path also serves as the recipe's name. A missing file and an unreadable one both return an
// empty result, and only the log tells them apart.
std::optional<Recipe> LoadRecipe(std::string_view path) {
    std::optional<std::string> text = Resources::LoadText(path);
    if (!text) {
        Log::Error("Texture recipe '{}' is missing from the resources", std::string(path));
        return std::nullopt;
    }
    std::string error;
    std::optional<Recipe> recipe = ParseRecipe(*text, path, error);
    if (!recipe) Log::Error("Texture recipe '{}' is unreadable: {}", std::string(path), error);
    return recipe;
}

}  // namespace Engine::TextureRecipes
