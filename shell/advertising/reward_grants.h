#pragma once
// What a watched rewarded video pays. Each grant is written to the store and
// saved before it returns, so a reward is on disk before any screen shows it,
// and the item collections' unlocked notification still reaches the item
// buttons of the current scene.

#include <string>

namespace Keelwork::GameStructure::Characters::ObjectModel {
class Character;
}

class RewardGrants {
public:
    // Coins to the selected player; nothing without a game manager.
    static void PayCoins(int coins);
    // Every level of every theme (the levels in use when there are no themes).
    static void UnlockAllLevels();
    static void UnlockAllWorlds();
    // Every gun.
    static void UnlockAllGuns();
    // The selected gun, its video count at 0.
    static void UnlockSelectedGun();

    // The rewarded videos the gun still needs: its stored count, else its number + 1.
    static std::string VideoCountKey(const Keelwork::GameStructure::Characters::ObjectModel::Character& gun);
    static int VideoCount(const Keelwork::GameStructure::Characters::ObjectModel::Character& gun);
    // One video watched for the selected gun: unlocks it at the last one.
    static void CountDownSelectedGun();
    // Goes up at every write of a video count, so a display re-reads only then.
    static int VideoCountVersion() { return _videoCountVersion; }

    // Saves the store and waits until it is on disk, so a kill right after loses nothing.
    static void SaveNow();

private:
    static void StoreVideoCount(const Keelwork::GameStructure::Characters::ObjectModel::Character& gun, int count);
    static inline int _videoCountVersion = 0;
};
