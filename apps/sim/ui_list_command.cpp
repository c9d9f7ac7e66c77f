// `ui`: the clickable objects of the current screen, one line each, in the
// order they were made: "ui<TAB>PATH<TAB>INTERACTABLE<TAB>TEXT", where PATH
// is what `click` takes, INTERACTABLE is 1 when `click` would press it (it is
// interactable and nothing covers its centre: a dialog or the game-over
// screen over it makes it 0) and TEXT is the first text shown on or under
// the object (line breaks as spaces).

#include "apps/sim/script_command.h"
#include "platform/engine.h"
#include "platform/ui.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::string PathOf(Engine::GameObject& object) {
    std::string path = object.Name();
    for (Engine::Transform* parent = object.GetTransform().Parent(); parent; parent = parent->Parent())
        path = parent->GetGameObject().Name() + "/" + path;
    return path;
}

std::string TextOf(Engine::GameObject& object) {
    for (Engine::Text* text : object.GetComponentsInChildren<Engine::Text>())
        if (!text->GetText().empty()) {
            std::string shown = text->GetText();
            std::replace(shown.begin(), shown.end(), '\n', ' ');
            return shown;
        }
    return "";
}

// Whether a click at the object's centre lands on it or on a part of it, as `click` sends it.
bool TakesClick(Engine::GameObject& object) {
    auto* rect = object.GetComponent<Engine::RectTransform>();
    if (!rect) return false;
    std::vector<Engine::RaycastResult> hits = Engine::EventSystem::RaycastAll(rect->ScreenCenter());
    if (hits.empty()) return false;
    for (Engine::GameObject* at = hits.front().gameObject; at; at = at->Parent())
        if (at == &object) return true;
    return false;
}

CommandResult ListUi(ScriptContext& context, const ScriptLine&) {
    for (Engine::Selectable* control : Engine::FindObjectsOfType<Engine::Selectable>()) {
        Engine::GameObject& object = control->GetGameObject();
        if (!object.ActiveInHierarchy() || !control->Enabled()) continue;
        context.out << "ui\t" << PathOf(object) << '\t' << (control->IsInteractable() && TakesClick(object) ? 1 : 0) << '\t'
                    << TextOf(object) << '\n';
    }
    return CommandResult::Ok();
}

const SimCommandRegistration kUi{{"ui", "", 0, 0, ListUi, "prints the clickable objects of the screen, one ui<TAB>PATH<TAB>INTERACTABLE<TAB>TEXT line each (INTERACTABLE: whether click would press it)"}};

}  // namespace
