#pragma once
// KitRemoveBody: removes a dead body. While enabled it waits bodyStayTime
// scaled seconds, then the body stops colliding and sinks sinkDepth metres
// into the floor over sinkSeconds, and the object is destroyed. Disabling
// it stops and restarts the wait.

#include "platform/engine/component.h"

namespace Kit {

class KitRemoveBody final : public Engine::Behaviour {
    ZS_COMPONENT(KitRemoveBody)
public:
    float bodyStayTime = 15;
    float sinkSeconds = 2;
    float sinkDepth = 1.5f;

    void Fields(Engine::FieldVisitor& v) override;
    void OnEnable() override { _elapsed = 0; _sinking = false; }
    void Update() override;

    bool Sinking() const { return _sinking; }

private:
    void BeginSinking();
    float _elapsed = 0;
    bool _sinking = false;
};

}  // namespace Kit
