// `click OBJECT-PATH`: a click on a UI object, as a player's tap on it.

#include "apps/sim/script_command.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace {

// "Canvas/Panel/Button": the first name finds a scene object, the rest walks its children.
Engine::GameObject* FindByPath(const std::string& path) {
    std::size_t slash = path.find('/');
    Engine::GameObject* root = Engine::GameObject::Find(path.substr(0, slash), true);
    if (!root || slash == std::string::npos) return root;
    Engine::Transform* found = root->GetTransform().Find(path.substr(slash + 1));
    return found ? &found->GetGameObject() : nullptr;
}

CommandResult Click(ScriptContext&, const ScriptLine& line) {
    Engine::GameObject* target = FindByPath(line.words[1]);
    if (!target) return CommandResult::Failed("no object at '" + line.words[1] + "'");
    if (!Engine::EventSystem::ClickObject(*target))
        return CommandResult::Failed("'" + line.words[1] + "' did not take the click (hidden, covered or not clickable)");
    return CommandResult::Ok();
}

const SimCommandRegistration kClick{{"click", "OBJECT-PATH", 1, 1, Click}};

}  // namespace
