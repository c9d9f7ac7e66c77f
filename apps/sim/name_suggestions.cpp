/*
 * Words the hint that follows an unknown name: the names close to it when there are some,
 * otherwise the complete list.
 */
#include "apps/sim/name_suggestions.h"

#include "runtime/common/close_names.h"

std::string JoinNames(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
    return joined;
}

std::string SuggestNames(std::string_view typed, const std::vector<std::string>& names) {
    // A few suggestions read better than a long list.
    constexpr std::size_t kMost = 5;
    std::vector<std::string> close = Engine::CloseNames(typed, names);
    // Only the close names are cut; the fallback list below stays whole.
    if (close.size() > kMost) close.resize(kMost);
    if (!close.empty()) return " (did you mean: " + JoinNames(close) + "?)";
    return " (known: " + JoinNames(names) + ")";
}
