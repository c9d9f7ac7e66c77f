#pragma once
// Declares the component of one item kind for a generic display: it fixes
// the item class and finds the kind's collection with `collection` (a
// function answering it, or none before the game is set up). Each such
// component is registered by name in the kind's .cpp.
//
//   WorldGameItemManager* WorldCollection();
//   ZS_PER_KIND_DISPLAY(EnableBasedUponWorldSelected, EnableBasedUponSelected, ObjectModel::World, WorldCollection);

#include "platform/engine/component.h"

#define ZS_PER_KIND_DISPLAY(Name, Generic, Item, collection)              \
    class Name : public ::Keelwork::GameStructure::GameItems::Components::AbstractClasses::Generic<Item> { \
        ZS_COMPONENT(Name)                                                \
    public:                                                               \
        Manager* GetGameItemManager() override { return collection(); }   \
    }
