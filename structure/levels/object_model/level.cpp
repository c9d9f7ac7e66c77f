/*
 * Keeps a level's stars, star targets and bests, and ties them to the saved settings, the
 * configuration and the message queue. The stars share one int mask, star n in bit n - 1, and
 * changes to it go through SetStarsWon, which decides whether a message is sent.
 * CustomInitialisation and UpdatePlayerPrefs mirror each other, so a key or default changed in one
 * must change in the other.
 */
#include "structure/levels/object_model/level.h"

#include "structure/game_items/object_model/configuration_reader.h"
#include "structure/game_manager/game_manager.h"
#include "structure/levels/messages/level_messages.h"

#include <bit>
#include <string>

namespace Keelwork::GameStructure::Levels::ObjectModel {

using namespace Levels::Messages;

namespace {

// The bit of star n, or none for a star number that has no bit.
unsigned StarBit(int starNumber) { return starNumber >= 1 && starNumber <= 31 ? 1u << (starNumber - 1) : 0u; }

}  // namespace

// The mask is stored in either case, but only a real change on an initialised item is announced,
// so setting the same stars again stays silent.
void Level::SetStarsWon(int starsWon) {
    const int old = std::exchange(_starsWon, starsWon);
    if (IsInitialised() && starsWon != old) GameManager::SafeQueueMessage<StarsWonMessage>(this, starsWon, old);
}

// With mask 5 (stars 1 and 3), winning star 2 gives 7 and taking star 1 away gives 4. A number
// outside 1 to 31 has no bit, so the mask stays as it was.
void Level::StarWon(int starNumber, bool isWon) {
    const unsigned mask = static_cast<unsigned>(_starsWon);
    const unsigned bit = StarBit(starNumber);
    SetStarsWon(static_cast<int>(isWon ? mask | bit : mask & ~bit));
}

bool Level::IsStarWon(int starNumber) const { return (static_cast<unsigned>(_starsWon) & StarBit(starNumber)) != 0; }

int Level::StarsWonCount() const {
    if (_starTotalCount < 1) return 0;
    // Bits past the star total are left out: with 3 stars and mask 13, 13 & 7 = 5 counts 2.
    // Shifting a 32-bit value by 32 is undefined, hence the separate case.
    const unsigned counted = _starTotalCount >= 32 ? ~0u : (1u << _starTotalCount) - 1;
    return std::popcount(static_cast<unsigned>(_starsWon) & counted);
}

// Stars count from 1; a number that has no target reads as 0, and SetStarTarget ignores it.
float Level::StarTarget(int starNumber) const {
    return starNumber >= 1 && starNumber <= kStarTargets ? _starTargets[starNumber - 1] : 0;
}

void Level::SetStarTarget(int starNumber, float target) {
    if (starNumber >= 1 && starNumber <= kStarTargets) _starTargets[starNumber - 1] = target;
}

void Level::CustomInitialisation() {
    SetStarsWon(GetSettingInt("SW", 0));
    TimeBest = GetSettingFloat("TimeBest", 0);
    ProgressBest = GetSettingFloat("ProgressBest", 0);
}

void Level::UpdatePlayerPrefs() {
    GameItem::UpdatePlayerPrefs();
    // The whole mask is saved as one number, so a new bit order would give saved stars to other
    // stars.
    SetSetting("SW", _starsWon, 0);
    SetSettingFloat("TimeBest", TimeBest, 0);
    SetSettingFloat("ProgressBest", ProgressBest, 0);
}

void Level::ReadConfigurationFields(GameItems::ObjectModel::ConfigurationReader& reader) {
    // The stars won are bits of a mask with one target per star.
    reader.ReadClamped("StarTotalCount", _starTotalCount, 0, kStarTargets);
    // Star1Target goes to slot 0, Star2Target to slot 1, and so on.
    for (int star = 1; star <= kStarTargets; ++star)
        reader.Read("Star" + std::to_string(star) + "Target", _starTargets[star - 1]);
    reader.Read("TimeTarget", _timeTarget);
    reader.Read("ScoreTarget", _scoreTarget);
    reader.Read("CoinTarget", _coinTarget);
}

void Level::SendScoreChangedMessage(int newScore, int oldScore) {
    GameManager::SafeQueueMessage<LevelScoreChangedMessage>(this, newScore, oldScore);
}

void Level::SendHighScoreChangedMessage(int newHighScore, int oldHighScore) {
    GameManager::SafeQueueMessage<LevelHighScoreChangedMessage>(this, newHighScore, oldHighScore);
}

void Level::SendCoinsChangedMessage(int newCoins, int oldCoins) {
    GameManager::SafeQueueMessage<LevelCoinsChangedMessage>(this, newCoins, oldCoins);
}

}  // namespace Keelwork::GameStructure::Levels::ObjectModel
