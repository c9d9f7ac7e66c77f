#pragma once
// Textures and sprites: pixels the desktop renderer uploads, and the part of
// a texture a UI image or a world sprite shows. Loaded from PNG files under
// content/Resources by path ("UI/Buttons/Mute", extension optional); a
// missing or unreadable file logs a warning and gives none.

#include "platform/asset_ref.h"
#include "platform/engine/fields.h"
#include "platform/engine/math.h"
#include "platform/geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// RGBA, 8 bits a channel, rows from the top of the image down.
class Texture2D {
public:
    Texture2D(int width, int height, Color fill = {1, 1, 1, 1});
    Texture2D(int width, int height, std::vector<std::uint8_t> rgba);

    // Shared per path, so every image showing a file shares its pixels.
    static std::shared_ptr<Texture2D> LoadResource(std::string_view path);

    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
    const std::string& Path() const { return _path; }
    // x from the left, y from the top; out-of-range reads are transparent.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    // Bumped by every change, so a renderer knows when to upload again.
    int Revision() const { return _revision; }

private:
    friend struct AssetFiles;
    int _width, _height;
    std::vector<std::uint8_t> _pixels;
    std::string _path;
    int _revision = 0;
};

// A rectangle of a texture (in pixels, origin top left) with a pivot.
class Sprite {
public:
    Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);
    // The whole image of a PNG file as one sprite (shared per path).
    static std::shared_ptr<Sprite> LoadResource(std::string_view path);
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vec2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100);

    const std::shared_ptr<Texture2D>& Texture() const { return _texture; }
    const Engine::Rect& TextureRect() const { return _rect; }
    Vec2 Pivot() const { return _pivot; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Path() const { return _path; }  // "" when made in code
    // Texture coordinates of the rectangle, (0, 0) at the texture's top left.
    Vec2 UvMin() const;
    Vec2 UvMax() const;

private:
    friend struct AssetFiles;
    std::shared_ptr<Texture2D> _texture;
    Engine::Rect _rect;
    Vec2 _pivot;
    float _pixelsPerUnit;
    std::string _name;
    std::string _path;
};

using SpriteRef = AssetRef<Sprite>;
using TextureRef = AssetRef<Texture2D>;

}  // namespace Engine
