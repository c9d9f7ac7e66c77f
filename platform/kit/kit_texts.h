#pragma once
// The kit's on-screen texts come from the game's localisation table. The
// game hands the kit its lookup once at start; until then (kit tests) a
// text is its key.

#include <functional>
#include <string>
#include <string_view>

namespace Kit {

// The text of `key` in the current language, with {0} filled with `number`.
using TextLookup = std::function<std::string(std::string_view key, int number)>;
void SetTextLookup(TextLookup lookup);
std::string Text(std::string_view key, int number = 0);

}  // namespace Kit
