#pragma once
// Names close to a mistyped one, for "did you mean" lines: those a few
// edits away (case aside) or that hold the typed text, nearest first.

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

std::vector<std::string> CloseNames(std::string_view typed, const std::vector<std::string>& names);

}  // namespace Engine
