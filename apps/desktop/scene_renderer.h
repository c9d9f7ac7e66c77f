#pragma once
// Draws the scene's mesh renderers from each camera: flat shaded by one
// directional light, depth tested, faded into the camera's fog.

#include "apps/desktop/camera_view.h"
#include "apps/desktop/gl_program.h"
#include "apps/desktop/gpu_mesh_cache.h"
#include "apps/desktop/scene_draws.h"
#include "platform/render/mesh.h"

#include <memory>
#include <string>
#include <vector>

namespace Desktop {

class TextureCache;

class SceneRenderer {
public:
    explicit SceneRenderer(TextureCache& textures) : _textures(textures) {}

    bool Init(std::string& error);
    void Draw(const std::vector<CameraView>& views, int width, int height);

private:
    void DrawView(const CameraView& view);
    void DrawOne(const DrawEntry& entry);
    void SetLight();
    void SetFog(const Engine::FogSettings& fog);
    void SetBlending(bool on);

    // The shader's uniform locations, found once it is built.
    struct Uniforms {
        GLint model, normalMatrix, viewProjection, uvRect, color, texture, textured, unlit, eye, lightDirection,
            lightColor, ambient, fogMode, fogColor, fogRange;
    };

    TextureCache& _textures;
    GlProgram _program;
    Uniforms _uniforms{};
    ViewDraws _draws;  // reused by every camera, every frame
    bool _blending = false;
    GpuMeshCache _meshes;
    std::unique_ptr<Engine::Mesh> _spriteQuad;
};

}  // namespace Desktop
