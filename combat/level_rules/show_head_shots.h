#pragma once
// Shows the level's head-shot count each time it is enabled.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/ui.h"

class ShowHeadShots : public Engine::Behaviour {
    ZS_COMPONENT(ShowHeadShots)
public:
    Engine::Ref<Engine::Text> HeadShotCount;

    void Fields(Engine::FieldVisitor& v) override { ZS_FIELD(v, HeadShotCount); }
    void Start() override;
    void OnEnable() override { ShowCount(); }
    void ShowCount();
};
