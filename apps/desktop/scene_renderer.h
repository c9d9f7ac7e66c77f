#pragma once
// Draws the scene's mesh renderers from each camera: flat shaded by one
// directional light, depth tested.

#include "apps/desktop/camera_view.h"
#include "apps/desktop/gl_program.h"
#include "apps/desktop/gpu_mesh_cache.h"

#include <string>
#include <vector>

namespace Engine {
class MeshRenderer;
}

namespace Desktop {

class TextureCache;

class SceneRenderer {
public:
    explicit SceneRenderer(TextureCache& textures) : _textures(textures) {}

    bool Init(std::string& error);
    void Draw(const std::vector<CameraView>& views, int width, int height);

private:
    struct DrawPasses {
        std::vector<Engine::MeshRenderer*> opaque;
        std::vector<Engine::MeshRenderer*> transparent;
    };

    void DrawView(const CameraView& view);
    static DrawPasses SplitPasses(const CameraView& view);
    void DrawOne(Engine::MeshRenderer& renderer);
    void SetLight();

    TextureCache& _textures;
    GlProgram _program;
    GpuMeshCache _meshes;
};

}  // namespace Desktop
