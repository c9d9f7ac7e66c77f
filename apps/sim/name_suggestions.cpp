#include "apps/sim/name_suggestions.h"

#include <algorithm>
#include <cctype>
#include <numeric>

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Levenshtein distance over bytes, which is enough for ASCII names.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

std::vector<std::string> CloseNames(std::string_view typed, const std::vector<std::string>& names) {
    constexpr std::size_t kMost = 5;
    std::string wanted = Lower(typed);
    std::size_t allowed = std::max<std::size_t>(2, wanted.size() / 3);
    std::vector<std::pair<std::size_t, std::string>> close;
    for (const std::string& name : names) {
        std::string lower = Lower(name);
        std::size_t distance = !wanted.empty() && lower.starts_with(wanted) ? 0 : EditDistance(wanted, lower);
        if (distance <= allowed) close.emplace_back(distance, name);
    }
    std::stable_sort(close.begin(), close.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> closest;
    for (std::size_t i = 0; i < close.size() && i < kMost; ++i) closest.push_back(close[i].second);
    return closest;
}

std::string JoinNames(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
    return joined;
}

std::string SuggestNames(std::string_view typed, const std::vector<std::string>& names) {
    std::vector<std::string> close = CloseNames(typed, names);
    if (!close.empty()) return " (did you mean: " + JoinNames(close) + "?)";
    return " (known: " + JoinNames(names) + ")";
}
