#include "apps/desktop/scene_renderer.h"

#include "apps/desktop/texture_cache.h"
#include "platform/engine/game_object.h"
#include "platform/render.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>

namespace Desktop {
namespace {

// Flat shading: each triangle has one normal, turned towards the eye, and a
// directional light, so its light is worked out once per vertex and the
// fragments only tint (a software renderer pays for every pixel's work).
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec3 aNormal;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec4 uUvRect;
uniform int uUnlit;
uniform vec3 uEye;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 vColor;
out vec2 vUv;
out vec3 vWorld;
flat out vec3 vLight;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vec3 normal = normalize(uNormalMatrix * aNormal);
    if (dot(normal, uEye - world.xyz) < 0.0) normal = -normal;
    vLight = uUnlit != 0 ? vec3(1.0) : uAmbient + uLightColor * max(dot(normal, -uLightDirection), 0.0);
    vColor = aColor;
    vUv = uUvRect.xy + aUv * uUvRect.zw;
    gl_Position = uViewProjection * world;
}
)";

// A shape with no texture samples none. Fog is worked out per pixel from
// the distance to the eye: a floor slab's corners lie far away even where
// the player stands on it. Without fog the colour is left exactly alone.
const char* kFragmentShader = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
in vec3 vWorld;
flat in vec3 vLight;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform int uTextured;
uniform vec3 uEye;
uniform int uFogMode;
uniform vec3 uFogColor;
uniform vec3 uFogRange;  // start, end, density
out vec4 fragColor;
float FogAmount(float distance) {
    if (uFogMode == 1) return clamp((distance - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1e-4), 0.0, 1.0);
    return 1.0 - exp(-max(uFogRange.z, 0.0) * distance);
}
void main() {
    vec4 base = uColor * vColor;
    // Texture rows are stored top first, while v counts up from the bottom.
    if (uTextured != 0) base *= texture(uTexture, vec2(vUv.x, 1.0 - vUv.y));
    vec3 lit = base.rgb * vLight;
    if (uFogMode != 0) lit = mix(lit, uFogColor, FogAmount(length(vWorld - uEye)));
    fragColor = vec4(lit, base.a);
}
)";

std::unique_ptr<Engine::Mesh> UnitQuad() {
    auto quad = std::make_unique<Engine::Mesh>();
    quad->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    quad->SetUv({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    quad->SetTriangles({0, 2, 1, 0, 3, 2});
    return quad;
}

Engine::Vec3 Rgb(const Engine::Color& c, float scale = 1) { return Engine::Vec3{c.r, c.g, c.b} * scale; }

}  // namespace

bool SceneRenderer::Init(std::string& error) {
    if (!_program.Build(kVertexShader, kFragmentShader, error)) return false;
    _uniforms = {_program.Uniform("uModel"),      _program.Uniform("uNormalMatrix"),   _program.Uniform("uViewProjection"),
                 _program.Uniform("uUvRect"),     _program.Uniform("uColor"),          _program.Uniform("uTexture"),
                 _program.Uniform("uTextured"),   _program.Uniform("uUnlit"),          _program.Uniform("uEye"),
                 _program.Uniform("uLightDirection"), _program.Uniform("uLightColor"), _program.Uniform("uAmbient"),
                 _program.Uniform("uFogMode"),    _program.Uniform("uFogColor"),       _program.Uniform("uFogRange")};
    _spriteQuad = UnitQuad();
    _program.Use();
    GlProgram::Set(_uniforms.texture, 0);
    return true;
}

void SceneRenderer::Draw(const std::vector<CameraView>& views, int width, int height) {
    // What no camera covers stays black, as a player would see it.
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);  // every shape is seen from outside, and quads from either side
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_BLEND);  // the UI painter leaves it on
    _blending = false;
    _program.Use();
    SetLight();
    for (const CameraView& view : views) DrawView(view);
    glBindVertexArray(0);
    glViewport(0, 0, width, height);
    _meshes.EndFrame();
}

void SceneRenderer::SetLight() {
    GlProgram::Set(_uniforms.ambient, Rgb(Engine::Rendering::AmbientLight()));
    if (Engine::Light* light = Engine::Rendering::MainLight()) {
        GlProgram::Set(_uniforms.lightDirection, light->Direction());
        GlProgram::Set(_uniforms.lightColor, Rgb(light->Color, light->Intensity));
    } else {
        GlProgram::Set(_uniforms.lightColor, Engine::Vec3{0});
    }
}

void SceneRenderer::DrawView(const CameraView& view) {
    glViewport(view.x, view.y, view.width, view.height);
    glScissor(view.x, view.y, view.width, view.height);
    glEnable(GL_SCISSOR_TEST);  // a camera clears its own rectangle only
    glClearColor(view.background.r, view.background.g, view.background.b, 1);
    glClear((view.clearColor ? GL_COLOR_BUFFER_BIT : 0) | (view.clearDepth ? GL_DEPTH_BUFFER_BIT : 0));
    glDisable(GL_SCISSOR_TEST);
    GlProgram::Set(_uniforms.viewProjection, view.projection * view.view);
    GlProgram::Set(_uniforms.eye, view.position);
    SetFog(view.fog);
    glActiveTexture(GL_TEXTURE0);
    CollectDraws(view, *_spriteQuad, _draws);
    // Opaque colours need no blending, which a software renderer pays for
    // per pixel; a texture may still hold see-through texels.
    for (const DrawEntry& entry : _draws.opaque) {
        SetBlending(entry.texture != nullptr);
        DrawOne(entry);
    }
    // See-through shapes go last, farthest first, and leave the depth alone
    // so they never hide what stands behind them.
    SetBlending(true);
    glDepthMask(GL_FALSE);
    for (const DrawEntry& entry : _draws.transparent) DrawOne(entry);
    glDepthMask(GL_TRUE);
}

void SceneRenderer::SetFog(const Engine::FogSettings& fog) {
    GlProgram::Set(_uniforms.fogMode, static_cast<int>(fog.Mode));
    GlProgram::Set(_uniforms.fogColor, Rgb(fog.Color));
    GlProgram::Set(_uniforms.fogRange, Engine::Vec3{fog.Start, fog.End, fog.Density});
}

void SceneRenderer::SetBlending(bool on) {
    if (on == _blending) return;
    _blending = on;
    on ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
}

void SceneRenderer::DrawOne(const DrawEntry& entry) {
    const GpuMesh& mesh = _meshes.Get(*entry.mesh);
    if (mesh.vertexCount == 0) return;
    GlProgram::Set(_uniforms.model, entry.model);
    GlProgram::Set(_uniforms.normalMatrix, glm::inverseTranspose(glm::mat3(entry.model)));
    GlProgram::Set(_uniforms.color, entry.color);
    GlProgram::Set(_uniforms.unlit, entry.unlit ? 1 : 0);
    GlProgram::Set(_uniforms.uvRect, entry.uvRect);
    GLuint texture = _textures.Get(entry.texture);
    GlProgram::Set(_uniforms.textured, texture != _textures.White() ? 1 : 0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(mesh.vertexArray);
    glDrawArrays(GL_TRIANGLES, 0, mesh.vertexCount);
}

}  // namespace Desktop
