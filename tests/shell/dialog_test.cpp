// Dialogs: templates by name, the button sets and answers, texts by key or
// literal, swapping, showing once, and templates that cannot be shown.

#include "shell/dialogs/dialog_instance.h"
#include "shell/dialogs/dialog_manager.h"

#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "presentation/localisation/localise_text.h"

#include "../support/log_capture.h"
#include "shell_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Keelwork::Localisation::LocaliseText;
using Keelwork::UI::Dialogs::DialogInstance;
using Keelwork::UI::Dialogs::DialogManager;
using Buttons = DialogInstance::DialogButtonsType;
using Result = DialogInstance::DialogResultType;

// Builds dialog templates in code and reads the shown dialogs back by path. Results are collected
// through a done callback, so a test can check both which answer came and that it came once.
class DialogTest : public ShellFixture {
protected:
    // A template made in the scene, inactive like the resources' ones:
    // root → Dialog → placeholders, a button row with the button template,
    // and the ready-made buttons asked for.
    Engine::GameObject* Template(std::vector<std::string> readyMade, bool withTextButton = true) {
        // The root is made inactive before the dialog component is added, so the template itself
        // does not wake. Its name, "Probe", is the one the manager's override entry uses further
        // down.
        Engine::GameObject* root = Engine::GameObject::Create("Probe");
        root->SetActive(false);
        root->AddComponent<DialogInstance>();
        Engine::GameObject* dialog = Child(root, "Dialog");
        dialog->SetActive(false);
        for (const char* name : {"ph_Title", "ph_Text", "ph_Text2"}) Child(dialog, name)->AddComponent<Engine::Text>();
        Child(dialog, "ph_Image")->AddComponent<Engine::Image>();
        Engine::GameObject* row = Child(dialog, "Buttons");
        // Leaving the template button out gives a dialog that cannot make buttons, which the
        // failure cases rely on.
        if (withTextButton) {
            Engine::GameObject* button = Child(row, "TextButton");
            button->SetActive(false);
            button->AddComponent<Engine::Button>();
            Child(button, "Label")->AddComponent<Engine::Text>();
        }
        for (const std::string& name : readyMade) {
            Engine::GameObject* button = Child(row, name);
            // Ready-made buttons start hidden, so one that is active after showing was switched on
            // by the dialog.
            button->SetActive(false);
            button->AddComponent<Engine::Button>();
        }
        return root;
    }
    static Engine::GameObject* Child(Engine::GameObject* parent, const std::string& name) {
        Engine::GameObject* child = Engine::GameObject::Create(name);
        child->SetParent(parent, false);
        return child;
    }
    // Paths start below the dialog's target, not its root: "ph_Title" for the templates built
    // here, "Panel/ph_Title" for the shipped one. The result is null when there is no such part.
    static Engine::GameObject* Part(DialogInstance& dialog, const std::string& path) {
        Engine::Transform* found = dialog.Target()->GetTransform().Find(path);
        return found ? &found->GetGameObject() : nullptr;
    }
    // The part must exist and carry a Text; neither is checked here.
    static std::string TextOf(DialogInstance& dialog, const std::string& path) {
        return Part(dialog, path)->GetComponent<Engine::Text>()->GetText();
    }
    // Presses the index-th button made for the showing.
    static void PressMade(DialogInstance& dialog, int index) {
        // Gathers what the player could press: the hidden template button, unused ready-made
        // buttons and buttons already destroyed but still listed are left out. The index therefore
        // counts the visible buttons from the first, starting at 0.
        std::vector<Engine::GameObject*> made;
        for (Engine::GameObject* child : Part(dialog, "Buttons")->Children())
            if (child->Name() != "TextButton" && child->ActiveSelf() && !child->IsDestroyed()) made.push_back(child);
        ASSERT_LT(index, static_cast<int>(made.size()));
        made[static_cast<std::size_t>(index)]->GetComponent<Engine::Button>()->OnClick.Invoke();
    }
    DialogInstance* Make(Engine::GameObject* prefab) { return DialogManager::Current().Create(prefab); }

    std::vector<Result> answers;
    // Can be passed as the done callback of any showing; the answers add up in the order they
    // come.
    DialogInstance::DoneCallbackType record = [this](DialogInstance& d) { answers.push_back(d.DialogResult); };
};

// Looks up the expected wording by key, so the tests do not depend on the language in use or on
// later edits of the texts.
std::string Text(std::string_view key) { return LocaliseText::Get(key).value_or(""); }

TEST_F(DialogTest, ReadyMadeButtonsAreUsedOnlyWhenTheSetHasAllOfThem) {
    DialogInstance* both = Make(Template({"YesButton", "NoButton"}));
    both->Show({.dialogButtons = Buttons::YesNo});
    EXPECT_TRUE(Part(*both, "Buttons/YesButton")->ActiveSelf());
    EXPECT_TRUE(Part(*both, "Buttons/NoButton")->ActiveSelf());
    EXPECT_EQ(both->ButtonTexts().size(), 2u);

    DialogInstance* yesOnly = Make(Template({"YesButton"}));
    yesOnly->Show({.dialogButtons = Buttons::YesNo});
    // The set also needs a No button, which this template lacks. The ready-made Yes is then left
    // hidden and both buttons are made from the template button.
    EXPECT_FALSE(Part(*yesOnly, "Buttons/YesButton")->ActiveSelf());
    EXPECT_EQ(yesOnly->ButtonTexts(), (std::vector<std::string>{Text("Button.Yes"), Text("Button.No")}));
    // Made buttons follow the order of the set, so index 1 is No.
    PressMade(*yesOnly, 1);
    EXPECT_EQ(yesOnly->DialogResult, Result::No);
}

TEST_F(DialogTest, AKeyWinsOverItsLiteralAndNoTextHidesThePlaceholder) {
    DialogInstance* dialog = Make(Template({}));
    dialog->Show({.title = "Literal title", .text = "ignored", .textKey = "Button.Cancel", .text2 = "second"});
    EXPECT_EQ(TextOf(*dialog, "ph_Title"), "Literal title");
    EXPECT_EQ(TextOf(*dialog, "ph_Text"), Text("Button.Cancel"));
    EXPECT_EQ(TextOf(*dialog, "ph_Text2"), "second");
    EXPECT_FALSE(Part(*dialog, "ph_Image")->ActiveSelf());  // no picture
    // The same dialog is shown again with less content. The text of the first showing must not
    // linger: its placeholder is hidden.
    dialog->Done();
    dialog->Show({.text2 = "only the second"});
    EXPECT_FALSE(Part(*dialog, "ph_Text")->ActiveSelf());
    EXPECT_TRUE(Part(*dialog, "ph_Text2")->ActiveSelf());
}

TEST_F(DialogTest, TheTextSetAnswersCustomWithTheButtonsPositionOnce) {
    using Keelwork::Localisation::ObjectModel::LocalisableText;
    DialogManager& manager = DialogManager::Current();
    // The entry carries the template's name but nothing else, and Create must still give a working
    // dialog.
    manager.DialogPrefabOverrides.push_back({"Probe", {}});
    DialogInstance* dialog = manager.Create(Template({}));
    dialog->Show({.doneCallback = record,
                  .destroyOnClose = true,
                  .dialogButtons = Buttons::Text,
                  .buttonText = {LocalisableText::CreateNonLocalised("一"), LocalisableText::CreateNonLocalised("二"),
                                 LocalisableText::CreateLocalised("Button.Ok")}});
    EXPECT_EQ(dialog->ButtonTexts(), (std::vector<std::string>{"一", "二", Text("Button.Ok")}));
    EXPECT_EQ(manager.Count, 1);
    // The third button has index 2. The result only says Custom; DialogResultCustom says which
    // button it was.
    PressMade(*dialog, 2);
    dialog->DoneOk();  // a second press after the end changes nothing
    EXPECT_EQ(answers, std::vector<Result>{Result::Custom});
    EXPECT_EQ(dialog->DialogResultCustom, 2);
    // The count drops as soon as the dialog is done, while the object itself is checked only after
    // the next step.
    EXPECT_EQ(manager.Count, 0);
    Step();
    EXPECT_EQ(DialogManager::Current().GetGameObject().ChildCount(), 0);  // destroyed when done
}

// A scene may place its dialogs itself (the levels' pause window), with no
// manager yet; they count while shown all the same (the back key and the
// HUD read the count), also one whose dialog part starts out showing.
TEST_F(DialogTest, DialogsTheScenePlacedCountWhileShown) {
    for (bool showingFromTheStart : {false, true}) {
        SCOPED_TRACE(showingFromTheStart ? "showing from the start" : "shown later");
        Engine::GameObject* root = Template({});
        // Set while the root is still inactive, so the dialog finds its part showing or hidden
        // when it wakes.
        root->GetTransform().Find("Dialog")->GetGameObject().SetActive(showingFromTheStart);
        root->SetActive(true);
        auto* dialog = root->GetComponent<DialogInstance>();
        // In the other case nothing calls Show: waking with a visible part is enough to be shown
        // and counted.
        if (!showingFromTheStart) dialog->Show({.dialogButtons = Buttons::Custom});
        ASSERT_TRUE(dialog->IsShown);
        // This test has not asked for the manager itself; the dialog has to bring it about in
        // order to be counted.
        ASSERT_NE(DialogManager::Instance(), nullptr);
        EXPECT_EQ(DialogManager::Instance()->Count, 1);
        dialog->Done();
        EXPECT_EQ(DialogManager::Instance()->Count, 0);
    }
}

TEST_F(DialogTest, SwappingEndsTheShowingDialogThenShowsTheOther) {
    DialogInstance* a = Make(Template({}));
    DialogInstance* b = Make(Template({}));
    b->SwapTo(a);  // b is not showing: nothing
    EXPECT_FALSE(a->IsShown);
    a->Show({.doneCallback = record, .dialogButtons = Buttons::Custom});
    a->SwapTo(b);
    // Swapping ends the first dialog like any other closing, so its callback runs, here with Ok.
    EXPECT_EQ(answers, std::vector<Result>{Result::Ok});
    EXPECT_FALSE(a->Target()->ActiveSelf());
    EXPECT_TRUE(b->IsShown);
    EXPECT_TRUE(b->Target()->ActiveSelf());
    // One dialog was taken off the count and the other added, which leaves one.
    EXPECT_EQ(DialogManager::Current().Count, 1);
}

TEST_F(DialogTest, ShowOnceShowsTheFirstTimeOnlyAlsoAfterARestart) {
    EXPECT_NE(DialogManager::Current().ShowOnce("Welcome", "GeneralMessage", {.text = "你好"}), nullptr);
    // The stored key is the template's name, a dot and the message's own name.
    EXPECT_EQ(Engine::Prefs::GetInt("GeneralMessage.Welcome"), 1);
    EXPECT_EQ(DialogManager::Current().ShowOnce("Welcome", "GeneralMessage", {.text = "你好"}), nullptr);
    // After the restart the answer can only come from the stored preference.
    Restart();
    EXPECT_EQ(DialogManager::Current().ShowOnce("Welcome", "GeneralMessage", {.text = "你好"}), nullptr);
    // The record is kept per message, so the same template may still show another one.
    EXPECT_NE(DialogManager::Current().ShowOnce("Other", "GeneralMessage", {.text = "你好"}), nullptr);
}

TEST_F(DialogTest, TheShippedStandardDialogMakesItsButtonsAndAnswers) {
    DialogInstance* dialog = DialogManager::Current().Show(
        "GeneralMessage", {.titleKey = "GeneralMessage.Info.Title", .text = "提示文字", .doneCallback = record,
                           .dialogButtons = Buttons::OkCancel});
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->Target()->ActiveInHierarchy());
    EXPECT_EQ(TextOf(*dialog, "Panel/ph_Title"), Text("GeneralMessage.Info.Title"));
    EXPECT_EQ(dialog->ButtonTexts(), (std::vector<std::string>{Text("Button.Ok"), Text("Button.Cancel")}));
    // The set lists Ok before Cancel, so the last child of the row is the Cancel button.
    Engine::GameObject* cancel = Part(*dialog, "Panel/Buttons")->Children().back();
    cancel->GetComponent<Engine::Button>()->OnClick.Invoke();
    EXPECT_EQ(answers, std::vector<Result>{Result::Cancel});
}

// What cannot be shown says which template and answers Cancel, so the
// caller's flow goes on.
TEST_F(DialogTest, TemplatesThatCannotBeShownLogTheirNameAndAnswerCancel) {
    // How a template fails, and the text the error must contain. The function returns null when
    // nothing was shown, so every case can be compared alike.
    struct Case {
        const char* label;
        std::function<DialogInstance*()> show;
        std::string logged;
    };
    const std::vector<Case> cases = {
        {"missing template", [&] { return DialogManager::Current().Show("NoSuchDialog", {.doneCallback = record}); },
         "NoSuchDialog"},
        {"no Dialog part",
         [&] {
             Engine::GameObject* prefab = Template({});
             Child(prefab, "Second root child");
             // Leaves the root with two children, neither of them named "Dialog".
             prefab->Children().front()->SetName("Window");
             DialogInstance* dialog = Make(prefab);
             dialog->Show({.doneCallback = record});
             // Make succeeds here and only Show fails, so the dialog's state is turned into the
             // null that the manager's Show gives for a missing template.
             return dialog->IsShown ? dialog : nullptr;
         },
         "\"Dialog\""},
        {"no button template",
         [&] {
             // With neither ready-made buttons nor the template button there is nothing to make
             // the Ok button from.
             DialogInstance* dialog = Make(Template({}, false));
             dialog->Show({.doneCallback = record, .dialogButtons = Buttons::Ok});
             return dialog->IsShown ? dialog : nullptr;
         },
         "TextButton"},
    };
    for (const Case& c : cases) {
        answers.clear();
        // A fresh capture for each case, so an error logged by an earlier one cannot satisfy the
        // check.
        LogCapture log;
        EXPECT_EQ(c.show(), nullptr) << c.label;
        EXPECT_EQ(answers, std::vector<Result>{Result::Cancel}) << c.label;
        EXPECT_TRUE(log.HasError({c.logged})) << c.label;
        // A dialog that failed to show must not stay counted, or whoever reads the count would
        // believe one is still open.
        EXPECT_EQ(DialogManager::Current().Count, 0) << c.label;
    }
}

}  // namespace
