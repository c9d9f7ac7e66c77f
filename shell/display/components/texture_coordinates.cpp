#include "shell/display/components/texture_coordinates.h"

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/log.h"
#include "platform/render.h"

#include <array>
#include <vector>

namespace Keelwork::Display::Components {

ZS_REGISTER_COMPONENT(SetQuadUvs);
ZS_REGISTER_COMPONENT(SetCubeUvs);

namespace {

// The mesh's texture coordinates when it has `vertices` of them; none (and
// a warning naming the component) when there is no mesh of that size.
Engine::MeshRenderer* MeshOfSize(Engine::Component& component, std::size_t vertices, std::string_view what) {
    auto* renderer = component.GetComponent<Engine::MeshRenderer>();
    if (!renderer || renderer->GetMesh().Vertices().size() != vertices) {
        Engine::Log::Warning("{} on '{}' needs a mesh renderer with a {} of {} vertices", component.TypeName(),
                             component.GetGameObject().Name(), what, vertices);
        return nullptr;
    }
    return renderer;
}

}  // namespace

void SetQuadUvs::SetUVs(const Engine::Rect& uvs) {
    Uvs = uvs;
    Engine::MeshRenderer* renderer = MeshOfSize(*this, 4, "quad");
    if (!renderer) return;
    std::vector<Engine::Vec2> uv = renderer->GetMesh().Uv();
    uv.resize(4);
    uv[0] = {uvs.x, uvs.y};
    uv[1] = {uvs.x + uvs.width, uvs.y + uvs.height};
    uv[2] = {uvs.x + uvs.width, uvs.y};
    uv[3] = {uvs.x, uvs.y + uvs.height};
    renderer->GetMesh().SetUv(std::move(uv));
}

void SetCubeUvs::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, AllSameAsFront);
    ZS_FIELD(v, UvsFront);
    ZS_FIELD(v, UvsBack);
    ZS_FIELD(v, UvsLeft);
    ZS_FIELD(v, UvsRight);
    ZS_FIELD(v, UvsTop);
    ZS_FIELD(v, UvsBottom);
}

void SetCubeUvs::SetUVs() {
    if (AllSameAsFront) UvsBack = UvsLeft = UvsRight = UvsTop = UvsBottom = UvsFront;
    Engine::MeshRenderer* renderer = MeshOfSize(*this, 24, "cube");
    if (!renderer) return;
    // Per face, the vertices that take the rectangle's corners A (x, y),
    // B (x + w, y), C (x, y - h) and D (x + w, y - h).
    struct Face {
        const Engine::Rect& rect;
        std::array<int, 4> corners;
    };
    const Face faces[] = {
        {UvsFront, {2, 3, 0, 1}},   {UvsBack, {6, 7, 10, 11}},   {UvsLeft, {19, 17, 16, 18}},
        {UvsRight, {23, 21, 20, 22}}, {UvsTop, {4, 5, 8, 9}},    {UvsBottom, {15, 13, 12, 14}},
    };
    std::vector<Engine::Vec2> uv = renderer->GetMesh().Uv();
    uv.resize(24);
    for (const Face& face : faces) {
        const Engine::Rect& r = face.rect;
        uv[face.corners[0]] = {r.x, r.y};
        uv[face.corners[1]] = {r.x + r.width, r.y};
        uv[face.corners[2]] = {r.x, r.y - r.height};
        uv[face.corners[3]] = {r.x + r.width, r.y - r.height};
    }
    renderer->GetMesh().SetUv(std::move(uv));
}

}  // namespace Keelwork::Display::Components
