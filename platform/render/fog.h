#pragma once
// Distance fog, as one camera sees it: what lies farther from the camera
// fades into the fog's colour. Give the camera's clear colour the same
// colour, so far walls melt into the sky rather than stand out against it.

#include "platform/engine/fields.h"
#include "platform/engine/math.h"

namespace Engine {

enum class FogMode {
    None = 0,         // no fog: the picture is as without this setting
    Linear = 1,       // clear up to Start metres, all fog from End on
    Exponential = 2,  // the part that is fog: 1 − e^(−Density × distance)
};

struct FogSettings {
    FogMode Mode = FogMode::None;
    Engine::Color Color{0.5f, 0.5f, 0.5f, 1};
    float Start = 10;
    float End = 60;
    float Density = 0.03f;

    void Fields(FieldVisitor& v) {
        ZS_FIELD(v, Mode);
        ZS_FIELD(v, Color);
        ZS_FIELD(v, Start);
        ZS_FIELD(v, End);
        ZS_FIELD(v, Density);
    }
};

}  // namespace Engine
