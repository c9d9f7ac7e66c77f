/*
 * Ranks known names by how near they are to a mistyped one. CloseNames lowers both sides, measures
 * them with EditDistance, drops those beyond the allowance and returns the rest in their original
 * spelling, nearest first.
 */
#include "runtime/common/close_names.h"

#include <algorithm>
#include <cctype>
#include <numeric>

namespace Engine {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Insertions, deletions and substitutions that turn one into the other.
std::size_t EditDistance(const std::string& a, const std::string& b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // row[j] still holds the value for the previous letter of a; it is saved because the
            // next column needs it as its diagonal after this one is overwritten.
            std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

std::vector<std::string> CloseNames(std::string_view typed, const std::vector<std::string>& names) {
    std::string wanted = Lower(typed);
    // A third of the name may be wrong, and always a couple of letters.
    std::size_t allowed = std::max<std::size_t>(2, wanted.size() / 3);
    std::vector<std::pair<std::size_t, std::string>> close;
    for (const std::string& name : names) {
        std::string candidate = Lower(name);
        std::size_t distance = EditDistance(wanted, candidate);
        // Holding the typed text counts as one edit at most: "box" finds "BoxCollider" although 8
        // letters are missing. Empty text is left out because it is found in every name.
        if (!wanted.empty() && candidate.find(wanted) != std::string::npos) distance = std::min<std::size_t>(distance, 1);
        if (distance <= allowed) close.emplace_back(distance, name);
    }
    // Names at equal distance stay in the order they were given.
    std::stable_sort(close.begin(), close.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> result;
    for (auto& [distance, name] : close) result.push_back(std::move(name));
    return result;
}

}  // namespace Engine
