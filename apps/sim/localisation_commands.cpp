// Localisation in scripts:
//   device-language NAME   the device's language ("English", "ChineseSimplified", ...),
//                          before the first text is looked up
//   language NAME          switches LocaliseText.Language (listeners hear of it at the next pump)
//   text KEY               prints LocaliseText.Get(KEY) on one line
//   label OBJECT-PATH      prints the UI text shown by the object on one line

#include "apps/sim/script_command.h"
#include "platform/engine.h"
#include "platform/ui/text.h"
#include "presentation/localisation/localise_text.h"

#include <algorithm>
#include <ostream>

namespace {

using Keelwork::Localisation::LocaliseText;

// Texts may hold line breaks; one line each keeps the output readable and comparable.
std::string OneLine(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

// The device language only counts when the table loads (and the language
// chosen then is stored), so setting it later would have no effect.
CommandResult DeviceLanguage(ScriptContext&, const ScriptLine& line) {
    if (LocaliseText::IsLocalisationLoaded())
        return CommandResult::BadInput("device-language must come before the first text is looked up");
    Engine::Application::SetSystemLanguage(line.words[1]);
    return CommandResult::Ok();
}

CommandResult Language(ScriptContext&, const ScriptLine& line) {
    const auto& known = LocaliseText::Languages();
    if (std::find(known.begin(), known.end(), line.words[1]) == known.end()) {
        std::string names;
        for (const std::string& name : known) names += (names.empty() ? "" : ", ") + name;
        return CommandResult::BadInput("unknown language '" + line.words[1] + "' (known: " + names + ")");
    }
    LocaliseText::SetLanguage(line.words[1]);
    return CommandResult::Ok();
}

CommandResult Text(ScriptContext& context, const ScriptLine& line) {
    context.out << OneLine(LocaliseText::Get(line.Rest(1)).value_or("")) << '\n';
    return CommandResult::Ok();
}

CommandResult Label(ScriptContext& context, const ScriptLine& line) {
    Engine::GameObject* object = FindObjectByPath(line.words[1]);
    if (!object) return CommandResult::Failed("no object at '" + line.words[1] + "'");
    auto* label = object->GetComponent<Engine::Text>();
    if (!label) return CommandResult::Failed("'" + line.words[1] + "' has no UI text");
    context.out << OneLine(label->GetText()) << '\n';
    return CommandResult::Ok();
}

const SimCommandRegistration kDeviceLanguage{{"device-language", "NAME", 1, 1, DeviceLanguage, "sets the device's language before the first text is looked up"}};
const SimCommandRegistration kLanguage{{"language", "NAME", 1, 1, Language, "switches the game's language"}};
const SimCommandRegistration kText{{"text", "KEY", 1, SimCommand::kRestOfLine, Text, "prints the localisation table's text for KEY on one line"}};
const SimCommandRegistration kLabel{{"label", "OBJECT-PATH", 1, 1, Label, "prints the text a UI text object shows, on one line"}};

}  // namespace
