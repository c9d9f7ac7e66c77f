#pragma once
// On a spawned unit: tells its spawner when it goes, and hands itself back
// to the pool.

#include "platform/engine/component.h"

class Spawner;

class SpawnAI : public Engine::Behaviour {
    ZS_COMPONENT(SpawnAI)
public:
    Engine::Ref<Spawner> mOwner;

    void Fields(Engine::FieldVisitor& v) override { ZS_FIELD(v, mOwner); }
    void Operations(Engine::OperationList& operations) override;
    void SetOwner(Spawner* owner);
    void Remove();
};
