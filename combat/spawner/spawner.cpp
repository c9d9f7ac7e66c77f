/*
 * Makes pooled units of one level in a routine, DoSpawn, that runs in one of five modes until
 * spawn turns false. SpawnUnit raises the counters, a unit's SpawnAI reports its removal through
 * RemoveUnit, and the modes read the counts to decide when to go on. In the wave modes, waveSpawn
 * means a wave is being filled and checkEnemyLevel that its units must be gone before the next.
 * Other objects drive it through named operations.
 */
#include "combat/spawner/spawner.h"

#include "combat/spawner/instance_manager.h"
#include "combat/spawner/spawn_ai.h"
#include "platform/engine/game_object.h"
#include "platform/engine/operations.h"
#include "platform/engine/random.h"
#include "platform/engine/registry.h"
#include "platform/engine/time.h"
#include "platform/log.h"

#include <algorithm>
#include <array>
#include <string>

ZS_REGISTER_COMPONENT(Spawner);

void Spawner::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, unitLevel);
    ZS_FIELD(v, unitList);
    ZS_FIELD(v, totalUnits);
    ZS_FIELD(v, numberOfUnits);
    ZS_FIELD(v, totalSpawnedUnits);
    ZS_FIELD(v, spawnID);
    ZS_FIELD(v, waveSpawn);
    ZS_FIELD(v, spawn);
    ZS_FIELD(v, spawnType);
    ZS_FIELD(v, waveTimer);
    ZS_FIELD(v, lastWaveSpawnTime);
    ZS_FIELD(v, totalWaves);
    ZS_FIELD(v, numWaves);
    ZS_FIELD(v, checkEnemyLevel);
    ZS_FIELD(v, timeBetweenSpawns);
    ZS_FIELD(v, SpawnRadius);
    ZS_FIELD(v, SpawnAreaColor);
}

void Spawner::Operations(Engine::OperationList& operations) {
    using Plain = Engine::OperationList::Plain;
    using WithText = Engine::OperationList::WithText;
    // Other objects switch a spawner by name, with its id as the text.
    auto id = [](const std::string& text) { return std::atoi(text.c_str()); };
    operations.Add("EnableViaTrigger", Plain([this] { EnableViaTrigger(); }));
    operations.Add("StartSpawn", Plain([this] { StartSpawn(); }));
    operations.Add("Reset", Plain([this] { Reset(); }));
    operations.Add("SpawnUnit", Plain([this] { SpawnUnit(); }));
    operations.Add("EnableSpawner", WithText([this, id](const std::string& text) { EnableSpawner(id(text)); }));
    operations.Add("DisableSpawner", WithText([this, id](const std::string& text) { DisableSpawner(id(text)); }));
    // Empty text removes a unit without an id check; passed through atoi it would become 0 and
    // count only for a spawner with id 0.
    operations.Add("RemoveUnit", WithText([this, id](const std::string& text) {
        if (text.empty()) RemoveUnit(); else RemoveUnit(id(text));
    }));
}

// Names are looked up by the enum's number, so their order must match the enumerators; a number
// out of range gives "Unknown".
std::string_view Spawner::LevelName(UnitLevels level) {
    static constexpr std::array<std::string_view, 4> kNames{"Easy", "Medium", "Hard", "Boss"};
    const auto index = static_cast<std::size_t>(level);
    return index < kNames.size() ? kNames[index] : "Unknown";
}

std::string_view Spawner::ModeName(SpawnModes mode) {
    static constexpr std::array<std::string_view, 5> kNames{"Normal", "Once", "Wave", "TimedWave", "TimeSplitWave"};
    const auto index = static_cast<std::size_t>(mode);
    return index < kNames.size() ? kNames[index] : "Unknown";
}

// unitList is indexed by unit level, so a list shorter than the level gives null, which callers
// must check.
const Engine::GameObject* Spawner::Template() const {
    const auto index = static_cast<std::size_t>(unitLevel);
    return index < unitList.size() ? unitList[index].Get() : nullptr;
}

void Spawner::ReadyUnits() {
    if (const Engine::GameObject* unit = Template()) InstanceManager::ReadyPreSpawn(*unit, totalUnits);
}

void Spawner::Start() {
    ReadyUnits();
    StartRoutine("DoSpawn", DoSpawn());
}

// The random point's height is dropped, so units appear at the spawner's own height, within
// SpawnRadius of it.
Engine::Vec3 Spawner::SpawnLocation() const {
    const Engine::Vec3 own = GetGameObject().GetTransform().Position();
    Engine::Vec3 location = own + Engine::Random::InsideUnitSphere() * SpawnRadius;
    location.y = own.y;
    return location;
}

// Gives 0 when no wave is left, while a split wave is being filled, or while units are still
// counted. Otherwise, with the last wave stamped at 100, a waveTimer of 30 and the clock at 112,
// it gives 18.
float Spawner::TimeTillWave() const {
    if (numWaves >= totalWaves || (spawnType == SpawnModes::TimeSplitWave && waveSpawn) || numberOfUnits > 0) return 0;
    const auto left = static_cast<float>(lastWaveSpawnTime + waveTimer - Engine::Time::Now());
    return std::max(0.0f, left);
}

void Spawner::SpawnUnit() {
    const Engine::GameObject* unit = Template();
    if (!unit) {
        Engine::Log::Error("Error trying to spawn unit of level {} on spawner {} - No unit set", LevelName(unitLevel), spawnID);
        // Ends DoSpawn's loop, which would otherwise log the same error on each pass.
        spawn = false;
        return;
    }
    Engine::GameObject* instance = InstanceManager::Spawn(*unit, SpawnLocation(), glm::identity<Engine::Quat>());
    // The owner is set on each spawn, since a reused unit may still hold an earlier one.
    if (auto* ai = instance ? instance->GetComponent<SpawnAI>() : nullptr) ai->SetOwner(this);
    ++numberOfUnits;
    ++totalSpawnedUnits;
}

void Spawner::StartNextWave() {
    ++numWaves;
    numberOfUnits = 0;
    lastWaveSpawnTime = static_cast<float>(Engine::Time::Now());
}

// A pass spawns at most one unit, and the settings are read afresh each time, so a change of mode
// takes effect on the next pass.
Engine::Routine Spawner::DoSpawn() {
    while (spawn) {
        switch (spawnType) {
            case SpawnModes::Normal:
                // Counts the units now out, so losses are made up: with totalUnits 5 and two
                // removed, two more follow.
                if (numberOfUnits < totalUnits) {
                    co_await Engine::Wait::Seconds(timeBetweenSpawns);
                    SpawnUnit();
                }
                break;
            case SpawnModes::Once:
                // Counts the units ever made, which removals do not lower, so the mode ends after
                // totalUnits spawns until Reset clears the count.
                if (totalSpawnedUnits < totalUnits) {
                    co_await Engine::Wait::Seconds(timeBetweenSpawns);
                    SpawnUnit();
                } else {
                    spawn = false;
                }
                break;
            case SpawnModes::Wave:
                if (PassedLastWave()) {
                    spawn = false;
                    break;
                }
                if (waveSpawn) {
                    co_await Engine::Wait::Seconds(timeBetweenSpawns);
                    SpawnUnit();
                    checkEnemyLevel = true;
                    if (WaveComplete()) waveSpawn = false;
                }
                // The next wave opens only when the last unit of this one has gone, with no pause
                // besides timeBetweenSpawns.
                if (checkEnemyLevel && numberOfUnits <= 0) {
                    checkEnemyLevel = false;
                    waveSpawn = true;
                    numberOfUnits = 0;
                    ++numWaves;
                }
                break;
            case SpawnModes::TimedWave:
                if (PassedLastWave()) {
                    spawn = false;
                } else if (waveSpawn) {
                    co_await Engine::Wait::Seconds(timeBetweenSpawns);
                    SpawnUnit();
                    if (WaveComplete()) waveSpawn = false;
                } else {
                    // The next wave comes by the clock, whether or not units remain. Though
                    // waveSpawn is already true, the routine sleeps for waveTimer first, and
                    // TimeTillWave counts that wait down.
                    waveSpawn = true;
                    StartNextWave();  // survivors are no longer counted
                    co_await Engine::Wait::Seconds(waveTimer);
                }
                break;
            case SpawnModes::TimeSplitWave:
                if (PassedLastWave()) {
                    spawn = false;
                } else if (waveSpawn) {
                    co_await Engine::Wait::Seconds(timeBetweenSpawns);
                    SpawnUnit();
                    if (WaveComplete()) {
                        waveSpawn = false;
                        checkEnemyLevel = true;
                    }
                } else if (checkEnemyLevel && numberOfUnits <= 0) {
                    // The timer starts only once the wave is cleared. waveSpawn is raised after
                    // the wait because TimeTillWave would report 0 in this mode if it were set
                    // earlier.
                    StartNextWave();
                    checkEnemyLevel = false;
                    co_await Engine::Wait::Seconds(waveTimer);
                    waveSpawn = true;
                }
                break;
            default:
                spawn = false;
                break;
        }
        // Gives the frame back on each pass; without it, a pass with nothing to spawn would loop
        // forever inside one frame.
        if (spawn) co_await Engine::Wait::EndOfFrame();
    }
}

void Spawner::RemoveUnit(int sID) {
    if (sID == spawnID) RemoveUnit();
}

void Spawner::EnableSpawner(int sID) {
    if (sID != spawnID) return;
    spawn = true;
    ReadyUnits();
    StartRoutine("DoSpawn", DoSpawn());
}

void Spawner::DisableSpawner(int sID) {
    if (sID != spawnID) return;
    spawn = false;
    // Clearing spawn is not enough: a routine already waiting between spawns would still make one
    // more unit when it woke.
    StopRoutine("DoSpawn");
}

// Unlike EnableSpawner, this checks no id and does not ready the pool again.
void Spawner::EnableViaTrigger() {
    spawn = true;
    StartRoutine("DoSpawn", DoSpawn());
}

// Does not start the routine or touch numberOfUnits, so units still out keep counting. With
// waveSpawn off and checkEnemyLevel on, Wave and TimeSplitWave wait for those to go and then raise
// numWaves from 0 to 1.
void Spawner::Reset() {
    waveSpawn = false;
    numWaves = 0;
    checkEnemyLevel = true;
    totalSpawnedUnits = 0;
    lastWaveSpawnTime = static_cast<float>(Engine::Time::Now());
}
