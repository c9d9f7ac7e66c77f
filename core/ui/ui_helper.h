#pragma once
// UI conveniences on the scene hierarchy.

#include "platform/engine/game_object.h"

#include <string>
#include <string_view>

namespace Keelwork::UI::Other {

class UIHelper {
public:
    // Sets the text of the UI text on the named object (the object itself or
    // a descendant, as GameObjectHelper finds it); false when there is none.
    static bool SetTextOnChildGameObject(Engine::GameObject* thisGameObject, std::string_view childObjectName,
                                         std::string text, bool includeInactive);
};

}  // namespace Keelwork::UI::Other
