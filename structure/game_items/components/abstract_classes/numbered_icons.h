#pragma once
// One copy of an icon template per number (a star that may be won, a life
// that may be left), each told its number through the switch it carries.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/objects.h"
#include "platform/log.h"

namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses {

// Makes `count` copies of `icon` under `owner`'s object (world position not
// kept) and sets `number` (1 to count) on the TSwitch in each copy or its
// children before the copy's first update, so its first look is already right.
template <class TSwitch>
void MakeNumberedIcons(const Engine::Component& owner, Engine::GameObject& icon, int count, int TSwitch::*number) {
    for (int n = 1; n <= count; ++n) {
        Engine::GameObject* copy = Engine::Instantiate(icon, &owner.GetGameObject(), false);
        if (!copy) continue;
        if (auto* shown = copy->GetComponentInChildren<TSwitch>(true))
            shown->*number = n;
        else if (n == 1)
            Engine::Log::Warning("{} on '{}': the icon {} has no {}; its copies always show", owner.TypeName(),
                                 owner.Name(), icon.Name(), TSwitch::StaticTypeName());
        copy->SetActive(true);
    }
}

}  // namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses
