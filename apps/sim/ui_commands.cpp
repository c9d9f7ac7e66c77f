// `click OBJECT-PATH`: a click on a UI object, as a player's tap on it.

#include "apps/sim/script_command.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace {

CommandResult Click(ScriptContext&, const ScriptLine& line) {
    Engine::GameObject* target = FindObjectByPath(line.words[1]);
    if (!target) return CommandResult::Failed("no object at '" + line.words[1] + "'");
    if (!Engine::EventSystem::ClickObject(*target))
        return CommandResult::Failed("'" + line.words[1] + "' did not take the click (hidden, covered or not clickable)");
    return CommandResult::Ok();
}

const SimCommandRegistration kClick{{"click", "OBJECT-PATH", 1, 1, Click, "clicks a UI object at the centre of its rectangle, as a tap there"}};

}  // namespace
