// Fuzzes level map files: any bytes must either be refused with an error
// naming the file or parse into a map whose every cell is readable and whose
// route starts at checkpoint 1.

#include "combat/level_map/level_map.h"
#include "fuzz/fuzz_support.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    std::string error;
    const auto map = LevelMap::Parse(Fuzz::Text(data, size), "Levels/Fuzz.txt", error);
    if (!map) {
        Fuzz::Check(error.rfind("Levels/Fuzz.txt:", 0) == 0);
        return 0;
    }
    Fuzz::Check(!map->Checkpoints().empty() && map->At(map->Start().column, map->Start().row) == 'P');
    for (int row = 0; row < map->Rows(); ++row)
        for (int column = 0; column < map->Columns(); ++column) Fuzz::Check(LevelMap::IsKnown(map->At(column, row)));
    return 0;
}
