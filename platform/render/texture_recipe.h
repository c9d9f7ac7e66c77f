#pragma once
// Textures made in code. The game ships no pictures for its surfaces: a wall,
// a floor or a zombie's skin is a recipe (content/Resources/Textures/*.texture,
// JSON) rendered when first loaded, named like any texture
// ("Textures/Brick_Street"). Recipes tile without a seam.
//
// A recipe is a base colour and layers, each a mask (noise or a pattern)
// that blends the layer's colour over what lies below:
//
//     {"size": [128, 128], "base": "#6b3b2a",
//      "layers": [{"mask": "bricks", "rows": 8, "columns": 4, "line": 0.08, "color": "#b8b0a0"},
//                 {"mask": "noise", "scale": 8, "color": "#000000", "amount": 0.3, "mode": "multiply"}]}
//
// Layer settings (all optional): "mask" noise|ridges|bricks|brick-cells|
// tiles|tile-cells|stripes|gradient; "scale" (noise cells across the
// texture) and "octaves", "gain" (how much each finer octave adds);
// "threshold" [low, high]: the mask rises from 0 to 1 between the two;
// "rows", "columns", "line" (mortar or stripe width, a fraction of a cell),
// "vertical" (stripes); "jitter" (noise that wobbles a pattern's edges);
// "color" "#rrggbb" or [r, g, b] 0..1; "amount" 0..1; "mode" mix|multiply|add.
// Recipe settings: "size" [width, height] up to 1024, "base", "layers", "seed".

#include "platform/engine/math.h"
#include "platform/ui/assets.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::TextureRecipes {

enum class Mask { Noise, Ridges, Bricks, BrickCells, Tiles, TileCells, Stripes, Gradient };
enum class Blend { Mix, Multiply, Add };

struct Layer {
    Mask mask = Mask::Noise;
    float scale = 8;
    int octaves = 4;
    float gain = 0.5f;
    float thresholdLow = 0, thresholdHigh = 1;
    int rows = 8, columns = 4;
    float line = 0.06f;
    bool vertical = false;
    float jitter = 0;
    Color color{0, 0, 0, 1};
    float amount = 1;
    Blend mode = Blend::Mix;
};

struct Recipe {
    int width = 128, height = 128;
    Color base{0.5f, 0.5f, 0.5f, 1};
    std::vector<Layer> layers;
    std::uint32_t seed = 1;
};

inline constexpr int kMaxSize = 1024;

// Reads a recipe from its JSON text; none, with the fault in `error`, when a
// setting has the wrong shape or an unknown name. Numbers out of their range
// are brought into it with a warning naming `name` and the setting.
std::optional<Recipe> ParseRecipe(std::string_view json, std::string_view name, std::string& error);

// A recipe through the resources ("Textures/Skin", extension optional);
// none, with an error log, when it is missing or unreadable.
std::optional<Recipe> LoadRecipe(std::string_view path);

// The texture of a recipe. Another `variant` moves the noise, so two
// objects sharing a recipe (two zombies of one model) still differ.
std::shared_ptr<Texture2D> MakeTexture(const Recipe& recipe, std::uint32_t variant = 0);

}  // namespace Engine::TextureRecipes
