#pragma once
// Textures loaded from PNG resources once and kept on the GPU by path.
// Rows are stored bottom-up, the way texture coordinates count (v = 0 at
// the bottom). A missing or unreadable image draws as plain white.

#include <epoxy/gl.h>

#include <map>
#include <string>
#include <string_view>

namespace Desktop {

struct GpuTexture {
    GLuint id = 0;
    int width = 0;
    int height = 0;
};

class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of a resource path; the white one for an empty path or a failure.
    const GpuTexture& Get(std::string_view path);
    const GpuTexture& White() const { return _white; }

private:
    GpuTexture Load(const std::string& path);

    GpuTexture _white;
    std::map<std::string, GpuTexture, std::less<>> _textures;
};

}  // namespace Desktop
