#pragma once
// Suggestions for a mistyped name: the known names close to what was typed.

#include <string>
#include <string_view>
#include <vector>

// The names within a few edits of `typed` (case aside), closest first; a
// name that starts with what was typed counts as close.
std::vector<std::string> CloseNames(std::string_view typed, const std::vector<std::string>& names);
// "a, b, c".
std::string JoinNames(const std::vector<std::string>& names);
// " (did you mean: a, b?)" when some are close, else " (known: every, name)".
std::string SuggestNames(std::string_view typed, const std::vector<std::string>& names);
