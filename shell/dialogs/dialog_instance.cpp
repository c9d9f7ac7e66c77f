/*
 * Runs one dialog from waking to its answer. Awake finds the target, content and button template;
 * Show checks that the parts it needs exist, raises the manager's Count, fills the placeholders,
 * sets up the buttons and activates the target. A button or named operation then leads to Done,
 * which calls the callback, hides the target, lowers Count and may show the dialog stored by
 * SwapTo. IsShown gates the ending: while it is false, Done, DoneWith and SwapTo return at once.
 */
#include "shell/dialogs/dialog_instance.h"

#include "core/game_objects/game_object_helper.h"
#include "platform/animation/animator.h"
#include "platform/engine/objects.h"
#include "platform/engine/registry.h"
#include "platform/log.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "presentation/localisation/localise_text.h"
#include "shell/dialogs/dialog_manager.h"

#include <charconv>

namespace Keelwork::UI::Dialogs {

using GameObjects::GameObjectHelper;
using Localisation::LocaliseText;

ZS_REGISTER_COMPONENT(DialogInstance);

namespace {

// The key's text when there is a key, else the literal.
std::string Resolve(const std::string& literal, const std::string& key) {
    if (key.empty()) return literal;
    // A key without an entry shows as itself, so a missing translation is visible on screen
    // instead of leaving a gap.
    return LocaliseText::Get(key).value_or(key);
}

void SetText(Engine::GameObject* object, const std::string& text) {
    if (!object) return;
    if (auto* label = object->GetComponentInChildren<Engine::Text>(true)) label->SetText(text);
    object->SetActive(true);
}

}  // namespace

void DialogInstance::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, ShowOnStart);
    Engine::VisitField(v, "Target", _target);
    Engine::VisitField(v, "Content", _content);
}

void DialogInstance::Operations(Engine::OperationList& operations) {
    operations.Add("DoneOk", [this] { DoneOk(); });
    operations.Add("DoneCancel", [this] { DoneCancel(); });
    operations.Add("DoneYes", [this] { DoneYes(); });
    operations.Add("DoneNo", [this] { DoneNo(); });
    operations.Add("DoneCustom", [this](const std::string& code) {
        int value = 0;
        // A code that does not start with a number, or does not fit an int, leaves value at 0: "7"
        // gives 7, "12x" gives 12 and "abc" gives 0.
        std::from_chars(code.data(), code.data() + code.size(), value);
        DoneCustom(value);
    });
    operations.Add("Done", [this] { Done(); });
}

// ---- when created ----

Engine::GameObject* DialogInstance::Descendant(std::string_view name) const {
    return GameObjectHelper::GetChildNamedGameObject(&GetGameObject(), name, true);
}

void DialogInstance::Awake() {
    // A target set in the fields wins. Otherwise a single child is the target whatever its name;
    // with any other number of children it is looked up as "Dialog".
    if (!_target) {
        Engine::GameObject& root = GetGameObject();
        _target = root.ChildCount() == 1 ? root.Children().front() : Descendant("Dialog");
    }
    if (!_content && _target) {
        _content = GameObjectHelper::GetChildNamedGameObject(_target.Get(), "Content", true);
        if (_content) ContentAnimator = _content->GetComponent<Engine::Animator>();
    }
    _textTemplateButton = Descendant("TextButton");
    IsShown = _target && _target->ActiveSelf();
    if (IsShown) ++DialogManager::Current().Count;  // as a showing: its end takes it off again
}

void DialogInstance::Start() {
    // The Custom set needs no button template. With every text blank, the template keeps its own
    // title while ph_Image, ph_Text and ph_Text2 are hidden.
    if (ShowOnStart) Show({.dialogButtons = DialogButtonsType::Custom});
}

// ---- showing ----

std::string DialogInstance::MissingParts(const ShowOptions& options) const {
    if (!_target) return "its \"Dialog\" part";
    // Mirrors ShowButtons and must change with it, because MakeTextButton uses the template
    // without a null check. A pair counts as ready-made when both its buttons exist: OkCancel with
    // just an "OkButton" needs the template.
    const bool makesButtons =
        (options.dialogButtons == DialogButtonsType::Text && !options.buttonText.empty()) ||
        (options.dialogButtons == DialogButtonsType::Ok && !Descendant("OkButton")) ||
        (options.dialogButtons == DialogButtonsType::Cancel && !Descendant("CancelButton")) ||
        (options.dialogButtons == DialogButtonsType::OkCancel && !(Descendant("OkButton") && Descendant("CancelButton"))) ||
        (options.dialogButtons == DialogButtonsType::YesNo && !(Descendant("YesButton") && Descendant("NoButton")));
    if (makesButtons && !_textTemplateButton) return "its \"TextButton\" button template";
    return {};
}

void DialogInstance::Show(ShowOptions options) {
    if (std::string missing = MissingParts(options); !missing.empty()) {
        Engine::Log::Error("Dialog {} lacks {}; it is not shown and answers Cancel", GetGameObject().Name(), missing);
        // Set before the callback, which reads the answer from the dialog. This path returns
        // before Count is raised, so nothing has to be taken off again.
        DialogResult = DialogResultType::Cancel;
        if (options.doneCallback) options.doneCallback(*this);
        if (options.destroyOnClose) Engine::Destroy(&GetGameObject());
        return;
    }
    _destroyOnClose = options.destroyOnClose;
    _dialogButtons = options.dialogButtons;
    DoneCallback = std::move(options.doneCallback);
    // Counted even in a scene that placed its dialogs itself: the back key
    // and the kit's HUD read the count.
    ++DialogManager::Current().Count;
    IsShown = true;
    // Done called directly, as the "Done" operation does, sets no result, so such an ending
    // reports Ok.
    DialogResult = DialogResultType::Ok;
    FillTexts(options);
    ShowButtons(options);
    _target->SetActive(true);
}

void DialogInstance::FillTexts(const ShowOptions& options) {
    const std::string title = Resolve(options.title, options.titleKey);
    // An empty title leaves the placeholder untouched, unlike the texts below, which are hidden
    // when empty.
    if (!title.empty()) SetText(Descendant("ph_Title"), title);

    Engine::GameObject* image = Descendant("ph_Image");
    if (options.sprite && image) {
        if (auto* picture = image->GetComponent<Engine::Image>()) picture->Sprite = Engine::SpriteRef(options.sprite);
        image->SetActive(true);
    } else {
        GameObjectHelper::SafeSetActive(image, false);
    }

    auto textOrHide = [&](std::string_view name, const std::string& text) {
        if (text.empty())
            GameObjectHelper::SafeSetActive(Descendant(name), false);
        else
            SetText(Descendant(name), text);
    };
    textOrHide("ph_Text", Resolve(options.text, options.textKey));
    textOrHide("ph_Text2", Resolve(options.text2, options.text2Key));
}

bool DialogInstance::ActivateReadyMade(std::initializer_list<std::string_view> names) {
    // All names are checked before the first is activated, so a false return has changed nothing
    // and the caller can build the whole set from the template.
    for (std::string_view name : names)
        if (!Descendant(name)) return false;
    for (std::string_view name : names) Descendant(name)->SetActive(true);
    return true;
}

void DialogInstance::ShowButtons(const ShowOptions& options) {
    ClearMadeButtons();
    // A template's own buttons for the Custom set stay out of the other sets' way.
    GameObjectHelper::SafeSetActive(Descendant("CustomButtons"), options.dialogButtons == DialogButtonsType::Custom);
    auto text = [](std::string_view key) { return LocaliseText::Get(key).value_or(std::string(key)); };
    switch (options.dialogButtons) {
        case DialogButtonsType::Ok:
            if (!ActivateReadyMade({"OkButton"})) MakeTextButton(text("Button.Ok"), DialogResultType::Ok);
            break;
        case DialogButtonsType::OkCancel:
            if (!ActivateReadyMade({"OkButton", "CancelButton"})) {
                MakeTextButton(text("Button.Ok"), DialogResultType::Ok);
                MakeTextButton(text("Button.Cancel"), DialogResultType::Cancel);
            }
            break;
        case DialogButtonsType::Cancel:
            if (!ActivateReadyMade({"CancelButton"})) MakeTextButton(text("Button.Cancel"), DialogResultType::Cancel);
            break;
        case DialogButtonsType::YesNo:
            if (!ActivateReadyMade({"YesButton", "NoButton"})) {
                MakeTextButton(text("Button.Yes"), DialogResultType::Yes);
                MakeTextButton(text("Button.No"), DialogResultType::No);
            }
            break;
        case DialogButtonsType::Text:
            // The index becomes the answer: pressing the third text ends the dialog with Custom
            // and a DialogResultCustom of 2.
            for (std::size_t i = 0; i < options.buttonText.size(); ++i)
                MakeTextButton(options.buttonText[i].GetValue(), DialogResultType::Custom, static_cast<int>(i));
            break;
        case DialogButtonsType::Custom: break;
    }
}

void DialogInstance::MakeTextButton(const std::string& text, DialogResultType result, int customCode) {
    Engine::GameObject* parent = _textTemplateButton->Parent();
    Engine::GameObject* copy = Engine::Instantiate(*_textTemplateButton, parent);
    copy->SetName(text);
    if (auto* label = copy->GetComponentInChildren<Engine::Text>(true)) label->SetText(text);
    copy->GetTransform().SetLocalScale(Engine::Vec3(1));
    copy->SetActive(true);
    if (auto* button = copy->GetComponent<Engine::Button>())
        button->OnClick.AddListener([this, result, customCode] {
            // The code must be stored before DoneWith, which runs the callback inside the call.
            // Buttons of the fixed sets store the default 0.
            DialogResultCustom = customCode;
            DoneWith(result);
        });
    _madeButtons.emplace_back(copy);
}

// Buttons made for the last showing go, so a dialog shown again has only this showing's.
void DialogInstance::ClearMadeButtons() {
    for (auto& made : _madeButtons)
        if (made) Engine::Destroy(made.Get());
    _madeButtons.clear();
}

std::vector<std::string> DialogInstance::ButtonTexts() const {
    std::vector<std::string> texts;
    if (!_target || !_target->ActiveInHierarchy()) return texts;
    for (Engine::Button* button : _target->GetComponentsInChildren<Engine::Button>()) {
        if (button->GetGameObject().IsDestroyed()) continue;  // made for an earlier showing
        auto* label = button->GetComponentInChildren<Engine::Text>(true);
        texts.push_back(label ? label->GetText() : button->Name());
    }
    return texts;
}

// ---- ending ----

void DialogInstance::DoneCustom(int customReturnCode) {
    DialogResultCustom = customReturnCode;
    DoneWith(DialogResultType::Custom);
}

void DialogInstance::DoneWith(DialogResultType result) {
    // Checked here as well as in Done, so a late press cannot overwrite the result of a showing
    // that has ended.
    if (!IsShown) return;
    DialogResult = result;
    Done();
}

void DialogInstance::Done() {
    if (!IsShown) return;
    // The callback runs while the target is still active and Count still includes this dialog. If
    // it opens a second dialog, Count goes from 1 to 2 and then back to 1 without touching 0, so
    // whatever reads Count sees no gap between the two.
    if (DoneCallback) DoneCallback(*this);
    GameObjectHelper::SafeSetActive(_target.Get(), false);
    // The lines below still use this object's members, so they depend on Destroy not freeing it at
    // once.
    if (_destroyOnClose) Engine::Destroy(&GetGameObject());
    // Instance rather than Current, which would create a manager just to count down.
    if (DialogManager* manager = DialogManager::Instance()) --manager->Count;
    IsShown = false;
    if (DialogInstance* next = _swapToDialogInstance.Get()) {
        // Cleared before the next dialog shows, so a later showing of this one does not swap
        // again.
        _swapToDialogInstance = nullptr;
        next->Show({.dialogButtons = DialogButtonsType::Custom});
    }
}

void DialogInstance::SwapTo(DialogInstance* other) {
    if (!IsShown) return;
    // Stored first, because Done reads it; a null `other` simply ends this dialog.
    _swapToDialogInstance = other;
    Done();
}

}  // namespace Keelwork::UI::Dialogs
