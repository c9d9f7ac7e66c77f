#include "combat/level_map/level_theme.h"

#include "platform/engine/registry.h"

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
