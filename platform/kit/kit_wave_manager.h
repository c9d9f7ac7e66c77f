#pragma once
// KitWaveManager: sends NPCs in waves. Each KitWave lists, per NPC type
// (an index into npcTypes), how many it sends (spawnCounts) and how many of
// them may be alive at once (loads). A wave is over when all its NPCs were
// sent and none is left alive; the next one follows after a rest, and with
// continuousWaves the last wave is followed by the first again.
//
//   [the opening NPC] → warm-up (warmUpTime) → wave 1: its text, then NPCs while under the loads
//   → all killed: "cleared" text, rest (timeBetweenWaves) → wave 2 … → done
//
// NPCs come from spawnPoints (none: the manager's own position), chosen at
// random among those the player cannot see when there are any. With an
// openingPoint, the first wave's first NPC comes from there at once, seen or
// not, before the warm-up, so a level can open on its threat. Pausing stops
// new NPCs; those alive carry on. The wave text shows on the HUD for
// textSeconds, from the localisation table ("Kit.WaveStart", "Kit.WaveCleared"
// and "Kit.WavesDone", with the wave number as {0}). The level rules find
// every manager in the scene and size its waves.

#include "platform/engine/component.h"
#include "platform/engine/fields.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/kit/kit_npc_spawner.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Kit {

class KitNpc;

struct KitWave {
    std::vector<int> spawnCounts;  // per NPC type: sent in this wave
    std::vector<int> loads;        // per NPC type: alive at once, at most
    void Fields(Engine::FieldVisitor& v);
};

class KitWaveManager final : public Engine::Behaviour {
    ZS_COMPONENT(KitWaveManager)
public:
    enum class StateType { WarmingUp, Sending, Resting, Done };

    std::vector<Engine::Ref<Engine::GameObject>> npcTypes;  // originals, by type index
    std::vector<KitWave> waves;
    std::vector<Engine::Ref<Engine::GameObject>> spawnPoints;
    Engine::Ref<Engine::GameObject> openingPoint;
    float warmUpTime = 5;
    float timeBetweenWaves = 8;
    float spawnInterval = 1;  // scaled seconds between two NPCs
    bool continuousWaves = false;
    float textSeconds = 3;
    // Spawn points within this distance of the player count as seen if nothing blocks the view.
    float sightRange = 60;

    void Fields(Engine::FieldVisitor& v) override;
    void Operations(Engine::OperationList& list) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnGUI() override;

    void PauseSpawning(bool pause) { _paused = pause; }
    bool SpawningPaused() const { return _paused; }

    StateType State() const { return _state; }
    int CurrentWave() const { return _wave; }  // 0-based
    int KillsThisWave() const { return _killsThisWave; }
    int TotalKills() const { return _totalKills; }
    int AliveCount() const;
    int SentThisWave(int type) const;
    // What the HUD shows now; empty when nothing.
    const std::string& WaveText() const;

private:
    Engine::Routine RunWaves();
    Engine::Routine SendWave(int index);
    void BeginCount();
    void SendOpening();
    bool SendOne(const KitWave& wave);
    int Load(const KitWave& wave, std::size_t type) const;
    Engine::GameObject* ChooseSpawnPoint();
    bool SeenByPlayer(const Engine::GameObject& point) const;
    void ShowText(const char* key);
    void Killed(KitNpc& npc, int type);

    Engine::Ref<KitNpcSpawner> _spawner;
    StateType _state = StateType::WarmingUp;
    int _wave = 0;
    int _begun = 0;  // waves begun, for the texts' numbers
    bool _paused = false;
    std::vector<int> _sent;  // this wave, per type
    int _killsThisWave = 0;
    int _totalKills = 0;
    std::string _text;
    double _textUntil = -1;
    bool _opened = false;  // the first NPC has been sent
    std::vector<Engine::GameObject*> _candidates;  // kept between spawns, so choosing does not allocate
};

}  // namespace Kit
