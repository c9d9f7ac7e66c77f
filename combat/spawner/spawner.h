#pragma once
// A spawn point that keeps making units from a template around itself: a
// constant population (Normal), a number once (Once), waves that follow when
// the last is gone (Wave), waves on a timer (TimedWave), or waves that
// follow a gap after the last is gone (TimeSplitWave). Units come from the
// shared pool and report their removal through their SpawnAI.

#include "platform/engine/component.h"
#include "platform/engine/routine.h"
#include "presentation/localisation/object_model/prefab_ref.h"

#include <string_view>
#include <vector>

class Spawner : public Engine::Behaviour {
    ZS_COMPONENT(Spawner)
public:
    enum class SpawnModes { Normal = 0, Once = 1, Wave = 2, TimedWave = 3, TimeSplitWave = 4 };
    enum class UnitLevels { Easy = 0, Medium = 1, Hard = 2, Boss = 3 };

    UnitLevels unitLevel = UnitLevels::Easy;
    std::vector<Keelwork::Localisation::ObjectModel::PrefabRef> unitList = std::vector<Keelwork::Localisation::ObjectModel::PrefabRef>(4);
    int totalUnits = 10;
    int numberOfUnits = 0;
    int totalSpawnedUnits = 0;
    int spawnID = 0;
    bool waveSpawn = true;
    bool spawn = true;
    SpawnModes spawnType = SpawnModes::Normal;
    float waveTimer = 30;
    float lastWaveSpawnTime = 0;
    int totalWaves = 5;  // the highest wave number: waves 0..totalWaves all run
    int numWaves = 0;
    bool checkEnemyLevel = false;
    float timeBetweenSpawns = 0.5f;
    float SpawnRadius = 0;
    Engine::Color SpawnAreaColor{0, 0, 0, 0};

    void Fields(Engine::FieldVisitor& v) override;
    void Operations(Engine::OperationList& operations) override;
    void Start() override;

    void SpawnUnit();
    void RemoveUnit() { --numberOfUnits; }
    // These act only when sID is this spawner's spawnID.
    void RemoveUnit(int sID);
    void EnableSpawner(int sID);
    void DisableSpawner(int sID);
    void EnableViaTrigger();
    void StartSpawn() { EnableViaTrigger(); }
    void Reset();

    Engine::Vec3 SpawnLocation() const;
    float TimeTillWave() const;
    int WavesLeft() const { return totalWaves - numWaves; }

    static std::string_view LevelName(UnitLevels level);
    static std::string_view ModeName(SpawnModes mode);

private:
    Engine::Routine DoSpawn();
    const Engine::GameObject* Template() const;
    void ReadyUnits();
    bool WaveComplete() const { return totalSpawnedUnits / (numWaves + 1) == totalUnits; }
    bool PassedLastWave() const { return numWaves > totalWaves; }
    void StartNextWave();
};
