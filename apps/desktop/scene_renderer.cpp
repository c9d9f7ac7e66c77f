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
out vec3 vWorld;
out vec4 vColor;
out vec2 vUv;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vColor = aColor;
    vUv = aUv;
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

Engine::Vec3 Rgb(const Engine::Color& c, float scale = 1) { return Engine::Vec3{c.r, c.g, c.b} * scale; }

}  // namespace

bool SceneRenderer::Init(std::string& error) {
    if (!_program.Build(kVertexShader, kFragmentShader, error)) return false;
    _program.Use();
    _program.Set("uTexture", 0);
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
    for (const CameraView& view : views) DrawView(view);
    glBindVertexArray(0);
    glViewport(0, 0, width, height);
    _meshes.EndFrame();
}

void SceneRenderer::SetLight() {
    _program.Set("uAmbient", Rgb(Engine::Rendering::AmbientLight()));
    if (Engine::Light* light = Engine::Rendering::MainLight()) {
        _program.Set("uLightDirection", light->Direction());
        _program.Set("uLightColor", Rgb(light->Color, light->Intensity));
    } else {
        _program.Set("uLightColor", Engine::Vec3{0});
    }
}

void SceneRenderer::DrawView(const CameraView& view) {
    glViewport(view.x, view.y, view.width, view.height);
    glScissor(view.x, view.y, view.width, view.height);
    glEnable(GL_SCISSOR_TEST);  // a camera clears its own rectangle only
    glClearColor(view.background.r, view.background.g, view.background.b, 1);
    glClear((view.clearColor ? GL_COLOR_BUFFER_BIT : 0) | (view.clearDepth ? GL_DEPTH_BUFFER_BIT : 0));
    glDisable(GL_SCISSOR_TEST);
    _program.Set("uViewProjection", view.projection * view.view);
    _program.Set("uEye", view.position);
    glActiveTexture(GL_TEXTURE0);
    DrawPasses passes = SplitPasses(view);
    for (Engine::MeshRenderer* renderer : passes.opaque) DrawOne(*renderer);
    // See-through shapes go last, farthest first, and leave the depth alone
    // so they never hide what stands behind them.
    glDepthMask(GL_FALSE);
    for (Engine::MeshRenderer* renderer : passes.transparent) DrawOne(*renderer);
    glDepthMask(GL_TRUE);
}

SceneRenderer::DrawPasses SceneRenderer::SplitPasses(const CameraView& view) {
    DrawPasses passes;
    for (Engine::MeshRenderer* renderer : Engine::Rendering::Renderers()) {
        if (!(view.cullingMask & (1u << renderer->GetGameObject().Layer()))) continue;
        (renderer->Color.a < 1 ? passes.transparent : passes.opaque).push_back(renderer);
    }
    auto distance = [&](Engine::MeshRenderer* r) { return glm::distance(r->GetTransform().Position(), view.position); };
    std::stable_sort(passes.transparent.begin(), passes.transparent.end(), [&](auto* a, auto* b) {
        int layerA = a->SortingLayerValue(), layerB = b->SortingLayerValue();
        if (layerA != layerB) return layerA < layerB;
        if (a->SortingOrder != b->SortingOrder) return a->SortingOrder < b->SortingOrder;
        return distance(a) > distance(b);
    });
    return passes;
}

void SceneRenderer::DrawOne(Engine::MeshRenderer& renderer) {
    const GpuMesh& mesh = _meshes.Get(renderer.GetMesh());
    if (mesh.indexCount == 0) return;
    _program.Set("uModel", renderer.GetTransform().LocalToWorldMatrix());
    _program.Set("uColor", renderer.Color);
    _program.Set("uUnlit", renderer.Unlit ? 1 : 0);
    glBindTexture(GL_TEXTURE_2D, _textures.Get(renderer.Texture.Get()));
    glBindVertexArray(mesh.vertexArray);
    glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
}

}  // namespace Desktop
