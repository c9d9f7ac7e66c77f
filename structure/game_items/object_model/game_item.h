#pragma once
// The base record of every player, world, level, character and generic item.
// Here it carries the identity that messages and collections need; the item's
// values, keys and persistence build on it.

#include <string>

namespace Keelwork::GameStructure::GameItems::ObjectModel {

class GameItem {
public:
    enum class UnlockModeType { Custom = 0, Completion = 1, Coins = 2 };

    virtual ~GameItem() = default;

    // The kind prefix of keys and paths: "P", "W", "L", "C" or "GGI".
    virtual std::string IdentifierBase() const = 0;
    int Number() const { return _number; }
    void SetNumber(int number) { _number = number; }

    // The text form that message texts show: the kind prefix and the number.
    virtual std::string ToString() const { return IdentifierBase() + std::to_string(_number); }

private:
    int _number = 0;
};

// An item's text form, empty for none.
inline std::string ItemText(const GameItem* item) { return item ? item->ToString() : std::string(); }

}  // namespace Keelwork::GameStructure::GameItems::ObjectModel
