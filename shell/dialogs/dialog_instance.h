#pragma once
// A dialog: a template object with named placeholders ("ph_Title",
// "ph_Image", "ph_Text", "ph_Text2"), ready-made buttons ("OkButton",
// "CancelButton", "YesButton", "NoButton") and a button template
// ("TextButton"), and for the Custom set optionally its own buttons under
// "CustomButtons", hidden for the other sets. Show fills the placeholders, builds the buttons of the
// chosen set and shows the target part; a button ends it with its answer
// and the done callback hears which.
//
//   dialog->Show({.titleKey = "GeneralMessage.Info.Title", .text = "…",
//                 .doneCallback = [](DialogInstance& d) { if (d.DialogResult == DialogResultType::Ok) … },
//                 .destroyOnClose = true, .dialogButtons = DialogButtonsType::OkCancel});

#include "platform/animation/animator.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "presentation/localisation/object_model/localisable_text.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Keelwork::UI::Dialogs {

class DialogInstance : public Engine::Behaviour {
    ZS_COMPONENT(DialogInstance)
public:
    enum class DialogButtonsType { Custom = 0, Ok = 1, OkCancel = 2, Cancel = 3, YesNo = 4, Text = 5 };
    enum class DialogResultType { Ok = 0, Cancel = 1, Yes = 2, No = 3, Custom = 4 };
    using DoneCallbackType = std::function<void(DialogInstance&)>;

    // What one showing says. A non-empty key wins over its literal text.
    struct ShowOptions {
        std::string title;
        std::string titleKey;
        std::string text;
        std::string textKey;
        std::string text2;
        std::string text2Key;
        std::shared_ptr<Engine::Sprite> sprite;
        DoneCallbackType doneCallback;
        bool destroyOnClose = false;
        DialogButtonsType dialogButtons = DialogButtonsType::Ok;
        std::vector<Localisation::ObjectModel::LocalisableText> buttonText;  // the Text set
    };

    // Settings.
    bool ShowOnStart = false;

    // State.
    DoneCallbackType DoneCallback;
    Engine::Ref<Engine::Animator> ContentAnimator;
    Engine::Ref<Engine::GameObject> CustomContentItem;
    bool IsShown = false;
    DialogResultType DialogResult = DialogResultType::Ok;
    int DialogResultCustom = 0;

    void Fields(Engine::FieldVisitor& v) override;
    // DoneOk, DoneCancel, DoneYes, DoneNo, DoneCustom CODE and Done, for the
    // template's own buttons.
    void Operations(Engine::OperationList& operations) override;
    void Awake() override;
    void Start() override;

    // The part that is shown and hidden, and the holder of extra content.
    Engine::GameObject* Target() const { return _target.Get(); }
    Engine::GameObject* DialogGameObject() const { return Target(); }
    Engine::GameObject* Content() const { return _content.Get(); }
    DialogButtonsType DialogButtons() const { return _dialogButtons; }

    // Shows the dialog. A template without the parts this showing needs
    // logs an error, shows nothing and answers Cancel at once.
    void Show(ShowOptions options);
    // The labels of the buttons showing, in the order they sit.
    std::vector<std::string> ButtonTexts() const;

    void DoneOk() { DoneWith(DialogResultType::Ok); }
    void DoneCancel() { DoneWith(DialogResultType::Cancel); }
    void DoneYes() { DoneWith(DialogResultType::Yes); }
    void DoneNo() { DoneWith(DialogResultType::No); }
    void DoneCustom(int customReturnCode);
    // Ends the showing: callback, hide, destroy when asked, count, swap.
    // Nothing when the dialog is not showing, so a second press pays nothing twice.
    void Done();
    // Shows `other` once this one is done.
    void SwapTo(DialogInstance* other);

private:
    // The parts a showing needs that the template lacks, or "" when it has them.
    std::string MissingParts(const ShowOptions& options) const;
    void FillTexts(const ShowOptions& options);
    void ShowButtons(const ShowOptions& options);
    bool ActivateReadyMade(std::initializer_list<std::string_view> names);
    void MakeTextButton(const std::string& text, DialogResultType result, int customCode = 0);
    void ClearMadeButtons();
    void DoneWith(DialogResultType result);
    Engine::GameObject* Descendant(std::string_view name) const;

    Engine::Ref<Engine::GameObject> _target;
    Engine::Ref<Engine::GameObject> _content;
    Engine::Ref<Engine::GameObject> _textTemplateButton;
    Engine::Ref<DialogInstance> _swapToDialogInstance;
    DialogButtonsType _dialogButtons = DialogButtonsType::Custom;
    bool _destroyOnClose = false;
    std::vector<Engine::Ref<Engine::GameObject>> _madeButtons;
};

}  // namespace Keelwork::UI::Dialogs
