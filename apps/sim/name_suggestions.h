#pragma once
// Suggestions for a mistyped name: the known names close to what was typed.

#include <string>
#include <string_view>
#include <vector>

// "a, b, c".
std::string JoinNames(const std::vector<std::string>& names);
// " (did you mean: a, b?)" with the closest few of Engine::CloseNames, else
// " (known: every, name)".
std::string SuggestNames(std::string_view typed, const std::vector<std::string>& names);
