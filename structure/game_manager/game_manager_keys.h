/*
 * Names the stored values that the game manager reads during set-up and writes in SaveState;
 * changing a string leaves values saved under the old one unread.
 */
#pragma once
// The preference keys the game manager owns.

#include <string_view>

namespace Keelwork::GameStructure::GameManagerKeys {

inline constexpr std::string_view TimesGamePlayed = "TimesGamePlayed";
inline constexpr std::string_view TimesLevelsPlayed = "TimesLevelsPlayed";
inline constexpr std::string_view TimesPlayedForRatingPrompt = "TimesPlayedForRatingPrompt";
inline constexpr std::string_view BackGroundAudioVolume = "BackGroundAudioVolume";
inline constexpr std::string_view EffectAudioVolume = "EffectAudioVolume";

}  // namespace Keelwork::GameStructure::GameManagerKeys
