#pragma once
// A character (in this game a gun), numbered from 1. Its statistics are
// typed variables of its configuration ("Damage", "Accuracy"...).

#include "structure/game_items/object_model/game_item.h"

namespace Keelwork::GameStructure::Characters::ObjectModel {

class Character : public GameItems::ObjectModel::GameItem {
public:
    static constexpr std::string_view ClassName = "Character";
    static constexpr std::string_view ClassNameFull = "Keelwork::GameStructure::Characters::ObjectModel::Character";

    std::string IdentifierBase() const override { return "Character"; }
    std::string IdentifierBasePrefs() const override { return "C"; }
};

}  // namespace Keelwork::GameStructure::Characters::ObjectModel
