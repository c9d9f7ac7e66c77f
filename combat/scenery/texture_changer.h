#pragma once
// Gives a piece of scenery one of several looks: a random texture from the
// list on `body`'s renderer at its first update and whenever it is enabled.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/ui/assets.h"

#include <vector>

class TextureChanger : public Engine::Behaviour {
    ZS_COMPONENT(TextureChanger)
public:
    std::vector<Engine::TextureRef> Textures;
    Engine::Ref<Engine::GameObject> body;

    void Fields(Engine::FieldVisitor& v) override;
    void OnEnable() override { ChangeTexture(); }
    void Start() override { ChangeTexture(); }

private:
    void ChangeTexture();
};
