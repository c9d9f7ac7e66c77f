#pragma once
// The base of components whose one action runs at a chosen moment of their
// life: when created, each time enabled, once at the first update, every
// frame, or every RunFrequency seconds from the first update on.

#include "platform/engine/component.h"
#include "platform/engine/routine.h"

namespace Keelwork::GameObjects::Components::AbstractClasses {

class RunOnState : public Engine::Behaviour {
public:
    enum class RunType { OnAwake = 0, OnEnable = 1, OnStart = 2, OnUpdate = 3, Periodically = 100 };

    RunType Run = RunType::OnAwake;
    float RunFrequency = 1;  // seconds, for Periodically

    void Fields(Engine::FieldVisitor& v) override {
        ZS_FIELD(v, Run);
        ZS_FIELD(v, RunFrequency);
    }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    // The action.
    virtual void RunMethod() = 0;

private:
    Engine::Routine RunPeriodically();
};

}  // namespace Keelwork::GameObjects::Components::AbstractClasses
