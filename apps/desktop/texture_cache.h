#pragma once
// The game's textures on the GPU, uploaded on first use and again whenever
// the game changes their pixels; dropped once the game lets go of them.
// Rows go up as the image stores them, top first, so texture coordinate
// (0, 0) is the image's top left.

#include <epoxy/gl.h>

#include <map>
#include <memory>

namespace Engine {
class Texture2D;
}

namespace Desktop {

class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture's GL name; the plain white one for none.
    GLuint Get(const std::shared_ptr<Engine::Texture2D>& texture);
    GLuint White() const { return _white; }
    // Frees textures the game no longer holds.
    void EndFrame();

private:
    struct Entry {
        std::weak_ptr<Engine::Texture2D> texture;
        GLuint id = 0;
        int revision = -1;
    };

    GLuint _white = 0;
    std::map<const Engine::Texture2D*, Entry> _textures;
};

}  // namespace Desktop
