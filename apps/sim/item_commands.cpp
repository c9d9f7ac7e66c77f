// The game items in scripts:
//   item KIND NUMBER   prints one item of the game manager's collections, one
//                      "KIND NUMBER FIELD VALUE" line per value (KIND is
//                      Player, World, Level or Character): number, name,
//                      selection, unlock state, score, high score, coins,
//                      stars, the price of an item bought with coins
//                      (ValueToUnlock, and again as Price), a gun's rewarded videos still needed
//                      (VideoCount), the kind's own values and every typed
//                      variable as "KIND NUMBER TYPE TAG VALUE"
//   complete-level     completes the selected level as the game-over screen
//                      does when a level is won (opens what follows, saves)

#include "apps/sim/script_command.h"
#include "shell/advertising/reward_grants.h"
#include "structure/characters/object_model/character.h"
#include "structure/game_manager/game_helper.h"
#include "structure/game_manager/game_manager.h"

#include <fmt/format.h>

#include <ostream>

namespace {

using Keelwork::GameStructure::GameHelper;
using Keelwork::GameStructure::GameManager;
using Keelwork::GameStructure::Characters::ObjectModel::Character;
using Keelwork::GameStructure::GameItems::ObjectModel::GameItem;
using Keelwork::GameStructure::Levels::ObjectModel::Level;
using Keelwork::GameStructure::Players::ObjectModel::Player;
using Keelwork::GameStructure::Worlds::ObjectModel::World;

// A null item means the collection has no such number; selected is then false.
struct Found {
    GameItem* item = nullptr;
    bool selected = false;
};

template <class Collection>
Found FindIn(const Collection& collection, int number) {
    // The null test comes first because a missing item would otherwise compare equal to an empty
    // selection and be reported as selected. Selection is judged by pointer identity, not by
    // number.
    auto* item = collection.GetItem(number);
    return {item, item && item == collection.Selected()};
}

// Levels live in the selected world's collection, or in another world's.
Found FindLevel(GameManager& manager, int number) {
    // The selected world's levels take precedence, and other worlds are searched just until the
    // first match. For a level found there, selected means selected within that world's own
    // collection.
    Found found = FindIn(manager.Levels(), number);
    for (const auto& world : manager.Worlds().Items())
        if (!found.item && world->Levels()) found = FindIn(*world->Levels(), number);
    return found;
}

// Two kinds of failure stay apart: nullopt says the kind is unknown, while a Found with a null
// item says the kind is known but has no such number. Item reports the first as bad input and the
// second as a failed command.
std::optional<Found> FindItem(GameManager& manager, const std::string& kind, int number) {
    if (kind == "Player") return FindIn(manager.Players(), number);
    if (kind == "World") return FindIn(manager.Worlds(), number);
    if (kind == "Level") return FindLevel(manager, number);
    if (kind == "Character") return FindIn(manager.Characters(), number);
    return std::nullopt;
}

// This overload set decides how each field type is written. Pass text as std::string: a string
// literal would convert to bool before it converted to std::string, and print as 1.
std::string ValueText(bool value) { return value ? "1" : "0"; }
std::string ValueText(int value) { return std::to_string(value); }
// The default fmt form is the shortest text that reads back as the same float, so 0.1f prints as
// 0.1 where std::to_string would give 0.100000.
std::string ValueText(float value) { return fmt::format("{}", value); }
std::string ValueText(const std::string& value) { return value; }
// Vector components are separated by spaces, so a reader of the output must expect two or three
// words after the field or tag.
std::string ValueText(const Engine::Vec2& value) { return fmt::format("{} {}", value.x, value.y); }
std::string ValueText(const Engine::Vec3& value) { return fmt::format("{} {} {}", value.x, value.y, value.z); }

// Builds the start of the line once, such as "Level 3 ", and puts it before each value. It keeps a
// reference to the stream, which must outlive the printer; the item is read in the constructor
// alone.
class ItemPrinter {
public:
    ItemPrinter(std::ostream& out, const GameItem& item)
        : _out(out), _prefix(item.IdentifierBase() + " " + std::to_string(item.Number()) + " ") {}

    template <class T>
    void Line(std::string_view field, const T& value) {
        _out << _prefix << field << ' ' << ValueText(value) << '\n';
    }
    // Works for any list whose elements have Tag() and Value, with a ValueText overload for that
    // value. An empty list prints nothing.
    template <class List>
    void Variables(std::string_view type, List& variables) {
        for (const auto& variable : variables)
            _out << _prefix << type << ' ' << variable.Tag() << ' ' << ValueText(variable.Value) << '\n';
    }

private:
    std::ostream& _out;
    std::string _prefix;
};

// The first cast that succeeds picks the extra lines, and an item of none of these types adds
// none. "Stars" depends on the kind: a level prints its own count, a world the total from
// LevelStarCountTotal().
void PrintKindValues(ItemPrinter& print, GameItem& item) {
    if (auto* level = dynamic_cast<Level*>(&item)) {
        print.Line("StarsWon", level->StarsWon());
        print.Line("Stars", level->StarsWonCount());
    } else if (auto* world = dynamic_cast<World*>(&item)) {
        print.Line("Stars", world->LevelStarCountTotal());
    } else if (auto* gun = dynamic_cast<Character*>(&item)) {
        print.Line("VideoCount", RewardGrants::VideoCount(*gun));
    } else if (auto* player = dynamic_cast<Player*>(&item)) {
        print.Line("Lives", player->Lives());
        print.Line("Health", player->Health());
        print.Line("IsGameWon", player->IsGameWon());
    }
}

void PrintItem(std::ostream& out, GameItem& item, bool selected) {
    ItemPrinter print(out, item);
    print.Line("Number", item.Number());
    print.Line("Name", item.Name());
    print.Line("Selected", selected);
    print.Line("IsUnlocked", item.IsUnlocked());
    print.Line("Score", item.Score());
    print.Line("HighScore", item.HighScore());
    print.Line("Coins", item.Coins());
    // An item not unlocked with coins leaves out both lines instead of printing a zero price. Both
    // names carry the same value.
    if (item.UnlockWithCoins()) {
        print.Line("ValueToUnlock", item.ValueToUnlock());
        print.Line("Price", item.ValueToUnlock());
    }
    PrintKindValues(print, item);
    // Variables are grouped by type in this fixed order, after the common fields and those of the
    // kind.
    auto& variables = item.GetVariables();
    print.Variables("bool", variables.BoolVariables());
    print.Variables("int", variables.IntVariables());
    print.Variables("float", variables.FloatVariables());
    print.Variables("string", variables.StringVariables());
    print.Variables("vector2", variables.Vector2Variables());
    print.Variables("vector3", variables.Vector3Variables());
}

CommandResult Item(ScriptContext& context, const ScriptLine& line) {
    const std::string& kind = line.words[1];
    std::optional<long> number = ParseLong(line.words[2]);
    // The range is checked while the value is still a long, because the collections take an int.
    // Where long has 64 bits, 3000000000 would parse but not survive the cast below.
    if (!number || *number < INT32_MIN || *number > INT32_MAX)
        return CommandResult::BadInput("item number must be a whole number: " + line.words[2]);
    // Checked before Instance() is dereferenced. The kind is examined later, so without a manager
    // even an unknown kind gives this failure, while a malformed number is still reported as bad
    // input.
    if (!GameManager::IsActive()) return CommandResult::Failed("there is no game manager holding the items");
    std::optional<Found> found = FindItem(*GameManager::Instance(), kind, static_cast<int>(*number));
    if (!found)
        return CommandResult::BadInput("item kind must be Player, World, Level or Character, not '" + kind + "'");
    if (!found->item) return CommandResult::Failed("there is no " + kind + " " + line.words[2]);
    PrintItem(context.out, *found->item, found->selected);
    return CommandResult::Ok();
}

CommandResult CompleteLevel(ScriptContext&, const ScriptLine&) {
    if (!GameManager::IsActive()) return CommandResult::Failed("there is no game manager holding the levels");
    // The helper below takes no level argument and works on the current one, so a selection is
    // required first. Its outcome is not reported back: past this check the command answers Ok.
    if (!GameManager::Instance()->Levels().Selected()) return CommandResult::Failed("no level is selected");
    GameHelper::ProcessCurrentLevelComplete();
    return CommandResult::Ok();
}

// item takes exactly two arguments, which is what lets its handler read words 1 and 2 unchecked.
const SimCommandRegistration kCommands[] = {
    SimCommandRegistration{{"item", "KIND NUMBER", 2, 2, Item, "prints a Player, World, Level or Character, one KIND NUMBER FIELD VALUE line per value"}},
    SimCommandRegistration{{"complete-level", "", 0, 0, CompleteLevel, "completes the selected level as a won game-over screen does"}},
};

}  // namespace
