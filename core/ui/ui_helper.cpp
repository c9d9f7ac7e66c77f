/*
 * Looks up a Text component by object name through GameObjectHelper and moves the new string into
 * it; when the look-up gives null, nothing changes and the caller gets false.
 */
#include "core/ui/ui_helper.h"

#include "core/game_objects/game_object_helper.h"
#include "platform/ui/text.h"

namespace Keelwork::UI::Other {

bool UIHelper::SetTextOnChildGameObject(Engine::GameObject* thisGameObject, std::string_view childObjectName,
                                        std::string text, bool includeInactive) {
    auto* label = GameObjects::GameObjectHelper::GetChildComponentOnNamedGameObject<Engine::Text>(
        thisGameObject, childObjectName, includeInactive);
    if (!label) return false;
    label->SetText(std::move(text));
    return true;
}

}  // namespace Keelwork::UI::Other
