/*
 * Gives generic items their names and nothing more: class names as compile-time constants, and two
 * identifier bases, a long and a short one, through overrides of GameItem, which supplies the
 * rest.
 */
#pragma once
// An item of a game's own kind, numbered from 1.

#include "structure/game_items/object_model/game_item.h"

namespace Keelwork::GameStructure::GenericGameItems::ObjectModel {

class GenericGameItem : public GameItems::ObjectModel::GameItem {
public:
    static constexpr std::string_view ClassName = "GenericGameItem";
    static constexpr std::string_view ClassNameFull =
        "Keelwork::GameStructure::GenericGameItems::ObjectModel::GenericGameItem";

    std::string IdentifierBase() const override { return "GenericGameItem"; }
    std::string IdentifierBasePrefs() const override { return "GGI"; }
};

}  // namespace Keelwork::GameStructure::GenericGameItems::ObjectModel
