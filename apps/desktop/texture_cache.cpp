/*
 * Keeps an OpenGL copy of each texture in use, uploading it on first request and again when its
 * revision changes. Weak pointers let the game free its textures, and EndFrame then deletes the
 * copies left behind. Construction, use and destruction all need a current OpenGL context.
 */
#include "apps/desktop/texture_cache.h"

#include "platform/ui/assets.h"

namespace Desktop {
namespace {

GLuint Make() {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return id;
}

void Upload(GLuint id, int width, int height, const unsigned char* rgba) {
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

TextureCache::TextureCache() : _white(Make()) {
    const unsigned char white[4] = {255, 255, 255, 255};
    Upload(_white, 1, 1, white);
}

TextureCache::~TextureCache() {
    glDeleteTextures(1, &_white);
    for (auto& [key, entry] : _textures) glDeleteTextures(1, &entry.id);
}

GLuint TextureCache::Get(const std::shared_ptr<Engine::Texture2D>& texture) {
    // White leaves the tint it is multiplied with unchanged, so callers can draw untextured shapes
    // without a special case.
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return _white;
    Entry& entry = _textures[texture.get()];
    // The same address may belong to a new texture once the old one is gone.
    if (entry.texture.lock() != texture) {
        if (!entry.id) entry.id = Make();
        entry.texture = texture;
        // Forces the upload below, relying on no texture having revision -1. Without it, a new
        // texture with the old one's revision number would show the old picture.
        entry.revision = -1;
    }
    if (entry.revision != texture->Revision()) {
        Upload(entry.id, texture->Width(), texture->Height(), texture->Pixels().data());
        entry.revision = texture->Revision();
    }
    return entry.id;
}

void TextureCache::EndFrame() {
    // The OpenGL name must be deleted before its entry goes, as nothing else records it.
    std::erase_if(_textures, [](auto& item) {
        bool gone = item.second.texture.expired();
        if (gone) glDeleteTextures(1, &item.second.id);
        return gone;
    });
}

}  // namespace Desktop
