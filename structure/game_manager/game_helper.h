#pragma once
// Where the selected level stands in the game, and what completing it opens:
// the next level, the next world at the end of a world, or the end of the game.

namespace Keelwork::GameStructure {

class GameHelper {
public:
    // The world collection holds at least one world.
    static bool IsUsingWorlds();
    // No level follows the selected one, nor (with worlds) a world the selected one.
    static bool IsCurrentLevelLastInGame();
    // Worlds are used and no level follows the selected one.
    static bool IsCurrentLevelLastInWorld();
    // Worlds are used and the world after the selected one is unlocked.
    static bool IsNextWorldUnlocked();

    // Marks the game won at its last level; otherwise opens the next world
    // (at the end of a world) or the next level, when that unlocks by
    // completion, and writes its preferences. Saves the store either way.
    static void ProcessCurrentLevelComplete();
};

}  // namespace Keelwork::GameStructure
