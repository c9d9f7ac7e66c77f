#pragma once
// How a theme's levels look: the surfaces, the light and the props. A theme
// is a template (Levels/Themes/Street) carrying this component, so a
// designer tunes a theme in data.

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/render/fog.h"
#include "platform/ui/assets.h"
#include "presentation/localisation/object_model/prefab_ref.h"

#include <vector>

class LevelTheme : public Engine::Behaviour {
    ZS_COMPONENT(LevelTheme)
public:
    Engine::TextureRef FloorTexture;
    Engine::TextureRef WallTexture;
    Engine::TextureRef CoverTexture;
    Engine::TextureRef CrateTexture;
    Engine::Color FloorColor{1, 1, 1, 1};
    Engine::Color WallColor{1, 1, 1, 1};
    Engine::Color CoverColor{1, 1, 1, 1};
    float TextureSize = 4;  // metres one texture repeat covers
    float WallHeight = 3.5f;
    float CoverHeight = 1.1f;
    float CrateHeight = 1.2f;
    // The sky is also the haze: far walls fade into it rather than stand
    // out against it.
    Engine::Color SkyColor{0.35f, 0.38f, 0.42f, 1};
    Engine::FogMode FogMode = Engine::FogMode::None;
    float FogStart = 10;  // metres, for linear fog
    float FogEnd = 60;
    float FogDensity = 0.03f;  // for exponential fog
    // What lights the sides the sun does not reach.
    Engine::Color AmbientColor{0.4f, 0.4f, 0.45f, 1};
    Engine::Color SunColor{1, 0.95f, 0.85f, 1};
    float SunIntensity = 1;
    Engine::Vec3 SunRotation{50, -30, 0};
    Engine::Color LampColor{1, 0.85f, 0.55f, 1};
    Engine::Color BarrelColor{0.55f, 0.2f, 0.12f, 1};
    std::vector<Engine::Color> CarColors;
    // Who comes: zombie templates by type; each wave brings the level's
    // "TotalZombies" spread over them, at most its "MaxZombies" at once.
    std::vector<Keelwork::Localisation::ObjectModel::PrefabRef> ZombieTypes;
    int Waves = 2;
    // Living zombies in the escape zone that make the level start over.
    int EscapeLimit = 3;

    void Fields(Engine::FieldVisitor& v) override;
    // The fog a camera in this theme sees, in the sky's colour; a linear fog
    // that ends before it starts is refused with a warning (no fog).
    Engine::FogSettings Fog() const;
};
