#include "apps/desktop/scene_renderer.h"

#include "apps/desktop/texture_cache.h"
#include "platform/engine/game_object.h"
#include "platform/render.h"

#include <algorithm>

namespace Desktop {
namespace {

const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec4 uUvRect;
out vec3 vWorld;
out vec4 vColor;
out vec2 vUv;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vColor = aColor;
    vUv = uUvRect.xy + aUv * uUvRect.zw;
    gl_Position = uViewProjection * world;
}
)";

// Flat shading: the face normal comes from the screen-space slope of the
// world position, turned towards the eye.
const char* kFragmentShader = R"(#version 330 core
in vec3 vWorld;
in vec4 vColor;
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform int uUnlit;
uniform vec3 uEye;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;
void main() {
    // Texture rows are stored top first, while v counts up from the bottom.
    vec4 base = uColor * vColor * texture(uTexture, vec2(vUv.x, 1.0 - vUv.y));
    if (uUnlit != 0) {
        fragColor = base;
        return;
    }
    vec3 normal = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
    if (dot(normal, uEye - vWorld) < 0.0) normal = -normal;
    float diffuse = max(dot(normal, -uLightDirection), 0.0);
    fragColor = vec4(base.rgb * (uAmbient + uLightColor * diffuse), base.a);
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
    _uniforms = {_program.Uniform("uModel"),     _program.Uniform("uViewProjection"), _program.Uniform("uUvRect"),
                 _program.Uniform("uColor"),     _program.Uniform("uTexture"),        _program.Uniform("uUnlit"),
                 _program.Uniform("uEye"),       _program.Uniform("uLightDirection"), _program.Uniform("uLightColor"),
                 _program.Uniform("uAmbient")};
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
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    _program.Use();
    SetLight();
    SceneSources sources = SceneSources::Find();
    for (const CameraView& view : views) DrawView(view, sources);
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

void SceneRenderer::DrawView(const CameraView& view, const SceneSources& sources) {
    glViewport(view.x, view.y, view.width, view.height);
    glScissor(view.x, view.y, view.width, view.height);
    glEnable(GL_SCISSOR_TEST);  // a camera clears its own rectangle only
    glClearColor(view.background.r, view.background.g, view.background.b, 1);
    glClear((view.clearColor ? GL_COLOR_BUFFER_BIT : 0) | (view.clearDepth ? GL_DEPTH_BUFFER_BIT : 0));
    glDisable(GL_SCISSOR_TEST);
    GlProgram::Set(_uniforms.viewProjection, view.projection * view.view);
    GlProgram::Set(_uniforms.eye, view.position);
    glActiveTexture(GL_TEXTURE0);
    CollectDraws(view, *_spriteQuad, sources, _draws);
    for (const DrawEntry& entry : _draws.opaque) DrawOne(entry);
    // See-through shapes go last, farthest first, and leave the depth alone
    // so they never hide what stands behind them.
    glDepthMask(GL_FALSE);
    for (const DrawEntry& entry : _draws.transparent) DrawOne(entry);
    glDepthMask(GL_TRUE);
}

void SceneRenderer::DrawOne(const DrawEntry& entry) {
    const GpuMesh& mesh = _meshes.Get(*entry.mesh);
    if (mesh.indexCount == 0) return;
    GlProgram::Set(_uniforms.model, entry.model);
    GlProgram::Set(_uniforms.color, entry.color);
    GlProgram::Set(_uniforms.unlit, entry.unlit ? 1 : 0);
    GlProgram::Set(_uniforms.uvRect, entry.uvRect);
    glBindTexture(GL_TEXTURE_2D, _textures.Get(entry.texture));
    glBindVertexArray(mesh.vertexArray);
    glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
}

}  // namespace Desktop
