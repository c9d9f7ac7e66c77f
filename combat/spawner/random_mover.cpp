/*
 * Places the unit at random, then starts a timed routine that removes it through SpawnAI; without
 * that component the unit stays. OnSpawned is reached from Start and as an operation.
 */
#include "combat/spawner/random_mover.h"

#include "combat/spawner/spawn_ai.h"
#include "platform/engine/game_object.h"
#include "platform/engine/operations.h"
#include "platform/engine/random.h"
#include "platform/engine/registry.h"

ZS_REGISTER_COMPONENT(RandomMover);

void RandomMover::Operations(Engine::OperationList& operations) {
    operations.Add("OnSpawned", Engine::OperationList::Plain([this] { OnSpawned(); }));
}

void RandomMover::OnSpawned() {
    GetGameObject().GetTransform().SetPosition({Engine::Random::Range(0.0f, 10.0f), Engine::Random::Range(0.0f, 10.0f), 0});
    // A time set in the fields or drawn on an earlier spawn is above 0 and is kept.
    if (killTime <= 0) killTime = Engine::Random::Range(1.0f, 10.0f);
    StartRoutine("RemoveAfterKillTime", RemoveAfterKillTime());
}

Engine::Routine RandomMover::RemoveAfterKillTime() {
    co_await Engine::Wait::Seconds(killTime);
    if (auto* ai = GetComponent<SpawnAI>()) ai->Remove();
}
