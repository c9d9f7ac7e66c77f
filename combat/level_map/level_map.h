#pragma once
// A level as a text map a designer edits: one character per cell, the first
// line the far (north, +z) end, columns running east (+x). The legend:
//
//   .  floor            #  wall              =  low cover       C  crate
//   >  <  ^  v  ramp rising east, west, north, south (floor under it)
//   P  the player's start (exactly one)
//   1 … 9  checkpoints, in route order from 1 without gaps
//   S  zombie spawn point   E  escape zone   W  win volume
//   $  coins   +  health   a  ammunition   *  star
//   L  lamp    K  car      B  barrel
//   (space)  nothing: no floor, outside the level
//
// Every character but the space stands on floor. Parse checks the shape
// (rectangular, known characters, one start, a route from 1) and names the
// file, line and column of the first fault.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class LevelMap {
public:
    struct Cell {
        int column = 0;
        int row = 0;  // 0 is the first line of the file
    };

    static std::optional<LevelMap> Parse(std::string_view text, const std::string& file, std::string& error);

    int Columns() const { return _columns; }
    int Rows() const { return _rows; }
    char At(int column, int row) const;
    bool IsFloor(int column, int row) const { return At(column, row) != ' '; }

    const std::string& File() const { return _file; }
    Cell Start() const { return _start; }
    // In route order: Checkpoints()[0] is checkpoint 1.
    const std::vector<Cell>& Checkpoints() const { return _checkpoints; }
    // Every cell holding `symbol`, row by row.
    std::vector<Cell> CellsOf(char symbol) const;
    // Whether the straight line between two cells' centres crosses no cell
    // that stands above the eye: a wall, a crate or a car.
    bool InSight(const Cell& from, const Cell& to) const;
    // The spawn point nearest the start that the player can see from there,
    // if any: the level opens on it.
    std::optional<Cell> OpeningSpawn() const;
    // "Levels/Level3.txt:4:7" for a cell, as errors name it.
    std::string Where(const Cell& cell) const;

    static bool IsKnown(char symbol);

private:
    std::string _file;
    std::vector<std::string> _lines;
    int _columns = 0, _rows = 0;
    Cell _start;
    std::vector<Cell> _checkpoints;
};
