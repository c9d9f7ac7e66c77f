/*
 * Turns image files and texture recipes into RGBA textures, and textures into sprites.
 * Texture2D::LoadResource makes sure the decoder is registered and then asks the resources, which
 * call Decode for the file. Sprite::LoadResource builds on that and shares one sprite per path for
 * as long as someone holds it. Pixels are stored row by row, four bytes each, and a revision
 * number counts the writes to them.
 */
#include "platform/ui/assets.h"

#include "platform/log.h"
#include "platform/render/texture_recipe.h"
#include "platform/resources.h"
#include "runtime/resources/resource_lookup.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

namespace Engine {

// Decodes image files for the resources, and keeps one sprite per path
// while anything still holds it (the texture underneath is cached by the
// resources).
struct AssetFiles {
    static std::shared_ptr<Texture2D> Decode(const std::filesystem::path& file) {
        if (file.extension() == ".texture") return Render(file);
        int width = 0, height = 0, channels = 0;
        // The final 4 makes stb_image deliver RGBA whatever the file holds; channels merely
        // reports the file's own count. The pixels are copied out next, because the buffer has to
        // go back through stbi_image_free.
        stbi_uc* data = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
        if (!data) {
            Log::Warning("Texture {} could not be read: {}", file.string(), stbi_failure_reason());
            return nullptr;
        }
        std::vector<std::uint8_t> pixels(data, data + static_cast<std::size_t>(width) * height * 4);
        stbi_image_free(data);
        return std::make_shared<Texture2D>(width, height, std::move(pixels));
    }

    // A texture recipe renders once; the resources cache keeps the pixels.
    static std::shared_ptr<Texture2D> Render(const std::filesystem::path& file) {
        std::optional<std::string> text = ResourceLookup::ReadText(file);
        if (!text) return nullptr;
        std::string error;
        auto recipe = TextureRecipes::ParseRecipe(*text, file.string(), error);
        if (!recipe) {
            Log::Warning("Texture recipe {} is unreadable: {}", file.string(), error);
            return nullptr;
        }
        return TextureRecipes::MakeTexture(*recipe);
    }

    static void RegisterLoader() {
        // The static's initializer performs the registration, so repeated calls register once.
        // LoadResource calls this before its first load, since the resources could not decode a
        // texture without it.
        static const bool registered = [] {
            Resources::RegisterLoader<Texture2D>(Decode, {".png", ".texture"});
            return true;
        }();
        (void)registered;
    }

    // The first path stays, because the cached texture is shared and may be asked for again. The
    // sprite version can overwrite, as it is given a newly made sprite.
    static void SetPath(Texture2D& texture, std::string_view path) {
        if (texture._path.empty()) texture._path = std::string(path);
    }
    static void SetPath(Sprite& sprite, std::string_view path) { sprite._path = std::string(path); }
};

namespace {

// Rounds to the nearest step, so 0.5 becomes 127.5 and then 128. The clamp keeps values such as
// 1.2 at 255 instead of wrapping in the byte.
std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }

}  // namespace

Texture2D::Texture2D(int width, int height, Color fill)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _pixels(static_cast<std::size_t>(_width) * _height * 4) {
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) SetPixel(x, y, fill);
    // SetPixel counted each filled pixel, 16 for a 4x4 texture; the fill is the starting state, so
    // the count goes back to 0.
    _revision = 0;
}

// Takes ownership of the bytes and forces them to the size the dimensions require: missing bytes
// become 0, and surplus ones are cut off. Negative dimensions count as 0.
Texture2D::Texture2D(int width, int height, std::vector<std::uint8_t> rgba)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _pixels(std::move(rgba)) {
    std::size_t expected = static_cast<std::size_t>(_width) * _height * 4;
    if (_pixels.size() != expected) {
        Log::Warning("Texture2D: {} bytes given for {}x{}; padding with transparent pixels", _pixels.size(), _width, _height);
        _pixels.resize(expected, 0);
    }
}

std::shared_ptr<Texture2D> Texture2D::LoadResource(std::string_view path) {
    AssetFiles::RegisterLoader();
    std::shared_ptr<Texture2D> texture = Resources::Load<Texture2D>(path);
    if (!texture) {
        Log::Warning("Texture '{}' is missing or unreadable (under {})", path, Resources::Root().string());
        return nullptr;
    }
    AssetFiles::SetPath(*texture, path);
    return texture;
}

Color Texture2D::GetPixel(int x, int y) const {
    // Reading outside the texture gives transparent black, and SetPixel ignores such positions, so
    // callers may run over the edges.
    if (x < 0 || y < 0 || x >= _width || y >= _height) return {0, 0, 0, 0};
    // At width 4, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const std::uint8_t* p = &_pixels[(static_cast<std::size_t>(y) * _width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    std::uint8_t* p = &_pixels[(static_cast<std::size_t>(y) * _width + x) * 4];
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
    // Counts every write inside the bounds, even one that leaves the colour as it was.
    ++_revision;
}

// A pixelsPerUnit of zero or less is replaced by 100, so dividing by it stays possible.
Sprite::Sprite(std::shared_ptr<Texture2D> texture, Engine::Rect rect, Vec2 pivot, float pixelsPerUnit)
    : _texture(std::move(texture)), _rect(rect), _pivot(pivot), _pixelsPerUnit(pixelsPerUnit > 0 ? pixelsPerUnit : 100) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Engine::Rect rect, Vec2 pivot, float pixelsPerUnit) {
    if (!texture) {
        Log::Warning("Sprite.Create: no texture");
        return nullptr;
    }
    return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::LoadResource(std::string_view path) {
    // Weak pointers let a sprite die with its last holder; the expired entry stays until the path
    // is loaded again and overwrites it.
    static std::map<std::string, std::weak_ptr<Sprite>, std::less<>> sprites;
    // The texture is fetched first because a cached sprite is reused only if it still shows this
    // very texture; after a reload a new sprite is made.
    std::shared_ptr<Texture2D> texture = Texture2D::LoadResource(path);
    if (!texture) return nullptr;
    auto found = sprites.find(path);
    if (found != sprites.end())
        if (auto alive = found->second.lock(); alive && alive->Texture() == texture) return alive;
    Engine::Rect whole{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    auto sprite = std::make_shared<Sprite>(texture, whole);
    // Keeps what follows the last slash or backslash: "Icons/Gun" gives "Gun". Without a
    // separator, npos + 1 wraps to 0 and the whole path is the name.
    sprite->SetName(std::string(path.substr(path.find_last_of("/\\") + 1)));
    AssetFiles::SetPath(*sprite, path);
    sprites[std::string(path)] = sprite;
    return sprite;
}

// In a texture 256 wide, a rect from x 64 with width 64 gives 0.25 here and 0.5 in UvMax. Without
// a usable texture the two return 0 and 1, the full range, and avoid dividing by zero.
Vec2 Sprite::UvMin() const {
    if (!_texture || _texture->Width() == 0 || _texture->Height() == 0) return {0, 0};
    return {_rect.x / _texture->Width(), _rect.y / _texture->Height()};
}

Vec2 Sprite::UvMax() const {
    if (!_texture || _texture->Width() == 0 || _texture->Height() == 0) return {1, 1};
    return {_rect.XMax() / _texture->Width(), _rect.YMax() / _texture->Height()};
}

}  // namespace Engine
