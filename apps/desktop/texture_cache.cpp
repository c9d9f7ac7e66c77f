#include "apps/desktop/texture_cache.h"

#include "platform/log.h"
#include "platform/resources.h"

#include <stb_image.h>

namespace Desktop {
namespace {

GpuTexture Upload(const unsigned char* rgba, int width, int height) {
    GpuTexture texture{0, width, height};
    glGenTextures(1, &texture.id);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return texture;
}

}  // namespace

TextureCache::TextureCache() {
    const unsigned char white[4] = {255, 255, 255, 255};
    _white = Upload(white, 1, 1);
}

TextureCache::~TextureCache() {
    glDeleteTextures(1, &_white.id);
    for (auto& [path, texture] : _textures)
        if (texture.id != _white.id) glDeleteTextures(1, &texture.id);
}

const GpuTexture& TextureCache::Get(std::string_view path) {
    if (path.empty()) return _white;
    auto found = _textures.find(path);
    if (found == _textures.end()) found = _textures.emplace(std::string(path), Load(std::string(path))).first;
    return found->second;
}

GpuTexture TextureCache::Load(const std::string& path) {
    auto file = Engine::Resources::ResolvePath(path);
    if (!file) {
        Engine::Log::Error("Texture '{}' is not among the resources; it draws white", path);
        return _white;
    }
    stbi_set_flip_vertically_on_load(1);
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(file->string().c_str(), &width, &height, &channels, 4);
    stbi_set_flip_vertically_on_load(0);
    if (!pixels) {
        Engine::Log::Error("Texture {} cannot be read ({}); it draws white", file->string(), stbi_failure_reason());
        return _white;
    }
    GpuTexture texture = Upload(pixels, width, height);
    stbi_image_free(pixels);
    return texture;
}

}  // namespace Desktop
