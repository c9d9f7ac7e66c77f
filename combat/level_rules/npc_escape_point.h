#pragma once
// A zone zombies must not reach: when as many living zombies as NPCMaxCount
// have entered it, the level starts over (no game-over screen).

#include "combat/zombies/ai.h"
#include "platform/engine/component.h"

#include <vector>

class NPCEscapePoint : public Engine::Behaviour {
    ZS_COMPONENT(NPCEscapePoint)
public:
    int NPCMaxCount = 0;
    std::vector<Engine::Ref<AI>> EscapedNPCs;

    void Fields(Engine::FieldVisitor& v) override { ZS_FIELD(v, NPCMaxCount); }
    void OnTriggerEnter(Engine::Collider& other) override;
    void SetNPCCount(int count);
};
