#pragma once
// A test unit for spawners: appears at a random point and removes itself
// after a while (the same while on every spawn).

#include "platform/engine/component.h"
#include "platform/engine/routine.h"

class RandomMover : public Engine::Behaviour {
    ZS_COMPONENT(RandomMover)
public:
    float killTime = 0;  // seconds; drawn at the first spawn, then kept

    void Fields(Engine::FieldVisitor& v) override { ZS_FIELD(v, killTime); }
    void Operations(Engine::OperationList& operations) override;
    void Start() override { OnSpawned(); }

private:
    void OnSpawned();
    Engine::Routine RemoveAfterKillTime();
};
