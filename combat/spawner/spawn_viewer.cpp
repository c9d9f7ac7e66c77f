/*
 * Draws the state of the Spawner on the same object and restarts it in another mode at the press
 * of a button. Without a Spawner it draws nothing.
 */
#include "combat/spawner/spawn_viewer.h"

#include "combat/spawner/spawner.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/gui.h"

#include <fmt/format.h>

ZS_REGISTER_COMPONENT(SpawnViewer);

void SpawnViewer::Start() { _spawner = GetComponent<Spawner>(); }

void SpawnViewer::OnGUI() {
    if (!_spawner) return;
    Spawner& spawner = *_spawner;
    Engine::GUI::Label({10, 10, 400, 20}, fmt::format("Current unit level: {}", Spawner::LevelName(spawner.unitLevel)));
    Engine::GUI::Label({10, 30, 400, 20}, fmt::format("Current mode: {}", Spawner::ModeName(spawner.spawnType)));
    // In TimeSplitWave the line is shown even at 0.0; in TimedWave it disappears once the time is
    // 0.
    const bool timed = spawner.spawnType == Spawner::SpawnModes::TimeSplitWave ||
                       (spawner.spawnType == Spawner::SpawnModes::TimedWave && spawner.TimeTillWave() != 0);
    if (timed) Engine::GUI::Label({10, 50, 400, 20}, fmt::format("Time till next wave: {:.1f}", spawner.TimeTillWave()));

    // Each button sets a unit level along with the mode, so unitList needs an entry for that level
    // or nothing can be spawned.
    struct Choice {
        const char* label;
        Spawner::SpawnModes mode;
        Spawner::UnitLevels level;
    };
    static constexpr Choice kChoices[] = {
        {"Change Mode: Normal", Spawner::SpawnModes::Normal, Spawner::UnitLevels::Easy},
        {"Change Mode: Once", Spawner::SpawnModes::Once, Spawner::UnitLevels::Medium},
        {"Change Mode: Wave", Spawner::SpawnModes::Wave, Spawner::UnitLevels::Hard},
        {"Change Mode: TimedWave", Spawner::SpawnModes::TimedWave, Spawner::UnitLevels::Boss},
        {"Change Mode: TimeSplitWave", Spawner::SpawnModes::TimeSplitWave, Spawner::UnitLevels::Easy},
    };
    float y = 80;
    for (const Choice& choice : kChoices) {
        if (Engine::GUI::Button({10, y, 220, 28}, choice.label)) {
            // Mode and level are set before the routine starts, since it reads them at once. Reset
            // also comes first: with the old total still standing, Once would stop without
            // spawning a unit.
            spawner.spawnType = choice.mode;
            spawner.unitLevel = choice.level;
            spawner.Reset();
            spawner.EnableViaTrigger();
        }
        // Buttons 28 high, set 34 apart, leave gaps of 6: they start at 80, 114, 148, 182 and 216.
        y += 34;
    }
}
