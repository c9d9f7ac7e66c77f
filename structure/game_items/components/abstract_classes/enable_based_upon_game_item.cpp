/*
 * Turns a condition list into the names of the bus messages after which its answer may change.
 * Built-in kinds get their names from a fixed switch and Custom entries from their asset, and the
 * names are then merged without repeats. The component's Start adds one listener per name and
 * keeps the list, so that OnDestroy removes exactly those.
 */
#include "structure/game_items/components/abstract_classes/enable_based_upon_game_item.h"

#include "structure/game_items/messages/game_item_messages.h"
#include "structure/levels/messages/level_messages.h"
#include "structure/players/messages/player_messages.h"

#include <algorithm>

namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses {

namespace {

using ObjectModel::Conditions::ConditionReference;
using Types = GameItemConditionType;

// Built-in entries read the item's own values; their changes are announced
// by each kind's message, so all kinds' messages are heard. Selection and
// unlocks come as collection notifications, configuration never changes.
std::vector<std::string_view> BuiltInTriggers(Types type) {
    switch (type) {
        case Types::Coins:
            return {Messages::CoinsChangedMessage::StaticName(), Levels::Messages::LevelCoinsChangedMessage::StaticName(),
                    Players::Messages::PlayerCoinsChangedMessage::StaticName()};
        case Types::PlayerHasCoinsToUnlock:
            return {Players::Messages::PlayerCoinsChangedMessage::StaticName(),
                    Players::Messages::PlayerChangedMessage::StaticName()};
        case Types::Score:
            return {Messages::ScoreChangedMessage::StaticName(), Levels::Messages::LevelScoreChangedMessage::StaticName(),
                    Players::Messages::PlayerScoreChangedMessage::StaticName()};
        // The remaining kinds end here, and so does a number outside the enum, so such entries add
        // no listener.
        default: return {};
    }
}

std::vector<std::string_view> EntryTriggers(const ConditionReference& entry) {
    const auto type = static_cast<Types>(entry.Identifier());
    if (type != Types::Custom) return BuiltInTriggers(type);
    return entry.IsAssetUsed() ? entry.Asset()->GetTriggerMessages() : std::vector<std::string_view>{};
}

}  // namespace

std::vector<std::string> ConditionTriggerMessages(const std::vector<ConditionReference>& entries) {
    std::vector<std::string> types;
    // A name that two entries share is kept once: a Coins entry followed by a
    // PlayerHasCoinsToUnlock entry gives four names, not five, because both list
    // PlayerCoinsChangedMessage.
    for (const ConditionReference& entry : entries)
        for (std::string_view type : EntryTriggers(entry))
            if (std::find(types.begin(), types.end(), type) == types.end()) types.emplace_back(type);
    return types;
}

}  // namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses
