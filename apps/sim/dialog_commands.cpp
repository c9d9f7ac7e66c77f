// The dialogs in scripts:
//   dialogs              the dialogs showing, one "dialog NAME FIELD VALUE"
//                        line each: title, text, text2 (when shown),
//                        buttons (their labels, separated by " | ") and
//                        picture (the shown picture's name, when one shows); the
//                        advert's reward offer shows as "RewardDialog"
//   answer NAME RESULT   ends the dialog NAME with Ok, Cancel, Yes, No or
//                        Custom N, as its button would (the reward offer
//                        takes Yes or No)

#include "apps/sim/script_command.h"
#include "core/game_objects/game_object_helper.h"
#include "platform/engine/objects.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "shell/advertising/ad_empty.h"
#include "shell/dialogs/dialog_instance.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

using Keelwork::GameObjects::GameObjectHelper;
using Keelwork::UI::Dialogs::DialogInstance;

// Prints the dialogs that are showing and ends one by name, for scripts that stand in for a
// player. Both commands start from the same search for shown dialogs, so what `dialogs` lists is
// what `answer` can reach. The advert's reward offer is no DialogInstance: it is found through
// AdEmpty and has its own path for printing and answering, under the fixed name RewardDialog.
// Texts are folded onto one line before printing, so that a script can read the output line by
// line.
std::string OneLine(std::string text) {
    // The line break becomes two characters, a backslash and an n, so the search goes on two
    // places further. In "a", break, "b" the break is at 1, the text grows to four characters and
    // the search resumes at 3, on the "b".
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2)) text.replace(at, 1, "\\n");
    return text;
}

// Yes and No give "Yes | No"; an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) joined += (joined.empty() ? "" : " | ") + OneLine(text);
    return joined;
}

// The text of a named part when it is showing.
std::optional<std::string> ShownText(Engine::GameObject& root, std::string_view name) {
    Engine::GameObject* part = GameObjectHelper::GetChildNamedGameObject(&root, name, false);
    auto* text = part ? part->GetComponentInChildren<Engine::Text>() : nullptr;
    // No text component gives nullopt, and PrintDialog leaves the line out. A component with an
    // empty text still gets its line, so a script can tell the two apart.
    return text ? std::optional<std::string>(text->GetText()) : std::nullopt;
}

// Each pair in fields holds the word to print and the name of the child object that carries the
// text, which lets dialogs and the reward offer share this printer despite their different part
// names. The buttons line is printed even when there are none.
void PrintDialog(std::ostream& out, const std::string& name, Engine::GameObject& root,
                 const std::vector<std::pair<std::string, std::string>>& fields, const std::vector<std::string>& buttons) {
    for (const auto& [field, part] : fields)
        if (std::optional<std::string> text = ShownText(root, part)) out << "dialog " << name << ' ' << field << ' ' << OneLine(*text) << '\n';
    out << "dialog " << name << " buttons " << Joined(buttons) << '\n';
}

// An unlock window shows the item's picture in its "ph_Image".
void PrintPicture(std::ostream& out, const std::string& name, Engine::GameObject& root) {
    Engine::GameObject* part = GameObjectHelper::GetChildNamedGameObject(&root, "ph_Image", false);
    auto* image = part ? part->GetComponent<Engine::Image>() : nullptr;
    // Both the component and its sprite must be there: an image with no picture set has no name to
    // print.
    if (image && image->Sprite) out << "dialog " << name << " picture " << image->Sprite->Name() << '\n';
}

std::vector<std::string> ButtonLabels(Engine::GameObject& root) {
    std::vector<std::string> labels;
    for (Engine::Button* button : root.GetComponentsInChildren<Engine::Button>()) {
        auto* label = button->GetComponentInChildren<Engine::Text>(true);
        // A button without a text, such as one that only shows an icon, is listed by its object's
        // name.
        labels.push_back(label ? label->GetText() : button->Name());
    }
    return labels;
}

// An object can be marked destroyed while its IsShown is still set, so both are checked. The
// pointers are for use within the running command; do not keep them across frames.
std::vector<DialogInstance*> ShownDialogs() {
    std::vector<DialogInstance*> shown;
    for (DialogInstance* dialog : Engine::FindObjectsOfType<DialogInstance>())
        if (dialog->IsShown && !dialog->GetGameObject().IsDestroyed()) shown.push_back(dialog);
    return shown;
}

// Gives null when there is no AdEmpty, when it has no reward dialog, or when that dialog or a
// parent of it is inactive, so callers need just one test.
Engine::GameObject* ShownRewardOffer() {
    Engine::GameObject* offer = AdEmpty::Instance() ? AdEmpty::Instance()->RewardDialog() : nullptr;
    return offer && offer->ActiveInHierarchy() ? offer : nullptr;
}

CommandResult RunDialogs(ScriptContext& context, const ScriptLine&) {
    const std::vector<std::pair<std::string, std::string>> fields{{"title", "ph_Title"}, {"text", "ph_Text"}, {"text2", "ph_Text2"}};
    for (DialogInstance* dialog : ShownDialogs()) {
        // The printed name is that of the dialog's own object, the one `answer` compares with,
        // while the parts are looked up under its Target.
        PrintDialog(context.out, dialog->GetGameObject().Name(), *dialog->Target(), fields, dialog->ButtonTexts());
        PrintPicture(context.out, dialog->GetGameObject().Name(), *dialog->Target());
    }
    if (Engine::GameObject* offer = ShownRewardOffer())
        PrintDialog(context.out, "RewardDialog", *offer, {{"title", "Title"}, {"text", "Text_Dialog"}}, ButtonLabels(*offer));
    return CommandResult::Ok();
}

CommandResult AnswerRewardOffer(const std::string& result) {
    if (!ShownRewardOffer()) return CommandResult::Failed("the reward offer is not showing");
    // The check above also proves that AdEmpty has an instance, so it can be used here without
    // another test.
    if (result == "Yes") AdEmpty::Instance()->Btn_Yes();
    else if (result == "No") AdEmpty::Instance()->Btn_No();
    else return CommandResult::BadInput("the reward offer answers Yes or No");
    return CommandResult::Ok();
}

CommandResult RunAnswer(ScriptContext&, const ScriptLine& line) {
    const std::string& name = line.words[1];
    const std::string& result = line.words[2];
    // Comes before the search, since the offer would not be found among the DialogInstance
    // objects.
    if (name == "RewardDialog") return AnswerRewardOffer(result);
    DialogInstance* found = nullptr;
    // The loop does not stop at a match: if two shown dialogs share the name, the later one in the
    // list is answered.
    for (DialogInstance* dialog : ShownDialogs())
        if (dialog->GetGameObject().Name() == name) found = dialog;
    if (!found) return CommandResult::Failed("no dialog '" + name + "' is showing");
    if (result == "Ok") found->DoneOk();
    else if (result == "Cancel") found->DoneCancel();
    else if (result == "Yes") found->DoneYes();
    else if (result == "No") found->DoneNo();
    else if (result == "Custom" && line.words.size() == 4) {
        // `answer Shop Custom 7` has four words and the code is the last. Without the 7 the size
        // test above fails and the general usage message is given.
        std::optional<long> code = ParseLong(line.words[3]);
        if (!code) return CommandResult::BadInput("usage: answer NAME Custom N");
        found->DoneCustom(static_cast<int>(*code));
    } else {
        return CommandResult::BadInput("usage: answer NAME Ok|Cancel|Yes|No|Custom N");
    }
    return CommandResult::Ok();
}

const SimCommandRegistration kDialogs{{"dialogs", "", 0, 0, RunDialogs, "prints the dialogs showing, one dialog NAME FIELD VALUE line each"}};
// The third argument is there for the N of Custom.
const SimCommandRegistration kAnswer{{"answer", "NAME Ok|Cancel|Yes|No|Custom N", 2, 3, RunAnswer, "ends a dialog as its button would"}};

}  // namespace
