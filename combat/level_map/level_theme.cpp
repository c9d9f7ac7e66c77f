/*
 * Exposes the theme's settings as data fields and turns the fog ones into settings a camera can
 * use, falling back to no fog when they do not fit the chosen mode.
 */
#include "combat/level_map/level_theme.h"

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/log.h"

ZS_REGISTER_COMPONENT(LevelTheme);

void LevelTheme::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, FloorTexture);
    ZS_FIELD(v, WallTexture);
    ZS_FIELD(v, CoverTexture);
    ZS_FIELD(v, CrateTexture);
    ZS_FIELD(v, FloorColor);
    ZS_FIELD(v, WallColor);
    ZS_FIELD(v, CoverColor);
    ZS_FIELD(v, TextureSize);
    ZS_FIELD(v, WallHeight);
    ZS_FIELD(v, CoverHeight);
    ZS_FIELD(v, CrateHeight);
    ZS_FIELD(v, SkyColor);
    ZS_FIELD(v, FogMode);
    ZS_FIELD(v, FogStart);
    ZS_FIELD(v, FogEnd);
    ZS_FIELD(v, FogDensity);
    ZS_FIELD(v, AmbientColor);
    ZS_FIELD(v, SunColor);
    ZS_FIELD(v, SunIntensity);
    ZS_FIELD(v, SunRotation);
    ZS_FIELD(v, LampColor);
    ZS_FIELD(v, BarrelColor);
    ZS_FIELD(v, CarColors);
    ZS_FIELD(v, ZombieTypes);
    ZS_FIELD(v, Waves);
    ZS_FIELD(v, EscapeLimit);
}

Engine::FogSettings LevelTheme::Fog() const {
    Engine::FogSettings fog{FogMode, SkyColor, FogStart, FogEnd, FogDensity};
    // The comparisons are negated as a whole so that a NaN in start or end also counts as
    // backwards. Start 10 with end 60 passes; 60 with 60 does not.
    const bool linearBackwards = FogMode == Engine::FogMode::Linear && !(FogEnd > FogStart && FogStart >= 0);
    // The mode is a data field and may hold a number outside the enum; this test relies on None
    // being the lowest mode and Exponential the highest.
    const bool known = FogMode >= Engine::FogMode::None && FogMode <= Engine::FogMode::Exponential;
    if (linearBackwards || !known || (FogMode == Engine::FogMode::Exponential && !(FogDensity > 0))) {
        Engine::Log::Warning("Level theme {}: fog mode {} with start {}, end {}, density {} makes no sense; no fog",
                             GetGameObject().Name(), static_cast<int>(FogMode), FogStart, FogEnd, FogDensity);
        fog.Mode = Engine::FogMode::None;
    }
    return fog;
}
