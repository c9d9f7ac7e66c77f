/*
 * Turns the text of a map into a checked grid and answers questions about its cells. Parse splits
 * the text into rows, then walks the cells once to collect the start and the checkpoints, and
 * stops at the first fault with a message in `error`. CellsOf and InSight read the stored rows
 * through At, and OpeningSpawn joins the two to pick a spawn. A map that Parse returns is
 * rectangular, so At needs just one bounds test.
 */
#include "combat/level_map/level_map.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr std::string_view kLegend = ".#=C><^vP123456789SEW$+a*LKB ";

// Drops a carriage return at a line's end, so both common line endings give the same rows. When
// the text ends in a line feed, the loop runs once more at start == size and adds an empty line,
// which the trimming below removes. A line of spaces is not empty and stays a row.
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(start, end - start));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    // A final line end leaves one empty line, and trailing blank lines are no rows.
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

}  // namespace

bool LevelMap::IsKnown(char symbol) { return kLegend.find(symbol) != std::string_view::npos; }

// A cell outside the grid reads as a space, like a hole in the level, so callers may ask about
// cells beyond the edge.
char LevelMap::At(int column, int row) const {
    if (row < 0 || row >= _rows || column < 0 || column >= _columns) return ' ';
    return _lines[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

// Looks up the cell under each of many points on the line. From column 2 to column 5 in one row,
// steps is 24; at i = 4 the point is 2.5 + 3 * 4 / 24 = 3.0, so column 3 is tested. Low cover does
// not block sight.
bool LevelMap::InSight(const Cell& from, const Cell& to) const {
    constexpr std::string_view kTall = "#CK";
    const int dx = to.column - from.column, dy = to.row - from.row;
    const int steps = std::max(std::abs(dx), std::abs(dy)) * 8;  // an eighth of a cell apart
    for (int i = 1; i < steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        // Cell centres sit at whole numbers plus a half.
        const int column = static_cast<int>(std::floor(static_cast<float>(from.column) + 0.5f + t * static_cast<float>(dx)));
        const int row = static_cast<int>(std::floor(static_cast<float>(from.row) + 0.5f + t * static_cast<float>(dy)));
        if (kTall.find(At(column, row)) != std::string_view::npos) return false;
    }
    return true;
}

std::optional<LevelMap::Cell> LevelMap::OpeningSpawn() const {
    std::optional<Cell> nearest;
    int nearestSquared = 0;
    for (const Cell& spawn : CellsOf('S')) {
        const int dx = spawn.column - _start.column, dy = spawn.row - _start.row;
        // An equally near spawn does not replace the one held, so a tie goes to the first in row
        // order.
        if (!InSight(_start, spawn) || (nearest && dx * dx + dy * dy >= nearestSquared)) continue;
        nearest = spawn;
        nearestSquared = dx * dx + dy * dy;
    }
    return nearest;
}

std::string LevelMap::Where(const Cell& cell) const { return fmt::format("{}:{}:{}", _file, cell.row + 1, cell.column + 1); }

std::vector<LevelMap::Cell> LevelMap::CellsOf(char symbol) const {
    std::vector<Cell> cells;
    for (int row = 0; row < _rows; ++row)
        for (int column = 0; column < _columns; ++column)
            if (At(column, row) == symbol) cells.push_back({column, row});
    return cells;
}

std::optional<LevelMap> LevelMap::Parse(std::string_view text, const std::string& file, std::string& error) {
    LevelMap map;
    map._file = file;
    map._lines = SplitLines(text);
    map._rows = static_cast<int>(map._lines.size());
    if (map._rows == 0) {
        error = fmt::format("{}:1:1: the map is empty", file);
        return std::nullopt;
    }
    map._columns = static_cast<int>(map._lines.front().size());
    std::vector<std::optional<Cell>> checkpoints(9);
    std::optional<Cell> start;
    for (int row = 0; row < map._rows; ++row) {
        const std::string& line = map._lines[static_cast<std::size_t>(row)];
        // The column named is the first that differs: with 5 cells in the first line, a line of 7
        // gives column 6 and a line of 3 gives column 4.
        if (static_cast<int>(line.size()) != map._columns) {
            error = fmt::format("{}:{}:{}: the map is not rectangular: this line has {} cells, the first has {}", file,
                                row + 1, std::min(static_cast<int>(line.size()), map._columns) + 1, line.size(), map._columns);
            return std::nullopt;
        }
        for (int column = 0; column < map._columns; ++column) {
            const char symbol = line[static_cast<std::size_t>(column)];
            const Cell cell{column, row};
            if (!IsKnown(symbol)) {
                error = fmt::format("{}: unknown map character '{}'", map.Where(cell), symbol);
                return std::nullopt;
            }
            if (symbol == 'P') {
                if (start) {
                    error = fmt::format("{}: a second player start (the first is at {})", map.Where(cell), map.Where(*start));
                    return std::nullopt;
                }
                start = cell;
            } else if (symbol >= '1' && symbol <= '9') {
                // '1' goes to slot 0 and '9' to slot 8, so the route follows the digits, not their
                // places in the file.
                auto& slot = checkpoints[static_cast<std::size_t>(symbol - '1')];
                if (slot) {
                    error = fmt::format("{}: checkpoint {} twice (also at {})", map.Where(cell), symbol, map.Where(*slot));
                    return std::nullopt;
                }
                slot = cell;
            }
        }
    }
    if (!start) {
        error = fmt::format("{}:1:1: no player start 'P'", file);
        return std::nullopt;
    }
    map._start = *start;
    for (std::size_t i = 0; i < checkpoints.size(); ++i) {
        if (checkpoints[i]) {
            map._checkpoints.push_back(*checkpoints[i]);
            continue;
        }
        // The route ends at the first empty slot, and a filled slot after it means a gap. With 1
        // and 3 on the map, i is 1 and `later` is slot 2, so the message names checkpoint 3 and
        // the missing 2.
        const auto later = std::find_if(checkpoints.begin() + static_cast<std::ptrdiff_t>(i), checkpoints.end(),
                                        [](const auto& c) { return c.has_value(); });
        if (later != checkpoints.end()) {
            error = fmt::format("{}: checkpoint {} comes before checkpoint {}, which is missing", map.Where(**later),
                                static_cast<char>('1' + (later - checkpoints.begin())), static_cast<char>('1' + i));
            return std::nullopt;
        }
        break;
    }
    if (map._checkpoints.empty()) {
        error = fmt::format("{}:1:1: no checkpoint: the route needs '1' at least", file);
        return std::nullopt;
    }
    return map;
}
