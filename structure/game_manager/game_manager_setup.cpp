// Set-up steps that build the item collections: players, worlds with their
// level ranges, levels and characters.

#include "structure/game_manager/game_manager.h"

#include "platform/log.h"

namespace Keelwork::GameStructure {
namespace {

using SetupMode = GameManager::GameItemSetupMode;
using UnlockMode = GameManager::UnlockModeType;

// Shared by the path without worlds and the path with them, so both report the unsupported mode in
// the same words.
constexpr std::string_view kLevelSpecifiedError =
    "Level 'Specified' setup mode is not currently implemented. Use one of the other modes for now.";

// Fills a collection with items first..last as its setup mode says.
template <class Collection>
void LoadByMode(Collection& items, SetupMode mode, int first, int last, int coinsToUnlock, UnlockMode unlockMode,
                std::string_view specifiedError) {
    // Only Automatic and FromResources touch the collection. Specified logs the caller's text and
    // None does nothing, so in both cases the items stay as they were.
    switch (mode) {
        // The unlock mode is split into two flags, completion and coins, of which at most one is
        // true. Custom sets neither, although coinsToUnlock is still passed along.
        case SetupMode::Automatic:
            items.LoadAutomatic(first, last, coinsToUnlock, unlockMode == UnlockMode::Completion,
                                unlockMode == UnlockMode::Coins);
            break;
        // The coin price and unlock mode given by the caller are not used here; -1 is passed in
        // place of the price.
        case SetupMode::FromResources: items.Load(first, last, -1, false); break;
        case SetupMode::Specified: Engine::Log::Error(specifiedError); break;
        case SetupMode::None: break;
    }
}

// An obsolete switch, when set, stands for loading its kind from resources.
void ReplaceObsolete(bool obsoleteSwitch, SetupMode& mode, std::string_view warning) {
    // The mode is changed only when the switch is set, and then whatever mode was chosen before is
    // overwritten. The switch itself keeps its value, so calling this again warns again.
    if (!obsoleteSwitch) return;
    Engine::Log::Warning(warning);
    mode = SetupMode::FromResources;
}

}  // namespace

void GameManager::SetupPlayers() {
    // Every player is an object with its own keys: a mistyped count would
    // stall the start for seconds and fill memory.
    if (PlayerCount > kMaxPlayerCount) {
        Engine::Log::Error("GameManager: PlayerCount {} is more than the game supports; using {}", PlayerCount,
                           kMaxPlayerCount);
        // The reduced count is written back to the property, so later readers of PlayerCount see
        // the number really used and not the configured one.
        PlayerCount = kMaxPlayerCount;
    }
    // Players are numbered from 0, unlike worlds, levels and characters, which start at 1. A
    // PlayerCount of 4 therefore asks for items 0 to 3.
    LoadByMode(*_players, PlayerSetupMode, 0, PlayerCount - 1, -1, UnlockMode::Custom,
               "Player 'Specified' setup mode is not currently implemented. Use one of the other modes for now.");
}

// Rewrites the world, level and character modes that the set-up steps below read, so it has to run
// before them to have an effect.
void GameManager::ReplaceObsoleteSwitches() {
    ReplaceObsolete(AutoCreateWorlds, WorldSetupMode,
                    "GameManager World creation is improved and the AutoCreateWorlds property is replaced. In the "
                    "GameManager component change the World Setup to 'Automatic' or 'From Resources' (if using "
                    "GameItem configuration files) to carry forward the existing behaviour (simulating this change "
                    "for now).");
    ReplaceObsolete(AutoCreateLevels, LevelSetupMode,
                    "GameManager Level creation is improved and the AutoCreateLevel property is replaced. In the "
                    "GameManager component change the Level Setup to 'Automatic' or 'From Resources' (if using "
                    "GameItem configuration files) to carry forward the existing behaviour (simulating this change "
                    "for now).");
    ReplaceObsolete(AutoCreateCharacters, CharacterSetupMode,
                    "GameManager Character creation is improved and the AutoCreateCharacters property is replaced. In "
                    "the GameManager component change the Character Setup to 'Automatic' or 'From Resources' (if "
                    "using GameItem configuration files) to carry forward the existing behaviour (simulating this "
                    "change for now).");
}

// Levels are stored in one of two places. Without worlds they go into the single _allLevels
// collection; with worlds each world receives a collection of its own and _allLevels is not filled
// here. Worlds are loaded first because the level step attaches its collections to existing world
// items.
void GameManager::SetupWorldsAndLevels() {
    if (WorldSetupMode == SetupMode::None) {
        SetupLevelsWithoutWorlds();
        return;
    }
    LoadByMode(*_worlds, WorldSetupMode, 1, NumberOfAutoCreatedWorlds, CoinsToUnlockWorlds, WorldUnlockMode,
               "World Specified setup mode is not currently implemented. Use one of the other modes for now.");
    SetupLevelsOfWorlds();
}

void GameManager::SetupLevelsWithoutWorlds() {
    LoadByMode(*_allLevels, LevelSetupMode, 1, NumberOfAutoCreatedLevels, CoinsToUnlockLevels, LevelUnlockMode,
               kLevelSpecifiedError);
}

void GameManager::SetupLevelsOfWorlds() {
    // Both modes that create nothing are dealt with before the loop. Otherwise the unsupported
    // mode would be logged once for each world, and each world would be handed an empty
    // collection.
    if (LevelSetupMode == SetupMode::Specified) {
        Engine::Log::Error(kLevelSpecifiedError);
        return;
    }
    if (LevelSetupMode == SetupMode::None) return;
    // The counts are taken once, before the loop, which attaches levels to worlds but adds neither
    // worlds nor ranges. The cast keeps the comparisons with position signed.
    int worldsMade = _worlds->Count();
    int rangesGiven = static_cast<int>(WorldLevelNumbers.size());
    // Positions count from 0 while world numbers start at 1, so position 0 uses the first world
    // item and the first range.
    for (int position = 0; position < NumberOfAutoCreatedWorlds; ++position) {
        // A configuration error: the world, or its level range, is missing.
        if (position >= worldsMade || position >= rangesGiven) {
            // This check keeps both index operations below within bounds. With three worlds
            // configured and created but only two ranges, positions 0 and 1 get their levels and
            // position 2 is logged and skipped. If both world and range are missing, the message
            // names the world.
            Engine::Log::Error(
                "GameManager: world position {} has no {}. NumberOfAutoCreatedWorlds ({}) must not exceed the worlds "
                "created ({}) or the WorldLevelNumbers entries ({}); this world gets no levels.",
                position, position >= worldsMade ? "world" : "WorldLevelNumbers entry", NumberOfAutoCreatedWorlds,
                worldsMade, rangesGiven);
            continue;
        }
        // The range gives level numbers with both ends included: Min 11 and Max 20 ask for levels
        // 11 to 20. The numbers are used as configured, without a check here for overlap between
        // worlds.
        const GameObjects::MinMax& range = WorldLevelNumbers[static_cast<std::size_t>(position)];
        auto levels = std::make_unique<LevelGameItemManager>();
        LoadByMode(*levels, LevelSetupMode, range.Min, range.Max, CoinsToUnlockLevels, LevelUnlockMode,
                   kLevelSpecifiedError);
        // Ownership of the new collection passes to the world, so levels must not be used after
        // the move.
        _worlds->Items()[static_cast<std::size_t>(position)]->SetLevels(std::move(levels));
    }
}

// Characters are independent of worlds and levels; the only earlier step they rely on is the
// replacement of obsolete switches, which may change CharacterSetupMode.
void GameManager::SetupCharacters() {
    LoadByMode(*_characters, CharacterSetupMode, 1, NumberOfAutoCreatedCharacters, CoinsToUnlockCharacters,
               CharacterUnlockMode,
               "Character 'Specified' setup mode is not currently implemented. Use one of the other modes for now.");
}

}  // namespace Keelwork::GameStructure
