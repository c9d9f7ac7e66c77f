/*
 * Draws a texture at random without excluding the current one, so a change may show the same look
 * again.
 */
#include "combat/scenery/texture_changer.h"

#include "platform/engine/random.h"
#include "platform/engine/registry.h"
#include "platform/render.h"

ZS_REGISTER_COMPONENT(TextureChanger);

void TextureChanger::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, Textures);
    ZS_FIELD(v, body);
}

void TextureChanger::ChangeTexture() {
    Engine::GameObject* target = body.Get();
    auto* renderer = target ? target->GetComponent<Engine::MeshRenderer>() : nullptr;
    if (!renderer || Textures.empty()) return;
    // This relies on the integer Range leaving out its upper bound, or the index could pass the
    // last texture.
    renderer->Texture = Textures[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(Textures.size())))];
}
