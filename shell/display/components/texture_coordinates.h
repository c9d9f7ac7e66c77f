#pragma once
// Components that show part of a texture on a quad or on each face of a
// cube (a sheet of tiles, a crate with its own picture per side), by
// setting the renderer's mesh texture coordinates when created.

#include "platform/engine/component.h"
#include "platform/geometry.h"

namespace Keelwork::Display::Components {

// The rectangle (x, y, width, height) of texture coordinates on the quad.
class SetQuadUvs : public Engine::Behaviour {
    ZS_COMPONENT(SetQuadUvs)
public:
    Engine::Rect Uvs;

    void Fields(Engine::FieldVisitor& v) override { ZS_FIELD(v, Uvs); }
    void Awake() override { SetUVs(Uvs); }
    void SetUVs(const Engine::Rect& uvs);
};

// A rectangle per face; (x, y) is its top-left corner and it reaches down
// by its height. AllSameAsFront copies the front one to every face.
class SetCubeUvs : public Engine::Behaviour {
    ZS_COMPONENT(SetCubeUvs)
public:
    bool AllSameAsFront = false;
    Engine::Rect UvsFront;
    Engine::Rect UvsBack;
    Engine::Rect UvsLeft;
    Engine::Rect UvsRight;
    Engine::Rect UvsTop;
    Engine::Rect UvsBottom;

    void Fields(Engine::FieldVisitor& v) override;
    void Awake() override { SetUVs(); }
    void SetUVs();
};

}  // namespace Keelwork::Display::Components
