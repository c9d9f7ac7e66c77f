/*
 * Carries the newly selected world and the one before it to listeners, with a text form naming
 * both. The pointers are const but not owned, so both worlds must still exist when a listener
 * follows them.
 */
#pragma once
// The selected world changed.

#include "core/messaging/base_message.h"
#include "structure/worlds/object_model/world.h"

#include <fmt/format.h>

namespace Keelwork::GameStructure::Worlds::Messages {

class WorldChangedMessage : public Messaging::BaseMessage {
    ZS_MESSAGE(WorldChangedMessage)
public:
    WorldChangedMessage(ObjectModel::World* newWorld, ObjectModel::World* oldWorld)
        : BaseMessage(StaticName()), NewWorld(newWorld), OldWorld(oldWorld) {}
    std::string ToString() const override {
        return fmt::format("New World {}, Old World {}", GameItems::ObjectModel::ItemText(NewWorld),
                           GameItems::ObjectModel::ItemText(OldWorld));
    }

    ObjectModel::World* const NewWorld;
    ObjectModel::World* const OldWorld;
};

}  // namespace Keelwork::GameStructure::Worlds::Messages
